/*
 * Runs the light and shadow operators on generated pictures and compares the result with the
 * source, with a luminance limit or with a second implementation. Small builders fill a parameter
 * block at full opacity, the operator is run by its registered name, and the returned image is
 * checked pixel by pixel. The iterative variant needs two extra buffers, so an adapter gives it
 * the signature of an ordinary driver. Several tests also count the pixels that were affected,
 * because a run that changes nothing could otherwise pass.
 */
#include "tests/engine/operators/colour/tonal_test_support.h"

#include "engine/compute/operator_registry.h"
#include "engine/operators/colour/light_shadow.h"

#include <algorithm>
#include <random>

using namespace colourtest;
using namespace tonaltest;

namespace {

const char* const kLightShadow = "MP_calcPixelLightShadow";
const char* const kColorLightShadow = "MP_calcPixelColorLightShadow";

// The two clip sliders run in opposite directions. highClip 1 and shadowClip 0 leave the picture
// unclipped, while highClip 0 and shadowClip 1 each put their level at luminance 0.5. A value of
// 0.5 for high or shadow is the default curve. The opacity sits in the row after the four sliders.
std::unique_ptr<MP_Params> lightShadow(float highClip, float shadowClip, float high, float shadow)
{
    auto params = blankParams();
    params->p[0][0] = highClip;
    params->p[1][0] = shadowClip;
    params->p[2][0] = high;
    params->p[3][0] = shadow;
    params->p[4][1] = 100.0f;
    return params;
}

// Takes two sliders and no clip levels, so the opacity moves up to row 2.
std::unique_ptr<MP_Params> colorLightShadow(float high, float shadow)
{
    auto params = blankParams();
    params->p[0][0] = high;
    params->p[1][0] = shadow;
    params->p[2][1] = 100.0f;
    return params;
}

// The luminance as the operator takes it.
float luminance(const uint16_t* p)
{
    // This is 1 / 65535 in float. The tests sort pixels by comparing this result with 0.5, so a
    // different precision or order of operations could put a borderline pixel on the wrong side.
    const float u = 0.000015259022f;
    return 0.299f * ((float)p[0] * u) + 0.587f * ((float)p[1] * u) + 0.114f * ((float)p[2] * u);
}

int callIter(int w, int h, uint16_t* s, uint16_t* d, MP_Params* p)
{
    // Each buffer has room for a single pixel although whole pictures are passed, so this adapter
    // suits the variant only as long as it does not fill them like images.
    static uint16_t work[3];
    static uint16_t prefilter[3];
    return MP_calcPixelLightShadowIter(w, h, s, d, 6, 6, p, work, prefilter);
}

}  // namespace

TEST(LightShadow, DriversAreReachedByName)
{
    // The tests below run the operators by name, so the names must lead to exactly these
    // functions.
    EXPECT_EQ(MP_GetOperatorDriver(kLightShadow).driver, &MP_calcPixelLightShadow);
    EXPECT_EQ(MP_GetOperatorDriver(kColorLightShadow).driver, &MP_calcPixelColorLightShadow);
}

// Defaults: identity highlight curve; only the shadow lift w x 0.001 x (1 - x).
TEST(LightShadow, DefaultsOnlyLiftTheShadowsSlightly)
{
    const Image source = everyValue();
    const Image out = runNamed(kLightShadow, 4, *lightShadow(1.0f, 0.0f, 0.5f, 0.5f), source, W, H).image;
    for (size_t i = 0; i < source.size(); ++i) {
        // The 2 allows for rounding. Upwards, at most 33 of 65535 may be added, about 0.0005 of
        // full scale.
        ASSERT_GE(out[i] + 2, source[i]) << i;
        ASSERT_LE(out[i], source[i] + 33) << i;
    }
}

// Highlight clip at 50 %: every pixel above luminance 0.5 is brought down to
// it before the curves; the rest keep their value but for the shadow lift.
TEST(LightShadow, HighlightClipAtHalfBringsBrightPixelsToHalf)
{
    const Image source = everyValue();
    const Image out = runNamed(kLightShadow, 4, *lightShadow(0.0f, 0.0f, 0.5f, 0.5f), source, W, H).image;
    int clipped = 0;
    for (size_t i = 0; i < source.size(); i += 3) {
        if (luminance(&source[i]) > 0.5f) {
            ++clipped;
            // All bright pixels end at the same luminance whatever their colour. The tolerance of
            // 0.0005 is about 33 steps and leaves room for the shadow lift.
            ASSERT_NEAR(luminance(&out[i]), 0.5f, 0.0005f) << i / 3;
        } else {
            // The band of 16 plus or minus 18 allows a change from -2 to +34, nearly the same as
            // with the default settings.
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(out[i + c], source[i + c] + 16, 18) << i / 3;
        }
    }
    // At least a quarter of the picture must have gone through the clipped branch, or the loop
    // would have proved little.
    EXPECT_GT(clipped, W * H / 4);
}

// Shadow clip at 50 %: below luminance 0.5 a pixel becomes black; with the
// shadow curve at its steepest nothing lifts it again.
TEST(LightShadow, ShadowClipAtHalfBlackensDarkPixels)
{
    const Image source = everyValue();
    const Image out = runNamed(kLightShadow, 4, *lightShadow(1.0f, 1.0f, 0.5f, 0.0f), source, W, H).image;
    int blackened = 0;
    for (size_t i = 0; i < source.size(); i += 3) {
        // The comparison is strict, so a pixel exactly at 0.5 counts as not dark and must keep
        // some colour.
        const bool dark = luminance(&source[i]) < 0.5f;
        blackened += dark;
        if (dark) {
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out[i + c], 0) << i / 3;
        } else {
            ASSERT_GT(out[i] + out[i + 1] + out[i + 2], 0) << i / 3;
        }
    }
    EXPECT_GT(blackened, W * H / 4);
}

