/*
 * Checks a transform that maps each channel through a black point, an exponent and a white point,
 * and an automatic form that searches until the channel medians reach a target level. Tests of the
 * picture alone go through the shared run helper. Those that watch the progress values, refuse
 * memory or cancel call the driver themselves between MP_Init and MP_Release, with a local copy of
 * the parameter block. In these, an output prefilled with 7 shows whether anything was written.
 */
#include "tests/engine/operators/colour/colour_pixel_support.h"

#include "engine/operators/colour/rgb_transform.h"
#include "engine/progress_values.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

using namespace colourpix;
using colourtest::everyValue;
using colourtest::H;
using colourtest::W;

namespace {

const char* const kTransform = "MP_calcPixelRGBTransform";

// The same sliders for all three channels.
std::unique_ptr<MP_Params> transform(float black, float gamma, float white)
{
    // Each channel owns three consecutive rows, so green uses rows 3, 4 and 5, and the opacity
    // follows in row 9.
    auto params = opaqueParams(9);
    for (int c = 0; c < 3; ++c) {
        params->p[3 * c][0] = black;
        params->p[3 * c + 1][0] = gamma;
        params->p[3 * c + 2][0] = white;
    }
    return params;
}

// There are only two sliders here, so the opacity is in row 2.
std::unique_ptr<MP_Params> automatic(float level, float steps)
{
    auto params = opaqueParams(2);
    params->p[0][0] = level;
    params->p[1][0] = steps;
    return params;
}

// A gradient with a different cast in each channel.
Image castGradient()
{
    Image image((size_t)W * H * 3);
    for (int i = 0; i < W * H; ++i) {
        // x runs from 0 to 1 over the picture. At its middle, red is about 40355, green 30000 and
        // blue 15000, so no channel starts at the middle level that the median test asks for.
        const double x = (double)i / (W * H - 1);
        image[3 * i] = (uint16_t)(5000 + 50000 * std::sqrt(x));
        image[3 * i + 1] = (uint16_t)(10000 + 40000 * x);
        image[3 * i + 2] = (uint16_t)(60000 * x * x);
    }
    return image;
}

// The median of every channel over every second pixel of every second row.
void sampledMedians(const Image& image, int medians[3])
{
    for (int c = 0; c < 3; ++c) {
        std::vector<uint16_t> values;
        for (int y = 0; y < H; y += 2)
            for (int x = 0; x < W; x += 2)
                values.push_back(image[3 * ((size_t)y * W + x) + c]);
        // With an even count this takes the lower of the two middle values; for four values that
        // is index 1. Only the chosen position is guaranteed to be in sorted place afterwards,
        // which is all the next line reads.
        std::nth_element(values.begin(), values.begin() + (values.size() - 1) / 2, values.end());
        medians[c] = values[(values.size() - 1) / 2];
    }
}

// Serves as the allocation hook: returning false turns down a request of any size.
bool refuseEverything(uint64_t)
{
    return false;
}

}  // namespace

TEST(RGBTransform, DefaultsKeepThePicture)
{
    // Black 0, white 1 and the exponent 1 of the middle gamma setting leave a value as it is, so
    // only the conversion to float and back remains.
    const Image source = everyValue();
    EXPECT_EQ(colourtest::run(kTransform, 3, *transform(0.0f, 0.5f, 1.0f), source), roundTrip(source));
}

TEST(RGBTransform, GammaSliderOneLiftsAlmostToWhite)
{
    const Image source = everyValue();
    const Image out = colourtest::run(kTransform, 3, *transform(0.0f, 1.0f, 1.0f), source);
    // The limit 6554 is a tenth of full scale. Exponents of 1.99 at slider 0 and 1 at 0.5 lie on a
    // line that reaches 0.01 at slider 1, and 0.1 to the power 0.01 is 0.977, just above the 0.97
    // asked for.
    for (size_t i = 0; i < source.size(); ++i)
        if (source[i] > 6554)
            ASSERT_GT(out[i], 0.97 * 65535) << source[i];
    // Gamma slider 0: the exponent 1.99 darkens the middle.
    const Image dark = colourtest::run(kTransform, 3, *transform(0.0f, 0.0f, 1.0f), source);
    // Red holds every value in order, so pixel 32768 has that value in red. The result should be
    // about 16498.
    EXPECT_NEAR(dark[3 * 32768], 65535 * std::pow(32768 / 65535.0, 1.99), 2);
}

TEST(RGBTransform, BlackAboveWhiteStepsJustBelowTheWhitePoint)
{
    float black, white, exponent;
    // Black 0.8 lies above white 0.3, so black is pulled to 0.001 under the white point. The range
    // between them stays positive: white is 0.3007 and black 0.2997.
    MP_RGBTransformChannel(0.8f, 0.5f, 0.3f, &black, &white, &exponent);
    EXPECT_FLOAT_EQ(white, 0.3f * 0.999f + 0.001f);
    EXPECT_FLOAT_EQ(black, white - 0.001f);
    EXPECT_EQ(exponent, 1.0f);

    const Image source = everyValue();
    const Image out = colourtest::run(kTransform, 3, *transform(0.8f, 0.5f, 0.3f), source);
    // The ramp starts at 0.975 of the black point, near 19150, and ends at the white point, near
    // 19706. These 556 values satisfy the limit of 600 below, and results inside the ramp are not
    // checked.
    const double low = 0.975 * black * 65535;
    const double high = white * 65535;
    for (int v = 0; v < 65536; ++v) {
        const uint16_t result = out[3 * v];  // red holds every value in order
        if (v < low - 1)
            ASSERT_EQ(result, 0) << v;
        else if (v > high + 1)
            ASSERT_EQ(result, 65535) << v;
    }
    EXPECT_LT(high - low, 600);  // a steep step of fewer than 600 values
}

