/*
 * Checks the operators that find a black and a white level in a picture and stretch the channels
 * between them. The helpers build a parameter block, which goes either straight to
 * MP_CalcBalanceLevels, to look at the levels alone, or through runNamed to the finished picture.
 * Synthetic gradients with known end values make both results predictable. Where a check loops
 * over the common and the per-channel variant, one perChannel flag picks block builder, operator
 * name and blend row, and these have to stay in step.
 */
#include "tests/engine/operators/colour/tonal_test_support.h"

#include "engine/compute/operator_registry.h"
#include "engine/operators/colour/balance_shadow_light.h"

#include <algorithm>

using namespace colourtest;
using namespace tonaltest;

namespace {

const char* const kBalanceShadowLight = "MP_calcPixelBalanceShadowLight";
const char* const kBalanceRGB = "MP_calcPixelBalanceRGBShadowLight";

// Row 2 is this operator's blend row: column 1 holds the opacity in percent, and column 0 stays 0
// from blankParams until the masked check picks a method there.
std::unique_ptr<MP_Params> balance(float shadows, float highlights)
{
    auto params = blankParams();
    params->p[0][0] = shadows;
    params->p[1][0] = highlights;
    params->p[2][1] = 100.0f;
    return params;
}

// Each channel has a pair of rows, shadows in 2c and highlights in 2c + 1, so blue (c = 2) uses
// rows 4 and 5 and the blend row moves to 6.
std::unique_ptr<MP_Params> balanceRGB(float shadows, float highlights)
{
    auto params = blankParams();
    for (int c = 0; c < 3; ++c) {
        params->p[2 * c][0] = shadows;
        params->p[2 * c + 1][0] = highlights;
    }
    params->p[6][1] = 100.0f;
    return params;
}

float mean(const uint16_t* p)
{
    return ((float)p[0] + (float)p[1] + (float)p[2]) / 3.0f / 65535.0f;
}

}  // namespace

TEST(Balance, DriversAreReachedByName)
{
    EXPECT_EQ(MP_GetOperatorDriver(kBalanceShadowLight).driver, &MP_calcPixelBalanceShadowLight);
    EXPECT_EQ(MP_GetOperatorDriver(kBalanceRGB).driver, &MP_calcPixelBalanceRGBShadowLight);
}

// The expected step is the shorter side divided by 500, rounded up: 500 gives 1, 501 gives 2, 1501
// gives 4. Each side then contributes its length over the step, again rounded up, so 1600 x 1200
// at step 3 takes 534 * 400 = 213600 samples.
TEST(Balance, SamplingStepFollowsTheShorterSide)
{
    const struct {
        int width, height, step;
        int64_t samples;
    } cases[] = {{400, 300, 1, 120000},  {1600, 1200, 3, 213600}, {500, 9000, 1, 4500000}, {501, 700, 2, 251 * 350},
                 {1000, 1000, 2, 250000}, {1001, 1001, 3, 334 * 334}, {1500, 2000, 3, 500 * 667},
                 {1501, 1600, 4, 376 * 400}, {1, 1, 1, 1}};
    // One flat buffer serves all sizes. It holds 13500000 values, exactly the 500 x 9000 case, and
    // the size check below keeps a larger case from reading past its end.
    const Image pixels((size_t)9000 * 1000 * 3 / 2, 30000);
    for (const auto& c : cases) {
        EXPECT_EQ(MP_BalanceSampleStep(c.width, c.height), c.step) << c.width << " x " << c.height;
        if ((int64_t)c.width * c.height * 3 <= (int64_t)pixels.size()) {
            const MP_BalanceLevels levels =
                MP_CalcBalanceLevels(c.width, c.height, pixels.data(), balance(0.5f, 0.5f).get(), false);
            EXPECT_EQ(levels.samples, c.samples) << c.width << " x " << c.height;
        }
    }
}

