/*
 * Checks a six-knot cubic spline through its four entry points: evaluating one position, filling a
 * float table, filling a 16-bit table, and writing coefficients into a parameter block. The forms
 * are compared with one another, so a change to one must keep the others in step. The positions
 * passed for the first and last knot have no effect: the curve is built with -0.01 and 1.01
 * instead. Limiting to [0, 1] is a choice for single evaluation and is always part of the tables.
 */
#include "engine/filters/spline_curve.h"
#include "engine/params.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Knots of a rising S-curve.
struct Knots {
    // Elements 0 and 5 are handed on, but the engine puts its own end positions in their place.
    float x[6];
    float y[6];
};

const Knots kCurve = {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.1f, 0.15f, 0.35f, 0.7f, 0.85f, 0.95f}};

// A non-zero clamp limits the result to [0, 1]; zero returns the cubic as computed.
float eval(const Knots& k, float x, int clamp)
{
    return MP_evalSpline(x, k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1], k.y[2], k.y[3], k.y[4],
                         k.y[5], clamp);
}

std::vector<float> floatTable(const Knots& k)
{
    // The clamped curve cannot give -1, so an entry the fill skips would stay visible.
    std::vector<float> t(65536, -1.0f);
    MP_splineToFloatLUT(0, 65536, t.data(), k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1], k.y[2],
                        k.y[3], k.y[4], k.y[5]);
    return t;
}

}  // namespace

TEST(SplineCurve, EqualValuesComeBackUnclampedAndKnotsAreHit)
{
    Knots flat = kCurve;
    for (float& y : flat.y)
        y = 1.7f;
    EXPECT_EQ(eval(flat, 0.3f, 1), 1.7f);
    // Five equal and one different: evaluated and clamped.
    flat.y[3] = 1.2f;
    // Position 0.6 is the knot with value 1.2, so it reads at most 1 with the clamp and 1.2
    // without.
    EXPECT_LE(eval(flat, 0.6f, 1), 1.0f);
    EXPECT_GT(eval(flat, 0.6f, 0), 1.0f);

    // A knot selects the interval that starts there, whose cubic starts at
    // its value; 1.01 and beyond are the flat tail.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(eval(kCurve, kCurve.x[k], 0), kCurve.y[k]) << k;
    EXPECT_EQ(eval(kCurve, 1.01f, 0), kCurve.y[5]);
    EXPECT_EQ(eval(kCurve, 7.0f, 0), kCurve.y[5]);
}

TEST(SplineCurve, TheEndPositionsAreFixed)
{
    Knots moved = kCurve;
    moved.x[0] = 0.13f;
    moved.x[5] = 0.5f;
    // The positions cover the part before the first knot, the first interval, the middle and the
    // last interval.
    for (const float x : {-0.5f, 0.0f, 0.05f, 0.37f, 0.99f})
        EXPECT_EQ(eval(moved, x, 0), eval(kCurve, x, 0)) << x;
    const auto a = floatTable(kCurve);
    const auto b = floatTable(moved);
    EXPECT_EQ(a, b);
    // The first knot sits at -0.01, so entry 0 of a rising curve lies above
    // y1; the last at 1.01, so entry 65535 lies below y6.
    EXPECT_GT(a[0], kCurve.y[0]);
    EXPECT_LT(a[65535], kCurve.y[5]);
}

TEST(SplineCurve, PointsOnALineGiveTheLine)
{
    // The end values are -0.01 and 1.01 because the ends sit at those positions; with 0 and 1 here
    // the six points would not lie on y = x.
    const Knots line = {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f}};
    for (const float x : {0.0f, 0.1f, 0.33f, 0.5f, 0.77f, 1.0f})
        EXPECT_NEAR(eval(line, x, 0), x, 2e-6f) << x;
    // On this line entry i should hold about i, since x = i / 65535 is scaled back by 65535.
    std::vector<unsigned short> table16(65536, 7);
    MP_splineToLUT(0, 65536, table16.data(), 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, -0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f);
    for (int i = 0; i < 65536; i += 97) {
        // Truncation: an entry may lie one below the exact value.
        EXPECT_GE(table16[i], i - 1) << i;
        EXPECT_LE(table16[i], i) << i;
    }
}

