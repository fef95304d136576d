/*
 * Checks the engine's pixel arithmetic: luminance weights, the two 16-bit sorts, small float
 * helpers, vector normalising, the HSV and HSL conversions, and the skin, sky and grass weights.
 * Most expected values are worked out by hand, while the quick sort is compared with std::sort and
 * the colour models with their own inverse. Outputs are often preset to -1, a value no valid
 * result has there, so that an untouched output can be told from a written one. The luminance
 * weights are global state, unlike the other inputs, which are passed in.
 */
#include "engine/pixel_math.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

TEST(LuminanceWeights, SetterNormalisesAndGetterSkipsNullPointers)
{
    MP_UI_SetLuminanceWeights(1.0f, 1.0f, 2.0f);
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    // The weights are divided by their sum of 4, so 1, 1, 2 become 0.25, 0.25, 0.5.
    EXPECT_EQ(r, 0.25f);
    EXPECT_EQ(g, 0.25f);
    EXPECT_EQ(b, 0.5f);

    // A sum of 0 cannot be divided by, so the zeros are stored unchanged instead of turning into
    // NaN.
    MP_UI_SetLuminanceWeights(0.0f, 0.0f, 0.0f);
    MP_UI_GetLuminanceWeights(&r, nullptr, &b);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(b, 0.0f);

    // A non-positive sum stores the weights as given.
    MP_UI_SetLuminanceWeights(-1.0f, 0.5f, 0.25f);
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_EQ(r, -1.0f);
    EXPECT_EQ(g, 0.5f);

    // Engine start restores the exact start weights.
    MP_InitSettings(2, 1920, 1080);
    // Green carries the extra 0.0001 so that the three start weights add up to 1. This also leaves
    // the global weights at their defaults for later tests.
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_EQ(r, 0.3333f);
    EXPECT_EQ(g, 0.3334f);
    EXPECT_EQ(b, 0.3333f);
}

TEST(LuminanceWeights, Presets)
{
    struct Case {
        int preset;
        float r, g, b;
    };
    // Preset 1 differs from the start weights: its green is 0.3333, not 0.3334.
    for (const Case& c : {Case{1, 0.3333f, 0.3333f, 0.3333f}, Case{2, 0.2125f, 0.7154f, 0.0721f},
                          Case{3, 0.299f, 0.587f, 0.114f}}) {
        float r = -1, g = -1, b = -1;
        MP_GetLuminancePreset(c.preset, &r, &g, &b);
        EXPECT_EQ(r, c.r) << c.preset;
        EXPECT_EQ(g, c.g) << c.preset;
        EXPECT_EQ(b, c.b) << c.preset;
    }
    // An unknown preset must leave the outputs as they were, so the -1 has to survive.
    for (int preset : {0, 4, -1}) {
        float r = -1, g = -1, b = -1;
        MP_GetLuminancePreset(preset, &r, &g, &b);
        EXPECT_EQ(r, -1.0f);
        EXPECT_EQ(g, -1.0f);
        EXPECT_EQ(b, -1.0f);
    }
    float g = -1;
    MP_GetLuminancePreset(2, nullptr, &g, nullptr);
    EXPECT_EQ(g, 0.7154f);
}

TEST(Sorting, QuickSortHandlesEdgeShapes)
{
    std::vector<uint16_t> equal(17, 500);
    MP_QuickSortU16(equal.data(), 0, 16);
    EXPECT_EQ(equal, std::vector<uint16_t>(17, 500));

    std::vector<uint16_t> reverse(16);
    for (int i = 0; i < 16; ++i)
        reverse[i] = (uint16_t)(16 - i);
    // Both bounds are inclusive: 0 and 15 cover the 16 values.
    MP_QuickSortU16(reverse.data(), 0, 15);
    EXPECT_TRUE(std::is_sorted(reverse.begin(), reverse.end()));

    uint16_t one[3] = {9, 5, 1};
    // Equal bounds describe a single element, which leaves nothing to sort; the neighbours 9 and 1
    // would reveal a wider range.
    MP_QuickSortU16(one, 1, 1);
    EXPECT_EQ(one[0], 9);
    EXPECT_EQ(one[1], 5);
    EXPECT_EQ(one[2], 1);
}

