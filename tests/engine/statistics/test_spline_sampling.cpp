/*
 * Checks the spline sampler against curves with known values: straight lines, a natural cubic with
 * a closed form, and one that dips below zero. A call with count n writes n + 1 evenly spaced
 * samples, both ends included. It returns false, without writing, when the number of knots is
 * outside the accepted range.
 */
#include "engine/spline_sampling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(SplineSampling, TwoKnotsGiveTheStraightLine)
{
    const float x[] = {0.0f, 1.0f}, y[] = {0.0f, 1.0f};
    std::vector<float> out(11, -1.0f);
    ASSERT_TRUE(MP_CalcSplineSamples(0.0f, 1.0f, 10, out.data(), 2, x, y));
    for (int s = 0; s <= 10; ++s)
        EXPECT_NEAR(out[s], s / 10.0f, 1e-6f) << s;
}

TEST(SplineSampling, KnotsOnALineGiveTheIdentityTable)
{
    const float x[] = {0.0f, 0.2f, 0.45f, 0.7f, 1.0f};
    // One element more than the 65536 samples written; the last keeps its marker and reveals a
    // write past the end.
    std::vector<float> out(65537, -5.0f);
    ASSERT_TRUE(MP_CalcSplineSamples(0.0f, 1.0f, 65535, out.data(), 5, x, x));
    for (int i = 0; i < 65536; i += 7)
        ASSERT_NEAR(out[i], i / 65535.0f, 2e-5f) << i;
    EXPECT_NEAR(out[65535], 1.0f, 2e-5f);
    EXPECT_EQ(out[65536], -5.0f);  // exactly count + 1 samples
}

TEST(SplineSampling, NaturalCubicThroughAPeak)
{
    // Natural spline through (0, 0), (0.5, 1), (1, 0): on [0, 0.5] it is
    // 3t - 4t^3, so 0.6875 at 0.25; it returns to 0 at 1.
    const float x[] = {0.0f, 0.5f, 1.0f}, y[] = {0.0f, 1.0f, 0.0f};
    std::vector<float> out(5);
    ASSERT_TRUE(MP_CalcSplineSamples(0.0f, 1.0f, 4, out.data(), 3, x, y));
    EXPECT_NEAR(out[1], 0.6875f, 1e-5f);
    EXPECT_NEAR(out[2], 1.0f, 1e-6f);
    EXPECT_NEAR(out[3], 0.6875f, 1e-5f);
    EXPECT_NEAR(out[4], 0.0f, 1e-5f);
}

TEST(SplineSampling, ValuesBelowZeroAreWrittenAsZero)
{
    const float x[] = {0.0f, 0.3f, 0.6f, 1.0f}, y[] = {0.2f, -0.5f, -0.4f, 1.0f};
    std::vector<float> out(257);
    ASSERT_TRUE(MP_CalcSplineSamples(0.0f, 1.0f, 256, out.data(), 4, x, y));
    EXPECT_EQ(*std::min_element(out.begin(), out.end()), 0.0f);
    // Index 77 of 256 lies at 0.3008, next to the knot with value -0.5, so the unclamped curve is
    // clearly negative there.
    EXPECT_EQ(out[77], 0.0f);  // x = 0.3
}

TEST(SplineSampling, RejectsKnotCountsItCannotHold)
{
    // One knot more than the limit: 502 are accepted and 503 refused. Fewer than two are refused
    // as well, since they define no segment.
    std::vector<float> knots(503);
    for (int i = 0; i < 503; ++i)
        knots[i] = i / 502.0f;
    std::vector<float> out(17, -3.0f);
    EXPECT_FALSE(MP_CalcSplineSamples(0.0f, 1.0f, 16, out.data(), 1, knots.data(), knots.data()));
    EXPECT_FALSE(MP_CalcSplineSamples(0.0f, 1.0f, 16, out.data(), 503, knots.data(), knots.data()));
    EXPECT_FALSE(MP_CalcSplineSamples(0.0f, 1.0f, 16, out.data(), 0, nullptr, nullptr));
    // The marker is still there, so the rejected calls left the output alone.
    EXPECT_EQ(out[0], -3.0f);
    EXPECT_TRUE(MP_CalcSplineSamples(0.0f, 1.0f, 16, out.data(), 502, knots.data(), knots.data()));
    EXPECT_NEAR(out[8], 0.5f, 1e-4f);
}

}  // namespace
