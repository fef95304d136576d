/*
 * Pins two colour operators to pixel values that can be worked out by hand. One blends each
 * channel toward white; the other replaces part of a dominant red with the mean of green and blue.
 * Two builders put the sliders and the flat curve into an opaque parameter block, and each test
 * hands that block with a small image to the shared runner and compares what comes back.
 */
#include "tests/engine/operators/colour/colour_pixel_support.h"

#include "engine/operators/colour/tint_red_eyes.h"

using namespace colourpix;
using colourtest::everyValue;
using colourtest::flatImage;

namespace {

const char* const kTint = "MP_calcPixelColorTint";
const char* const kRedEyes = "MP_calcPixelRedEyes";

std::unique_ptr<MP_Params> tint(float strength, float curve)
{
    auto params = opaqueParams(2);
    params->p[0][0] = strength;
    colourtest::setFlatCurve(params.get(), 1, curve);
    return params;
}

std::unique_ptr<MP_Params> redEyes(float sensitivity)
{
    auto params = opaqueParams(1);
    params->p[0][0] = sensitivity;
    return params;
}

}  // namespace

TEST(ColorTint, LiftsTowardWhiteByStrengthTimesCurve)
{
    const Image pixels = {0, 0, 0, 65535, 65535, 65535, 20000, 40000, 60000};
    const Image half = colourtest::run(kTint, 2, *tint(0.5f, 1.0f), pixels, false, 3, 1);
    // Black lands on 0.5 x 65535 = 32767.5, so the exact 32767 fixes truncation instead of
    // rounding.
    EXPECT_EQ(half[0], 32767);
    for (int c = 3; c < 6; ++c)
        EXPECT_NEAR(half[c], 65535, 1);
    // For example, 20000 goes to 20000 + 0.5 x 45535 = 42767.5; the tolerance of 1 covers either
    // way of dropping the half.
    for (int c = 6; c < 9; ++c)
        EXPECT_NEAR(half[c], pixels[c] + 0.5 * (65535 - pixels[c]), 1);

    EXPECT_EQ(colourtest::run(kTint, 2, *tint(1.0f, 1.0f), pixels, false, 3, 1), Image(9, 65535));
    const Image source = everyValue();
    // A zero in either factor, strength or curve, must return the input exactly, without a
    // rounding step.
    EXPECT_EQ(colourtest::run(kTint, 3, *tint(0.0f, 1.0f), source), source);
    EXPECT_EQ(colourtest::run(kTint, 3, *tint(0.8f, 0.0f), source), source);
}

TEST(ColorTint, LuminanceWeightsFromAPresetStayInsideTheCurve)
{
    auto params = tint(0.5f, 1.0f);
    params->lumr = params->lumg = params->lumb = 5.0f;  // the index would pass the table's end
    const Image out = colourtest::run(kTint, 2, *params, flatImage(1, 65535, 65535, 65535), false, 1, 1);
    EXPECT_NEAR(out[0], 65535, 1);
    params->lumr = params->lumg = params->lumb = -2.0f;
    EXPECT_EQ(colourtest::run(kTint, 2, *params, flatImage(1, 0, 0, 0), false, 1, 1)[0], 32767);
}

TEST(RedEyes, PullsDominantRedTowardGreenAndBlue)
{
    const struct {
        float sensitivity;
        uint16_t r, g, b;
        uint16_t red;
    } cases[] = {
        {0.0f, 60000, 10000, 10000, 22500},  // ratio 6: t = 0.75
        {0.0f, 40000, 10000, 10000, 40000},  // ratio 4: below the threshold
        {0.0f, 50000, 0, 0, 0},              // no green or blue: fully corrected
        {0.0f, 1, 0, 0, 0},
        {1.0f, 20000, 20000, 20000, 20000},  // threshold 0: t = 1 at any red
        {1.0f, 40000, 20000, 20000, 20000},
        {1.0f, 30000, 20000, 40000, 30000},  // red at the mean: no change
        {1.0f, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // In the first case red becomes 60000 + 0.75 x (10000 - 60000) = 22500. Green and blue are
        // expected back unchanged in every case.
        const Image out =
            colourtest::run(kRedEyes, 2, *redEyes(c.sensitivity), flatImage(1, c.r, c.g, c.b), false, 1, 1);
        EXPECT_EQ(out, flatImage(1, c.red, c.g, c.b)) << c.sensitivity << ": " << c.r << ", " << c.g << ", " << c.b;
    }
}