TEST(LightShadow, CurvesBrightenOrDarkenHighlightsAndShadows)
{
    // The luminances are about 0.77 and 0.12, so one picture lies in the highlights and the other
    // in the shadows, and each slider is tried where its curve acts.
    const Image bright = flatImage(4, 52000, 50000, 48000);
    const Image dark = flatImage(4, 9000, 8000, 7000);
    const struct {
        float high, shadow;
        const Image* image;
        int direction;
    } cases[] = {{0.8f, 0.5f, &bright, 1}, {0.2f, 0.5f, &bright, -1}, {0.5f, 0.8f, &dark, 1}, {0.5f, 0.1f, &dark, -1}};
    // The direction turns an expected drop into a positive number: 50000 falling to 49000 gives -1
    // x -1000 = 1000, which passes the limit of 500. The pictures are flat, so the first pixel is
    // enough.
    for (const auto& c : cases) {
        const Image out = runNamed(kLightShadow, 2, *lightShadow(1.0f, 0.0f, c.high, c.shadow), *c.image, 4, 1).image;
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(c.direction * ((int)out[k] - (int)(*c.image)[k]), 500) << c.high << " " << c.shadow;
    }
}

// Without clipping (no luminance above the highlight level, shadow level 0)
// the variant of the iterative tone mapping gives the same bytes.
TEST(LightShadow, IterationVariantEqualsTheOperatorWithoutClipping)
{
    const Image source = everyValue();
    for (bool masked : {false, true}) {
        auto params = lightShadow(1.0f, 0.0f, 0.7f, 0.3f);
        // The second round adds a lower opacity and a geometry set, so the equality is also
        // checked for blended output.
        if (masked) {
            params->p[4][0] = 9.0f;
            params->p[4][1] = 80.0f;
            addGeometrySet(params.get(), 5);
        }
        const Image plain = runNamed(kLightShadow, 4, *params, source, W, H).image;
        const Outcome iter = runDriver(callIter, 4, *params, source, W, H);
        EXPECT_EQ(iter.result, MP_SUCCESS);
        EXPECT_EQ(iter.image, plain) << masked;
        // Equality alone would hold if neither function did anything.
        EXPECT_NE(plain, source);
    }
}

TEST(LightShadow, IterationVariantWithoutItsBuffersWritesNothing)
{
    const Image source = everyValue();
    // The variant is called directly here, so the test brackets the calls with MP_Init and
    // MP_Release itself.
    MP_Init("", 2, 1920, 1080);
    auto params = lightShadow(1.0f, 0.0f, 0.7f, 0.3f);
    Image image = source;
    Image out(source.size(), 7);
    uint16_t buffer[3];
    // Each call lacks exactly one of the two buffers, which shows that either one missing is
    // enough to stop the run. The filler 7 in the output reveals any write.
    EXPECT_EQ(MP_calcPixelLightShadowIter(W, H, image.data(), out.data(), 6, 6, params.get(), nullptr, buffer), 0);
    EXPECT_EQ(MP_calcPixelLightShadowIter(W, H, image.data(), out.data(), 6, 6, params.get(), buffer, nullptr), 0);
    MP_Release();
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
}

// The curves move the channel ratios but keep the channel sum; black has no
// ratios to move.
TEST(ColorLightShadow, KeepsBlackAndTheChannelSum)
{
    std::mt19937 random(11);
    Image source;
    // Values from 3000 to 54999 leave room at both ends, so that most shifts of the ratios are not
    // cut off.
    for (int i = 0; i < 4096; ++i)
        for (int c = 0; c < 3; ++c)
            source.push_back((uint16_t)(3000 + random() % 52000));
    source[0] = source[1] = source[2] = 0;
    const int pixels = (int)source.size() / 3;
    for (const auto& s : {std::pair{0.2f, 0.8f}, std::pair{0.8f, 0.2f}, std::pair{0.9f, 0.9f}}) {
        const Image out = runNamed(kColorLightShadow, 4, *colorLightShadow(s.first, s.second), source, pixels, 1).image;
        EXPECT_EQ(out[0] + out[1] + out[2], 0);
        int moved = 0;
        for (size_t i = 3; i < source.size(); i += 3) {
            // A channel at either end of the range may have been cut off there, and then the sum
            // no longer has to hold.
            if (std::max({out[i], out[i + 1], out[i + 2]}) == 65535 || std::min({out[i], out[i + 1], out[i + 2]}) == 0)
                continue;
            // Each of the three channels may be off by one step of rounding, which makes 3 for the
            // sum.
            ASSERT_NEAR(out[i] + out[i + 1] + out[i + 2], source[i] + source[i + 1] + source[i + 2], 3) << i / 3;
            moved += std::abs((int)out[i] - (int)source[i]) > 100;
        }
        // More than 1,024 of the 4,096 pixels must have moved in red by over 100, since an
        // unchanged picture would keep its sums too.
        EXPECT_GT(moved, pixels / 4) << s.first;
    }
}
