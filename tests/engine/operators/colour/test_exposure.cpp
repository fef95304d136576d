/*
 * Checks three exposure operators on 16-bit RGB images, mostly on a picture that holds every
 * channel value. The usual path is to fill slider rows, hand an operator name, a thread count and
 * the parameters to run(), and compare the output with fixed numbers, a formula worked out again
 * in the test, or a reference run. Neutral settings are expected to equal the float round trip,
 * while undefined settings must return the source unchanged. The out-of-memory tests call the
 * drivers directly and set up and release the engine themselves, since they need the return code
 * and the untouched output.
 */
#include "tests/engine/operators/colour/colour_test_support.h"

#include "engine/compute/operator_registry.h"
#include "engine/operators/colour/exposure_operators.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/scratch_buffer.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace colourtest;

namespace {

const char* const kReExpose = "MP_calcPixelReExposePicture";
const char* const kSynthetic = "MP_calcPixelSyntheticExposePicture";
const char* const kExposure = "MP_calcPixelExposureValue";

std::unique_ptr<MP_Params> twoSliders(float first, float second)
{
    auto params = blankParams();
    params->p[0][0] = first;
    params->p[1][0] = second;
    params->p[2][1] = 100.0f;
    return params;
}

// Value v of an image in which every 16-bit value appears in the red channel.
uint16_t mapped(const Image& out, int v)
{
    // Pixels are three interleaved channels, so value v sits at element 3v. This holds only for
    // output made from everyValue(), with v from 0 to 65535.
    return out[3 * v];
}

// Allocation hook that turns down every request, whatever its size.
bool refuseExposure(uint64_t)
{
    return false;
}

// Every value through the single-precision round trip, as the neutral curves give it.
void expectRoundTrip(const Image& source, const Image& out, const char* name)
{
    // A failed ASSERT leaves only this helper, so the calling test goes on with its remaining
    // checks.
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_EQ(out[i], MP_FloatToChannel(MP_ChannelToFloat(source[i]))) << name << " value " << i;
}

}  // namespace

// The other tests mostly reach the operators by name, so a name bound to the wrong driver would
// make them test something else.
TEST(Exposure, DriversAreReachedByName)
{
    EXPECT_EQ(MP_GetOperatorDriver(kReExpose).driver, &MP_calcPixelReExposePicture);
    EXPECT_EQ(MP_GetOperatorDriver(kSynthetic).driver, &MP_calcPixelSyntheticExposePicture);
    EXPECT_EQ(MP_GetOperatorDriver(kExposure).driver, &MP_calcPixelExposureValue);
}

TEST(Exposure, ReExposeFollowsThePowerCurve)
{
    const Image source = everyValue();
    const Image out = run(kReExpose, 4, *twoSliders(0.5f, 1.0f), source);
    // 32768 is half of full scale and comes out at about 0.755, which matches an exponent near
    // 0.406. Black and full scale are fixed points of such a power.
    EXPECT_EQ(mapped(out, 32768), 49456);
    EXPECT_EQ(mapped(out, 0), 0);
    EXPECT_EQ(mapped(out, 65535), 65535);
    for (int v = 1; v < 65535; ++v)
        ASSERT_LT(mapped(out, v - 1), mapped(out, v) + 1) << v;  // never falls

    // Equal settings: the identity apart from the round trip, 512 values one lower.
    const Image same = run(kReExpose, 4, *twoSliders(0.3f, 0.3f), source);
    expectRoundTrip(source, same, kReExpose);
    // The check above uses the conversion functions on both sides; this count pins the conversion
    // itself.
    int lowered = 0;
    for (int v = 0; v < 65536; ++v)
        lowered += mapped(same, v) != v;
    EXPECT_EQ(lowered, 512);
}