TEST(SplineCurve, TablesHoldTheClampedCurveAndOnlyTheirRange)
{
    // The values 1.0 and 0.0 lie on the limits, so a cubic that passes through them with any slope
    // leaves [0, 1] on one side.
    const Knots overshoot = {{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {0.0f, 0.9f, 1.0f, 0.05f, 0.0f, 1.0f}};
    const auto t = floatTable(overshoot);
    std::vector<unsigned short> t16(65536);
    MP_splineToLUT(0, 65536, t16.data(), 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0.0f, 0.9f, 1.0f, 0.05f, 0.0f, 1.0f);
    bool clampedHigh = false;
    bool clampedLow = false;
    for (int i = 0; i < 65536; ++i) {
        ASSERT_GE(t[i], 0.0f);
        ASSERT_LE(t[i], 1.0f);
        // The 16-bit entry truncates: 0.5 becomes 32767.5 and is stored as 32767.
        ASSERT_EQ(t16[i], (unsigned short)(int)(t[i] * 65535.0f)) << i;
        clampedHigh |= t[i] == 1.0f;
        clampedLow |= t[i] == 0.0f;
        const float x = (float)i * (1.0f / 65535.0f);
        if (i % 1000 == 0) {
            ASSERT_NEAR(t[i], eval(overshoot, x, 1), 1e-6f) << i;
        }
    }
    EXPECT_TRUE(clampedHigh);
    EXPECT_TRUE(clampedLow);

    // A band writes its own entries only.
    std::vector<float> band(65536, -1.0f);
    // The range is half open: entries 100 to 199 are written, 200 is not.
    MP_splineToFloatLUT(100, 200, band.data(), 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0.0f, 0.9f, 1.0f, 0.05f, 0.0f, 1.0f);
    EXPECT_EQ(band[99], -1.0f);
    // Exact equality shows that an entry depends on its index and not on where the band starts, so
    // a table can be filled in bands.
    EXPECT_EQ(band[100], t[100]);
    EXPECT_EQ(band[199], t[199]);
    EXPECT_EQ(band[200], -1.0f);
}

TEST(SplineCurve, CoefficientsFollowTheParameterLayout)
{
    MP_Params params;
    // A non-zero pattern makes stray writes visible and keeps the zero checks below from passing
    // on memory that was not written.
    std::memset(&params, 0xA5, sizeof params);
    MP_Params untouched = params;
    const Knots& k = kCurve;
    MP_calcSplineCoefficients(k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1], k.y[2], k.y[3], k.y[4],
                              k.y[5], &params);
    // Slots 1 to 6 hold the knots, with the fixed ends in 1 and 6; slot 0 lies before them.
    const float xp[7] = {-0.02f, -0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(params.xp[i], xp[i]) << i;
    EXPECT_EQ(params.a[0], 0.0f);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(params.a[i], k.y[i - 1]) << i;
    EXPECT_EQ(params.c[1], 0.0f);  // natural end
    for (float* row : {params.b, params.c, params.d}) {
        EXPECT_EQ(row[0], 0.0f);
        EXPECT_EQ(row[6], 0.0f);
    }
    // Evaluated from the coefficients as a kernel does, the curve is the same.
    for (const float x : {0.0f, 0.1f, 0.25f, 0.5f, 0.61f, 0.9f, 1.0f}) {
        // The last knot not above x selects the interval: 0.61 passes 0.2, 0.4 and 0.6, so i is 4
        // and t is about 0.01.
        int i = 1;
        for (int j = 2; j <= 6; ++j)
            if (x >= params.xp[j])
                i = j;
        const float t = x - params.xp[i];
        float v = i == 6 ? params.a[6] : ((params.d[i] * t + params.c[i]) * t + params.b[i]) * t + params.a[i];
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        EXPECT_NEAR(v, eval(k, x, 1), 1e-6f) << x;
    }
    // Nothing else of the block changed.
    std::memcpy(untouched.a, params.a, sizeof params.a);
    // Once the five written arrays are copied over, one comparison of the whole block covers the
    // remaining fields.
    std::memcpy(untouched.b, params.b, sizeof params.b);
    std::memcpy(untouched.c, params.c, sizeof params.c);
    std::memcpy(untouched.d, params.d, sizeof params.d);
    std::memcpy(untouched.xp, params.xp, sizeof params.xp);
    EXPECT_EQ(std::memcmp(&untouched, &params, sizeof params), 0);
}
