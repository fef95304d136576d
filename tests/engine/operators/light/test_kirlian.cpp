/*
 * Checks MP_calcPixelKirlian together with two helpers, MP_GlowMaxSteps and MP_GlowKernelRadius,
 * whose expected values are worked out by hand. The picture tests set p[3][0] to zero to take the
 * source out of the result, so that a lit pixel must come from a streak. Whoever changes
 * previewscalingfactor or unit_kernel_multiplier in a block calls fillGlowKernelShape on it before
 * the run, so that the kernel shape matches the new radius.
 */
#include "light_fixture.h"

#include "engine/operators/light/glow_field.h"

#include <cmath>

namespace {

// The catalogue defaults of "Kirlian Leuchten".
std::unique_ptr<MP_Params> kirlianDefaults()
{
    auto params = glowParams();
    params->p[0][0] = 0.40f;
    params->p[1][0] = 0.50f;
    params->p[2][0] = 0.35f;
    params->p[3][0] = 1.0f;
    params->p[4][0] = 1.0f;
    params->p[5][0] = 0.5f;
    params->p[6][0] = 0.0f;
    params->p[7][2] = params->p[7][3] = params->p[7][4] = 1.0f;
    params->p[8][1] = 100.0f;
    return params;
}

using KirlianTest = EffectEngineTest;

TEST_F(KirlianTest, EngineValuesAtTheDefaultsAndTheRadiusHeldToTheTables)
{
    const float w0 = 0.001f + 0.35f / std::sqrt(1.0f) * 2.0f * 0.006f;
    EXPECT_NEAR(w0, 0.0052f, 1e-7f);
    // The expected counts fit a weight that shrinks by the factor until it drops under 0.0001:
    // 0.0052 * 0.99607^1004 is about 0.0000999, while 1003 steps still leave 0.0001003. A start of
    // 0.00009 is already below, giving 0, and a factor of 1 never shrinks, so the limit of 5000
    // holds.
    EXPECT_EQ(MP_GlowMaxSteps(w0, 0.989f + 0.01f * std::sqrt(0.5f), 5000), 1004);
    EXPECT_EQ(MP_GlowMaxSteps(0.00009f, 0.99f, 5000), 0);
    EXPECT_EQ(MP_GlowMaxSteps(0.01f, 1.0f, 5000), 5000);

    struct Case {
        float ps, ukm;
        int radius;
    };
    // The radius is 25 * ps * ukm held to 1..500: 0.25 rises to 1, 750 drops to 500, and NaN ends
    // at 1.
    for (const Case& c : {Case{1.0f, 1.0f, 25}, Case{0.01f, 1.0f, 1}, Case{1.0f, 30.0f, 500}, Case{1.0f, NAN, 1}}) {
        auto params = glowParams();
        params->previewscalingfactor = c.ps;
        params->unit_kernel_multiplier = c.ukm;
        EXPECT_EQ(MP_GlowKernelRadius(params.get()), c.radius) << c.ps << " " << c.ukm;
    }
}

TEST_F(KirlianTest, FlatGreyCastsNoStreak)
{
    const Image grey = flatImage(64, 48, 30000);
    auto params = kirlianDefaults();
    EXPECT_LE(maxChannelDistance(runSucceeding("MP_calcPixelKirlian", 64, 48, grey, *params), grey), 1);
    // Without the source, exact black shows that not even a faint streak was cast.
    params->p[3][0] = 0.0f;
    EXPECT_EQ(runSucceeding("MP_calcPixelKirlian", 64, 48, grey, *params), flatImage(64, 48, 0));
}

TEST_F(KirlianTest, StreaksStayNearTheEdgesOfASquareInAWideMargin)
{
    const int side = 300, x0 = 140, size = 20;
    const Image square = squareImage(side, side, x0, x0, size, 65535);
    auto params = kirlianDefaults();
    params->p[3][0] = 0.0f;
    params->p[4][0] = 0.5f;
    const Image out = runSucceeding("MP_calcPixelKirlian", side, side, square, *params);
    int farLit = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // ox and oy are the distances to the square, zero within its span. Pixel (70, 70)
            // gives 70² + 70² = 9800 and is still near; (60, 70) gives 11300 and counts as far.
            const int ox = std::max({x0 - x, x - (x0 + size - 1), 0});
            const int oy = std::max({x0 - y, y - (x0 + size - 1), 0});
            if (ox * ox + oy * oy > 100 * 100 && pixelAt(out, side, x, y)[1] != 0)
                ++farLit;
        }
    EXPECT_EQ(farLit, 0);
    // Samples 142, 146, 150 and 154, leaving out the corners.
    for (int t = x0 + 2; t < x0 + size - 2; t += 4) {
        EXPECT_GT(pixelAt(out, side, t, x0)[1], 0) << "top edge " << t;
        EXPECT_GT(pixelAt(out, side, x0 + size - 1, t)[1], 0) << "right edge " << t;
    }
    // "Basis" dark: the streaks run out into the black, past the footprint.
    params->p[4][0] = 0.0f;
    const Image outward = runSucceeding("MP_calcPixelKirlian", side, side, square, *params);
    EXPECT_GT(pixelAt(outward, side, x0 + size / 2, x0 - 40)[1], 0);
    EXPECT_GT(pixelAt(outward, side, x0 + size + 40, x0 + size / 2)[1], 0);
}

// Long, curved streaks from every task cross each other: the fixed-point
// accumulator must give the same bytes whatever the order of the adds.
TEST(KirlianRuns, SameBytesOnEveryThreadCountInPlaceOrNot)
{
    auto params = kirlianDefaults();
    params->p[3][0] = 0.6f;
    params->p[4][0] = 0.2f;
    params->p[5][0] = 0.8f;
    params->p[6][0] = 0.5f;
    params->p[7][2] = 1.0f;
    params->p[7][3] = 0.3f;
    params->p[7][4] = 0.1f;
    expectSameOnEveryThreadCountInPlaceOrNot("MP_calcPixelKirlian", 96, 80, glowTestImage(96, 80), *params);
    setBlend(*params, 8, Blend::MethodAndSet, 3.0f);
    expectSameOnEveryThreadCountInPlaceOrNot("MP_calcPixelKirlian", 96, 80, glowTestImage(96, 80), *params);
}

TEST_F(KirlianTest, RadiusBeyondTheTablesAndAfterALargerRun)
{
    const Image picture = glowTestImage(40, 30);
    auto params = kirlianDefaults();
    params->previewscalingfactor = 0.96f;  // radius 24: the kernel shape reaches offset 25
    fillGlowKernelShape(params.get());
    // If the shape did not reach offset 25, the comparison below would not exercise the case, so
    // the test stops.
    ASSERT_EQ(params->lx[500], 25);
    const Image fresh = runSucceeding("MP_calcPixelKirlian", 40, 30, picture, *params);
    auto large = kirlianDefaults();
    large->unit_kernel_multiplier = 40.0f;  // asks for radius 1000
    fillGlowKernelShape(large.get());
    runSucceeding("MP_calcPixelKirlian", 40, 30, picture, *large);
    // The same block after a larger run must match the first result, so no kernel data from the
    // large radius may linger.
    EXPECT_EQ(runSucceeding("MP_calcPixelKirlian", 40, 30, picture, *params), fresh);
}

}  // namespace