TEST(Exposure, ReExposeWithoutTableMemoryWritesNothing)
{
    const Image source = everyValue();
    MP_Init("", 2, 1920, 1080);
    // The hook goes in after MP_Init, so only the driver's own requests are refused, and it is
    // removed again before MP_Release.
    MP_SetAllocationHook(refuseExposure);
    MP_Params params = *twoSliders(0.5f, 1.0f);
    Image image = source;
    Image out(source.size(), 7);
    EXPECT_EQ(MP_calcPixelReExposePicture(W, H, image.data(), out.data(), 6, 6, &params), MP_OUTOFMEMORY);
    MP_SetAllocationHook(nullptr);
    MP_Release();
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
}

TEST(Exposure, SyntheticExposureLiftsAndDrops)
{
    const Image black = flatImage(4, 0, 0, 0);
    const Image white = flatImage(4, 65535, 65535, 65535);
    auto params = blankParams();
    // The three luminance weights add up to 1, so white has full luminance.
    params->lumr = 0.3333f;
    params->lumg = 0.3334f;
    params->lumb = 0.3333f;

    params->p[0][0] = 1.0f;
    // Black rises to half of full scale: 0.5 x 65535 = 32767.5, cut to 32767. White has no room
    // left and stays.
    EXPECT_EQ(run(kSynthetic, 2, *params, black, false, 4, 1), flatImage(4, 32767, 32767, 32767));
    EXPECT_EQ(run(kSynthetic, 2, *params, white, false, 4, 1), white);

    params->p[0][0] = 0.0f;
    // White loses an eighth: 0.875 x 65535 = 57343.1, cut to 57343. Black cannot go lower.
    EXPECT_EQ(run(kSynthetic, 2, *params, white, false, 4, 1), flatImage(4, 57343, 57343, 57343));
    EXPECT_EQ(run(kSynthetic, 2, *params, black, false, 4, 1), black);

    params->p[0][0] = 0.5f;
    const Image source = everyValue();
    expectRoundTrip(source, run(kSynthetic, 2, *params, source), kSynthetic);

    // Brighter from 0.5 up, darker below, for a mid grey.
    const Image grey = flatImage(1, 20000, 20000, 20000);
    uint16_t previous = 0;
    // Each slider value must give a strictly lighter grey than the one before, with the neutral
    // 0.5 between the darkening and brightening sides.
    for (float v : {0.25f, 0.5f, 0.75f, 1.0f}) {
        params->p[0][0] = v;
        const uint16_t value = run(kSynthetic, 1, *params, grey, false, 1, 1)[0];
        EXPECT_GT(value, previous) << v;
        previous = value;
    }
}

TEST(Exposure, ExposureValueBrightensAndDarkens)
{
    const Image source = everyValue();

    // Both sliders at the middle: e = 0, the identity apart from the round trip.
    expectRoundTrip(source, run(kExposure, 4, *twoSliders(0.5f, 0.5f), source), kExposure);

    // e = 1: 0.25 x 6.5 raised to 2/3 is above 1.
    const Image bright = run(kExposure, 4, *twoSliders(1.0f, 1.0f), source);
    EXPECT_EQ(mapped(bright, 16384), 65535);
    EXPECT_EQ(mapped(bright, 0), 0);
    // By the same formula 4000 is 0.061 of full scale, and 0.061 x 6.5 raised to 2/3 is about
    // 0.54, well over three times the input and still below the clamp.
    EXPECT_GT(mapped(bright, 4000), 4000 * 3);

    // Darkening a flat grey: the stretch term is 0, the pixel becomes (1 - t) x.
    const Image grey = flatImage(W * 4, 30000, 30000, 30000);
    const Image dark = run(kExposure, 4, *twoSliders(0.0f, 0.5f), grey, false, W, 4);
    // Worked through, a is 0.909, q about 1.704 and k about 0.227, so 0.458 becomes about 0.021.
    // Taking off the share t = 0.1 a leaves an expected value near 1255.
    const float e = -1.0f / 1.1f;
    const float a = std::fabs(e);
    const float q = 1.0f / (-0.5f * a * a + 1.0f);
    const float k = 1.0f / (1.0f + 3.75f * a);
    const float x = powf(30000.0f * MP_FLOAT_PIXEL_UNIT * k, q);
    const int expected = (int)(x * (1.0f - 0.1f * a) * 65535.0f);
    for (uint16_t v : dark)
        ASSERT_NEAR(v, expected, 1);
    // Guards the formula above, so that a slip there cannot make the comparison accept a barely
    // darkened grey.
    EXPECT_LT(expected, 30000 / 2);
}