TEST(RGBTransform, MaskedWithoutWorkImageWritesNothing)
{
    Image source = everyValue();
    auto params = transform(0.1f, 0.3f, 0.9f);
    // An opacity below 100 sends the run through the masked path, which needs a work image.
    params->p[9][1] = 50.0f;
    MP_Init("", 3, 1920, 1080);
    // The hook goes in after MP_Init, so that only the driver's own requests are refused. It is
    // removed again before the engine is released, so that it does not affect later tests.
    MP_SetAllocationHook(refuseEverything);
    g_fProgressOffset = 0.0f;
    g_fProgressScale = 1.0f;
    Image out(source.size(), 7);
    MP_Params block = *params;
    EXPECT_EQ(MP_calcPixelRGBTransform(W, H, source.data(), out.data(), 6, 6, &block), MP_OUTOFMEMORY);
    MP_SetAllocationHook(nullptr);
    MP_Release();
    EXPECT_EQ(out, Image(source.size(), 7));
}

TEST(AutoRGBTransform, StepsFollowTheIterationSlider)
{
    // Each step takes one slice of the progress share and leaves it moved on.
    const struct {
        // The step count follows 5 + 6 x slider: 0 gives 5, 0.5 gives 8 and 1 gives 11. A slider
        // of 3 acts as 1.
        float slider;
        int steps;
    } cases[] = {{0.5f, 8}, {1.0f, 11}, {0.0f, 5}, {3.0f, 11}};
    for (const auto& c : cases) {
        Image source = castGradient();
        Image out(source.size());
        MP_Init("", 3, 1920, 1080);
        g_fProgressOffset = 0.0f;
        g_fProgressScale = 1.0f;
        MP_Params block = *automatic(0.5f, c.slider);
        ASSERT_EQ(MP_calcPixelAutoRGBTransform(W, H, source.data(), out.data(), 6, 6, &block), MP_SUCCESS);
        // With 8 steps the scale shrinks from 1 to 0.125, and eight slices of that size bring the
        // offset to 1. Adding up slices such as 1 / 11 is inexact in float, hence the tolerance on
        // the offset.
        EXPECT_FLOAT_EQ(g_fProgressScale, 1.0f / (float)c.steps) << c.slider;
        EXPECT_NEAR(g_fProgressOffset, 1.0f, 1e-5) << c.slider;
        MP_Release();
    }
}

TEST(AutoRGBTransform, MediansMeetTheTargetLevel)
{
    const Image source = castGradient();
    // The highest step setting gives the search its 11 steps, the most it can take.
    const Image out = colourtest::run("MP_calcPixelAutoRGBTransform", 3, *automatic(0.5f, 1.0f), source);
    int medians[3];
    sampledMedians(out, medians);
    // The target 0.5 is 32768 on the 16-bit scale, and 655 is one per cent of that scale.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(medians[c], 32768, 655) << "channel " << c;
    // A channel that was already spread keeps its order.
    EXPECT_LT(out[0], out[3 * (W * H - 1)]);
}

TEST(AutoRGBTransform, WithoutWorkingMemoryWritesNothing)
{
    Image source = castGradient();
    MP_Init("", 3, 1920, 1080);
    MP_SetAllocationHook(refuseEverything);
    Image out(source.size(), 7);
    MP_Params block = *automatic(0.5f, 0.5f);
    EXPECT_EQ(MP_calcPixelAutoRGBTransform(W, H, source.data(), out.data(), 6, 6, &block), MP_OUTOFMEMORY);
    MP_SetAllocationHook(nullptr);
    MP_Release();
    EXPECT_EQ(out, Image(source.size(), 7));
}

// A cancelled run leaves no half-made picture: the automatic transform
// writes nothing, and the masked transform blends no unfinished work image.
TEST(RGBTransform, CancelledRunsWriteNothing)
{
    // The cases below hold plain pointers, so both parameter blocks must stay alive until the loop
    // has ended.
    auto masked = transform(0.1f, 0.3f, 0.9f);
    masked->p[9][1] = 50.0f;
    const auto bisection = automatic(0.5f, 0.5f);
    const struct {
        Driver driver;
        const MP_Params* params;
    } cases[] = {{MP_calcPixelRGBTransform, masked.get()}, {MP_calcPixelAutoRGBTransform, bisection.get()}};
    for (const auto& c : cases) {
        Image source = castGradient();
        Image out(source.size(), 7);
        MP_Init("", 3, 1920, 1080);
        // The request is set after MP_Init and cleared before MP_Release, so it covers just the
        // driver call and does not reach the next case.
        MP_UI_SetCancelRequest(1);
        MP_Params block = *c.params;
        // The return value is not looked at, because the test is concerned only with the picture
        // being left alone.
        c.driver(W, H, source.data(), out.data(), 6, 6, &block);
        MP_UI_SetCancelRequest(0);
        MP_Release();
        EXPECT_EQ(out, Image(source.size(), 7));
    }
}