TEST(Balance, ZeroAmountsKeepBlackAtZeroAndWhiteAtOne)
{
    // The cast moves red up and blue down by 0.05, so the lowest channel starts near 0.15 and the
    // highest ends near 0.85. That leaves room around the limits 0.1 and 0.95 used below.
    const Image source = gradient(800, 30, 0.2f, 0.8f, 0.05f, -0.05f);
    for (bool perChannel : {false, true}) {
        const struct {
            float shadows, highlights;
        } cases[] = {{0.0f, 0.5f}, {0.5f, 0.0f}, {0.0f, 0.0f}};
        for (const auto& c : cases) {
            auto params = perChannel ? balanceRGB(c.shadows, c.highlights) : balance(c.shadows, c.highlights);
            const MP_BalanceLevels levels = MP_CalcBalanceLevels(800, 30, source.data(), params.get(), perChannel);
            for (int k = 0; k < 3; ++k) {
                // The two ends are independent: an amount of 0 pins its own level exactly, while
                // the other amount still moves its level inwards.
                if (c.shadows == 0.0f)
                    EXPECT_EQ(levels.black[k], 0.0f) << perChannel << k;
                else
                    EXPECT_GT(levels.black[k], 0.1f) << perChannel << k;
                if (c.highlights == 0.0f)
                    EXPECT_EQ(levels.white[k], 1.0f) << perChannel << k;
                else
                    EXPECT_LT(levels.white[k], 0.95f) << perChannel << k;
            }
        }
        // Both amounts 0: the stretch from 0 to 1.
        const char* name = perChannel ? kBalanceRGB : kBalanceShadowLight;
        auto params = perChannel ? balanceRGB(0.0f, 0.0f) : balance(0.0f, 0.0f);
        const Image out = runNamed(name, 4, *params, source, 800, 30).image;
        for (size_t i = 0; i < source.size(); ++i)
            ASSERT_NEAR(out[i], source[i], 1) << name;
    }
}

// The per-channel variant takes the averages as they are: the darkest and
// brightest columns of a cast gradient become black and white in every channel.
TEST(Balance, PerChannelVariantStretchesEachChannelFromItsOwnAverages)
{
    // The cast of 0.1 is added to red and taken from blue, which turns the range 0.25 to 0.73 into
    // the three expected pairs.
    const Image source = gradient(800, 30, 0.25f, 0.73f, 0.1f, -0.1f);
    const MP_BalanceLevels levels = MP_CalcBalanceLevels(800, 30, source.data(), balanceRGB(0.5f, 0.5f).get(), true);
    const float expectedBlack[3] = {0.35f, 0.25f, 0.15f};
    const float expectedWhite[3] = {0.83f, 0.73f, 0.63f};
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(levels.black[c], expectedBlack[c], 0.002f) << c;
        EXPECT_NEAR(levels.white[c], expectedWhite[c], 0.002f) << c;
    }
    // The limit of 300 follows from the level tolerance: an error of 0.002 over a span of 0.48
    // shifts an end by about 273 of 65535.
    const Image out = runNamed(kBalanceRGB, 4, *balanceRGB(0.5f, 0.5f), source, 800, 30).image;
    for (int c = 0; c < 3; ++c) {
        EXPECT_LE(out[c], 300) << c;
        EXPECT_GE(out[3 * 799 + c], 65535 - 300) << c;
    }
}

// "Normalisieren" at its defaults on a washed-out gradient with a warm cast.
TEST(Balance, NormaliseLevelsAWashedOutWarmGradient)
{
    const int w = 800, h = 30;
    const Image source = gradient(w, h, 0.25f, 0.73f, 0.1f, -0.1f);
    const Image out = runNamed(kBalanceShadowLight, 4, *balance(0.5f, 0.5f), source, w, h).image;
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_GE(out[3 * ((size_t)y * w + x) + c], out[3 * ((size_t)y * w + x - 1) + c]) << x << " " << c;
    // Both pointers take the last pixel of the first row, the brightest column, where the source
    // averages about 0.73.
    const uint16_t* before = &source[3 * (w - 1)];
    const uint16_t* after = &out[3 * (w - 1)];
    EXPECT_GE(mean(after) - mean(before), 0.10f);
    // Red minus blue measures the warm cast, about 0.2 * 65535 = 13107 before the run. At least
    // half must go, but the sign may not flip into a cool cast.
    const int excessBefore = (int)before[0] - (int)before[2];
    const int excessAfter = (int)after[0] - (int)after[2];
    EXPECT_LE(2 * excessAfter, excessBefore);
    EXPECT_GE(excessAfter, 0);
}

// The masked pass applies the same stretch, unclamped before the blend.
TEST(Balance, MaskedPassAtFullWeightMatchesThePlainPass)
{
    const Image source = gradient(800, 30, 0.25f, 0.73f, 0.1f, -0.1f);
    for (bool perChannel : {false, true}) {
        const char* name = perChannel ? kBalanceRGB : kBalanceShadowLight;
        auto params = perChannel ? balanceRGB(0.5f, 0.5f) : balance(0.5f, 0.5f);
        const Image plain = runNamed(name, 4, *params, source, 800, 30).image;
        // Lighten (max) of source and stretch: the stretch where it is brighter.
        params->p[perChannel ? 6 : 2][0] = 1.0f;
        // The plain picture had to be taken before the method was set, since both runs share this
        // block. Opacity stays at 100, so the larger value comes through at full weight.
        const Image masked = runNamed(name, 4, *params, source, 800, 30).image;
        for (size_t i = 0; i < source.size(); ++i)
            ASSERT_NEAR(masked[i], std::max(plain[i], source[i]), 1) << name << " " << i;
    }
}