TEST(Exposure, ExposureValueMaskedPassKeepsPixelsOutsideTheSet)
{
    const Image grey = flatImage(W * H, 20000, 20000, 20000);
    auto params = twoSliders(0.8f, 0.5f);
    addGeometrySet(params.get(), 3);
    const Image out = run(kExposure, 4, *params, grey);
    // The corner must keep its exact value, and the centre must brighten; either check alone would
    // pass with the mask ignored or the operator idle.
    EXPECT_EQ(out[0], 20000);  // a corner, outside the set
    const size_t centre = 3 * ((size_t)(H / 2) * W + W / 2);
    EXPECT_GT(out[centre], 30000);
}

TEST(Exposure, ExposureValueWithoutScratchWritesNothing)
{
    const Image source = everyValue();
    MP_Init("", 2, 1920, 1080);
    // Scratch memory kept from earlier work is dropped before the hook is set, so the driver has
    // to ask for new memory and is refused.
    MP_ClearBufferForced();
    MP_SetAllocationHook(refuseExposure);
    MP_Params params = *twoSliders(0.9f, 0.5f);
    Image image = source;
    Image out(source.size(), 7);
    EXPECT_EQ(MP_calcPixelExposureValue(W, H, image.data(), out.data(), 6, 6, &params), MP_OUTOFMEMORY);
    MP_SetAllocationHook(nullptr);
    MP_Release();
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
}

TEST(Exposure, SameResultAtAnyThreadCountAndInPlace)
{
    const Image source = everyValue();
    struct Case {
        const char* name;
        float first, second;
        bool masked;
    } cases[] = {
        {kReExpose, 0.2f, 0.9f, false}, {kSynthetic, 0.83f, 0.0f, false}, {kSynthetic, 0.21f, 0.0f, false},
        {kExposure, 0.7f, 0.3f, false}, {kExposure, 0.2f, 0.6f, false},   {kExposure, 0.3f, 0.5f, true},
    };
    // The cases cover synthetic exposure on both sides of its neutral 0.5 and one masked exposure
    // pass. Each is compared with a single-threaded run, which must itself differ from the source.
    for (const Case& c : cases) {
        auto params = twoSliders(c.first, c.second);
        if (c.masked) {
            // Replaces the 100 from twoSliders() with 70 and sets a layer method, so blending and
            // the geometry set in row 3 are both in play across thread borders.
            params->p[2][0] = 5.0f;
            params->p[2][1] = 70.0f;
            addGeometrySet(params.get(), 3);
        }
        const Image reference = run(c.name, 1, *params, source);
        EXPECT_NE(reference, source) << c.name;
        EXPECT_EQ(run(c.name, 3, *params, source), reference) << c.name << " " << c.first;
        EXPECT_EQ(run(c.name, 8, *params, source), reference) << c.name << " " << c.first;
        EXPECT_EQ(run(c.name, 8, *params, source, true), reference) << c.name << " " << c.first;
    }
}

// Slider values that are not numbers, and re-exposure settings whose curve
// has no finite exponent, leave the image as it is.
TEST(Exposure, UndefinedSettingsHaveNoEffect)
{
    const Image source = everyValue();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        float first, second;
    } cases[] = {
        {kReExpose, nan, 1.0f}, {kReExpose, 0.5f, inf}, {kReExpose, 1.5f, 0.5f}, {kReExpose, 0.5f, 2.0f},
        {kSynthetic, nan, 0.0f}, {kSynthetic, -inf, 0.0f}, {kExposure, inf, 0.5f}, {kExposure, 0.5f, nan},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.name, 4, *twoSliders(c.first, c.second), source), source) << c.name << " " << c.first;
}