TEST(Sorting, QuickSortMatchesReferenceOnRandomRanges)
{
    std::mt19937 rng(1234);
    for (int n : {2, 15, 16, 17, 18, 33, 100, 1000, 4097}) {
        for (int range : {3, 65536}) {  // many duplicates, then few
            std::vector<uint16_t> v(n + 4);
            for (auto& x : v)
                x = (uint16_t)(rng() % range);
            if (range == 65536) {
                // Random values may miss the extremes, so both are planted at the start of the
                // sorted range. Indices 2 and 3 lie inside it even for n = 2.
                v[2] = 0;
                v[3] = 65535;
            }
            std::vector<uint16_t> expected = v;
            // The vector holds n + 4 values, of which indices 2 to n + 1 are sorted. The guards
            // keep their random values in both copies, so comparing whole vectors also catches a
            // write outside the range.
            std::sort(expected.begin() + 2, expected.end() - 2);
            MP_QuickSortU16(v.data(), 2, n + 1);  // leaves two guards on each side
            EXPECT_EQ(v, expected) << n << " values below " << range;
        }
    }
}

TEST(Sorting, InsertionSortStaysInsideItsRange)
{
    uint16_t v[7] = {900, 800, 30, 10, 20, 5, 1};
    // The end index is exclusive here, whereas MP_QuickSortU16 takes an inclusive one; mixing them
    // up drops or adds an element.
    MP_InsertionSortU16(v, 2, 5);  // sorts indices 2..4 only
    const uint16_t expected[7] = {900, 800, 10, 20, 30, 5, 1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(v[i], expected[i]) << i;
}

TEST(FloatUtilities, TieAndNaNRules)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first argument wins ties and a NaN comparison picks the second.
    EXPECT_EQ(MP_MinFloat(nan, 1.0f), 1.0f);
    // The minimum is not symmetric for NaN: with NaN second the result is NaN, with NaN first it
    // is the number.
    EXPECT_TRUE(std::isnan(MP_MinFloat(1.0f, nan)));
    EXPECT_EQ(MP_MaxFloat(nan, 1.0f), 1.0f);
    // -0.0 and 0.0 compare equal, so EXPECT_EQ could not show which argument was returned; the
    // sign bit can.
    EXPECT_TRUE(std::signbit(MP_MinFloat(-0.0f, 0.0f)));
    EXPECT_FALSE(std::signbit(MP_MaxFloat(0.0f, -0.0f)));

    EXPECT_EQ(MP_SignFloat(0.0f), 0.0f);
    EXPECT_EQ(MP_SignFloat(-0.0f), 0.0f);
    EXPECT_EQ(MP_SignFloat(2.5f), 1.0f);
    EXPECT_EQ(MP_SignFloat(-1e-30f), -1.0f);
    // NaN is neither equal to nor above zero and comes out as -1, so a caller cannot recognise it
    // from the sign.
    EXPECT_EQ(MP_SignFloat(nan), -1.0f);

    EXPECT_EQ(MP_ClampFloat(-1.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(MP_ClampFloat(2.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(MP_ClampFloat(0.5f, 0.0f, 1.0f), 0.5f);
    EXPECT_EQ(MP_ClampInt(-5, 0, 255), 0);
    EXPECT_EQ(MP_ClampInt(300, 0, 255), 255);
    EXPECT_EQ(MP_MinInt(-3, 2), -3);
    EXPECT_EQ(MP_MaxInt(-3, 2), 2);
    EXPECT_NEAR(MP_LogBase(100.0f, 10.0f), 2.0f, 1e-6f);
    EXPECT_NEAR(MP_Log2Float(8.0f), 3.0f, 1e-6f);
}

TEST(Vectors, Normalize)
{
    float3 v{3.0f, 4.0f, 0.0f};
    float3 out{};
    // The input is normalised in place as well as copied to the output, so the caller loses the
    // original vector. Here the length is 5, giving 0.6 and 0.8.
    EXPECT_EQ(MP_NormalizeVector3(&out, &v), &out);
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.y, 0.8f);
    EXPECT_EQ(out.x, v.x);
    EXPECT_EQ(out.y, v.y);
    EXPECT_EQ(out.z, 0.0f);

    float3 zero{0.0f, 0.0f, 0.0f};
    MP_NormalizeVector3(&out, &zero);
    // A zero vector has no direction, so both input and output receive 0.57735 per component,
    // about 1 / sqrt(3), which is again of unit length.
    EXPECT_EQ(zero.x, 0.57735f);
    EXPECT_EQ(out.x, 0.57735f);
    EXPECT_EQ(out.y, 0.57735f);
    EXPECT_EQ(out.z, 0.57735f);
}

TEST(ColourModels, RGBtoHSVOfKnownColours)
{
    struct Case {
        float r, g, b, h, s, v;
    };
    // Hue runs over 0 to 1 instead of degrees, so yellow at 60 degrees is 1/6. In the last case
    // the maximum is 0.5 and the minimum 0.25, giving s = 0.25 / 0.5 = 0.5; greys have no hue and
    // get 0.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},        {1, 0, 0, 0, 1, 1},        {0, 1, 0, 1.0f / 3, 1, 1},
        {0, 0, 1, 2.0f / 3, 1, 1}, {1, 1, 0, 1.0f / 6, 1, 1}, {1, 0, 1, 5.0f / 6, 1, 1},
        {0.5f, 0.5f, 0.5f, 0, 0, 0.5f}, {0.5f, 0.25f, 0.25f, 0, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        float h = -1, s = -1, v = -1;
        MP_RGBtoHSV(c.r, c.g, c.b, &h, &s, &v);
        EXPECT_NEAR(h, c.h, 1e-6f) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(s, c.s, 1e-6f) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(v, c.v) << c.r << "," << c.g << "," << c.b;
    }
}

TEST(ColourModels, HSVtoRGBGreyAndOutOfRangeHue)
{
    float r = -1, g = -1, b = -1;
    MP_HSVtoRGB(0.7f, 0.0f, 0.4f, &r, &g, &b);
    EXPECT_EQ(r, 0.4f);
    EXPECT_EQ(g, 0.4f);
    EXPECT_EQ(b, 0.4f);
    // Hue is valid from 0 up to but excluding 1. Outside that, and for NaN, nothing is written, so
    // a caller must preset its outputs or wrap the hue first.
    for (float h : {1.0f, -0.1f, std::numeric_limits<float>::quiet_NaN()}) {
        r = g = b = -1;
        MP_HSVtoRGB(h, 1.0f, 1.0f, &r, &g, &b);
        EXPECT_EQ(r, -1.0f) << h;
        EXPECT_EQ(g, -1.0f) << h;
        EXPECT_EQ(b, -1.0f) << h;
    }
}

TEST(ColourModels, RoundTripsThroughHSVAndHSL)
{
    std::mt19937 rng(77);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < 2000; ++i) {
        const float r = unit(rng), g = unit(rng), b = unit(rng);
        float h, s, v, r2 = -1, g2 = -1, b2 = -1;
        MP_RGBtoHSV(r, g, b, &h, &s, &v);
        if (h < 1.0f) {  // h = 1 writes nothing by design
            MP_HSVtoRGB(h, s, v, &r2, &g2, &b2);
            ASSERT_NEAR(r2, r, 1e-5f);
            ASSERT_NEAR(g2, g, 1e-5f);
            ASSERT_NEAR(b2, b, 1e-5f);
        }
        float l;
        MP_RGBtoHSL(r, g, b, &h, &s, &l);
        // HSL accepts a hue of exactly 1, so this half of the round trip needs no guard like the
        // one for HSV.
        ASSERT_GE(h, 0.0f);
        ASSERT_LE(h, 1.0f);
        MP_HSLtoRGB(h, s, l, &r2, &g2, &b2);
        ASSERT_NEAR(r2, r, 1e-5f);
        ASSERT_NEAR(g2, g, 1e-5f);
        ASSERT_NEAR(b2, b, 1e-5f);
    }
}

TEST(ColourModels, HSLOfKnownColours)
{
    float h = -1, s = -1, l = -1;
    MP_RGBtoHSL(0.3f, 0.3f, 0.3f, &h, &s, &l);
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(l, 0.3f);

    MP_RGBtoHSL(0.2f, 0.4f, 0.6f, &h, &s, &l);  // blue maximum, l <= 0.5
    // Maximum 0.6 and minimum 0.2 differ by 0.4 and add up to 0.8: l = 0.8 / 2, s = 0.4 / 0.8, and
    // h = (4 + (0.2 - 0.4) / 0.4) / 6.
    EXPECT_NEAR(h, 3.5f / 6.0f, 1e-6f);
    EXPECT_NEAR(s, 0.5f, 1e-6f);
    EXPECT_NEAR(l, 0.4f, 1e-6f);

    MP_RGBtoHSL(1.0f, 0.6f, 0.8f, &h, &s, &l);  // red maximum with g < b wraps up by 6, l > 0.5
    EXPECT_NEAR(h, (-0.5f + 6.0f) / 6.0f, 1e-6f);
    // Above l = 0.5 the divisor becomes 2 minus the sum of maximum and minimum: 0.4 / (2 - 1.6) =
    // 1.
    EXPECT_NEAR(s, 1.0f, 1e-6f);
    EXPECT_NEAR(l, 0.8f, 1e-6f);

    float r = -1, g = -1, b = -1;
    MP_HSLtoRGB(0.3f, 0.0f, 0.25f, &r, &g, &b);
    EXPECT_EQ(r, 0.25f);
    EXPECT_EQ(g, 0.25f);
    EXPECT_EQ(b, 0.25f);

    // hue2rgb wraps t into [0, 1] and walks its four pieces.
    EXPECT_EQ(MP_hue2rgb(0.0f, 1.0f, -0.1f), 0.0f);  // 0.9: last piece
    EXPECT_EQ(MP_hue2rgb(0.0f, 1.0f, 1.2f), 1.0f);   // 0.2: plateau
    // Below 1/6 the value rises as 6t, giving 0.6; between 1/2 and 2/3 it falls as 6 (2/3 - t),
    // giving 0.4 for t = 0.6.
    EXPECT_NEAR(MP_hue2rgb(0.0f, 1.0f, 0.1f), 0.6f, 1e-6f);
    EXPECT_NEAR(MP_hue2rgb(0.0f, 1.0f, 0.6f), 0.4f, 1e-6f);
}

TEST(MembershipWeights, CentresWindowsAndCutOffs)
{
    EXPECT_NEAR(MP_CalcSkinWeight(0.083f, 0.35f, 0.6f, 0.0f), 1.0f, 1e-5f);
    EXPECT_EQ(MP_CalcSkinWeight(0.5f, 0.35f, 0.6f, 0.0f), 0.0f);
    // The hue shift wraps: 0.99 + 0.03 lands at 0.02, inside the widest window only.
    EXPECT_GT(MP_CalcSkinWeight(0.99f, 0.35f, 0.6f, 1.0f), 0.0f);
    // Without the shift the same colour scores 0, so the fourth argument alone brought it into the
    // window.
    EXPECT_EQ(MP_CalcSkinWeight(0.99f, 0.35f, 0.6f, 0.0f), 0.0f);

    EXPECT_NEAR(MP_CalcSkyWeight(0.6f, 0.7f, 1.0f, 0.0f), 1.0f, 1e-5f);
    EXPECT_EQ(MP_CalcSkyWeight(0.6f, 0.7f, 0.09f, 0.5f), 0.0f);
    EXPECT_EQ(MP_CalcSkyWeight(0.7f, 0.7f, 1.0f, 0.0f), 0.0f);
    EXPECT_GT(MP_CalcSkyWeight(0.7f, 0.7f, 1.0f, 1.0f), 0.0f);
    // Dark blue falls off with the square below 0.45.
    EXPECT_LT(MP_CalcSkyWeight(0.6f, 0.7f, 0.3f, 0.0f), 0.3f * MP_CalcSkyWeight(0.6f, 0.7f, 0.6f, 0.0f));

    EXPECT_NEAR(MP_CalcGrassWeight(0.31f, 1.0f, 1.0f, 0.0f), 1.0f, 1e-5f);
    // Too little saturation or value is enough on its own to cut a perfect hue to exactly 0.
    EXPECT_EQ(MP_CalcGrassWeight(0.31f, 0.02f, 1.0f, 0.0f), 0.0f);
    EXPECT_EQ(MP_CalcGrassWeight(0.31f, 1.0f, 0.03f, 0.0f), 0.0f);
    EXPECT_EQ(MP_CalcGrassWeight(0.6f, 1.0f, 1.0f, 1.0f), 0.0f);
}

TEST(MembershipWeights, StayInUnitRangeOverTheWholeColourCube)
{
    float (*const weights[3])(float, float, float, float) = {MP_CalcSkinWeight, MP_CalcSkyWeight,
                                                             MP_CalcGrassWeight};
    for (int k = 0; k < 3; ++k)
        for (int hi = 0; hi <= 40; ++hi)
            for (int si = 0; si <= 20; ++si)
                for (int vi = 0; vi <= 20; ++vi)
                    for (float d : {0.0f, 0.3f, 1.0f}) {
                        // Dividing integer counters hits 0 and 1 exactly, where a float step would
                        // drift past the ends.
                        const float w = weights[k](hi / 40.0f, si / 20.0f, vi / 20.0f, d);
                        // A NaN weight fails both comparisons, so it is caught here too.
                        ASSERT_TRUE(w >= 0.0f && w <= 1.0f)
                            << k << ": " << hi / 40.0f << " " << si / 20.0f << " " << vi / 20.0f << " " << d
                            << " -> " << w;
                    }
}
