/*
 * Checks the luminance averages, the luminance extremes and the white-value functions on images
 * whose results can be worked out independently. Images are interleaved RGB with 16 bits per
 * channel, and results are scaled so that 65535 becomes 1. The MP_MT_ functions get the same data
 * as their single-threaded counterparts, and the two results are compared exactly or within a
 * small tolerance. The thread count and the cancel request are engine-wide state, so the test that
 * varies them pairs each MP_Init with MP_Release and clears the request before it goes on.
 */
#include "tests/engine/statistics/statistics_fixtures.h"

#include "engine/pixel_math.h"
#include "engine/statistics/luminance_stats.h"
#include "engine/statistics/white_value.h"

#include <cmath>

using namespace stats_test;

namespace {

class LuminanceStats : public EngineTest {};

TEST_F(LuminanceStats, SampledAverageDividesByTheQuarteredSides)
{
    // 6 x 6 white: 4 samples of about 0.996 over (6 >> 2) x (6 >> 2) = 1, clamped.
    std::vector<uint16_t> white = flatImage(6, 6, 65535, 65535, 65535);
    // The expected 1.0f is exact because of the clamp: the unclamped quotient would be about 3.98.
    EXPECT_EQ(MP_UI_GetAverageLuminance(6, 6, white.data()), 1.0f);

    // 10 x 10 grey 16384: 9 samples of (16384 x 255) >> 8 / 65536 over 2 x 2.
    std::vector<uint16_t> grey = flatImage(10, 10, 16384, 16384, 16384);
    // (16384 x 255) >> 8 is 16320, so the result is about 0.56. Dividing by the 9 samples taken
    // instead of by 2 x 2 would give about 0.25.
    EXPECT_NEAR(MP_UI_GetAverageLuminance(10, 10, grey.data()), 9.0f * 16320.0f / 65536.0f / 4.0f, 1e-6f);
}

TEST_F(LuminanceStats, AveragesOfNullAndTinyImagesAreZero)
{
    // 8 x 3 and 3 x 8 both hold 24 pixels, so one buffer serves both shapes. A side of 3 quarters
    // to 3 >> 2 = 0, which would make the divisor zero; the expected answer is 0 even though the
    // image is white.
    std::vector<uint16_t> white = flatImage(8, 3, 65535, 65535, 65535);
    EXPECT_EQ(MP_UI_GetAverageLuminance(8, 3, white.data()), 0.0f);
    EXPECT_EQ(MP_UI_GetAverageLuminance(3, 8, white.data()), 0.0f);
    EXPECT_EQ(MP_UI_GetAverageLuminance(8, 8, nullptr), 0.0f);
    EXPECT_EQ(MP_CalcAverageLuminance(8, 8, nullptr), 0.0f);
    EXPECT_EQ(MP_MT_CalcAverageLuminance(8, 8, nullptr), 0.0f);
}

// The banded estimate adds the same row sums in the same order: the same
// float on every thread count, and under a cancel request too.
TEST(LuminanceStatsThreads, BandedSampledAverageIsTheSameFloat)
{
    // Neither side is a multiple of 4, so the sampling grid does not end flush with the right or
    // bottom edge.
    const int w = 1023, h = 777;
    std::vector<uint16_t> image((size_t)w * h * 3);
    uint32_t seed = 11;
    for (uint16_t& v : image) {
        // A linear congruential generator with a fixed seed: unsigned overflow wraps by
        // definition, so the picture is the same on each run. The upper 16 bits become the channel
        // value.
        seed = seed * 1664525u + 1013904223u;
        v = (uint16_t)(seed >> 16);
    }
    for (int threads : {1, 3, 8}) {
        MP_Init("", threads, 1920, 1080);
        const float expected = MP_UI_GetAverageLuminance((float)w, (float)h, image.data());
        // Without this check two averages of zero would also count as equal.
        EXPECT_GT(expected, 0.0f);
        EXPECT_EQ(MP_MT_UI_GetAverageLuminance((float)w, (float)h, image.data()), expected) << threads;
        // The request is still pending during the next call, which must nevertheless return the
        // full average. It is cleared afterwards so that the remaining calls run without it.
        MP_UI_SetCancelRequest(1);
        EXPECT_EQ(MP_MT_UI_GetAverageLuminance((float)w, (float)h, image.data()), expected) << threads;
        MP_UI_SetCancelRequest(0);
        EXPECT_EQ(MP_MT_UI_GetAverageLuminance(3, 8, image.data()), 0.0f);
        EXPECT_EQ(MP_MT_UI_GetAverageLuminance(8, 8, nullptr), 0.0f);
        MP_Release();
    }
}

TEST_F(LuminanceStats, ExactAverageAgreesOnBothPathsAndThreads)
{
    // Half black, half white rows: the mean is 0.5 whichever summation runs.
    for (int w : {29999, 30000}) {
        // The widths give 119996 and 120000 pixels, so the two rounds lie just either side of
        // 120000.
        std::vector<uint16_t> image = flatImage(w, 4, 0, 0, 0);
        // The offset skips two rows of w pixels with three channels each, so rows 2 and 3 become
        // white and rows 0 and 1 stay black.
        std::fill(image.begin() + (size_t)w * 2 * 3, image.end(), 65535);
        EXPECT_NEAR(MP_CalcAverageLuminance((float)w, 4, image.data()), 0.5f, 1e-5f) << w;
        EXPECT_NEAR(MP_MT_CalcAverageLuminance((float)w, 4, image.data()), 0.5f, 1e-5f) << w;
    }

    std::vector<uint16_t> image = numberedImage(97, 53);
    const float single = MP_CalcAverageLuminance(97, 53, image.data());
    EXPECT_NEAR(MP_MT_CalcAverageLuminance(97, 53, image.data()), single, 1e-6f);
    float r, g, b;
    // The reference uses the engine's own weights but sums in double, so it checks the summation
    // and the scaling rather than the choice of weights.
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    double expected = 0;
    for (size_t i = 0; i < image.size(); i += 3)
        expected += image[i] * (double)r + image[i + 1] * (double)g + image[i + 2] * (double)b;
    // Dividing by 65535 brings the sum to the 0 to 1 range, and 97 x 53 = 5141 is the full pixel
    // count: this average skips no pixels, unlike the sampled one.
    EXPECT_NEAR(single, expected / 65535.0 / (97.0 * 53.0), 1e-5);
}

TEST_F(LuminanceStats, MinMaxFindsTheExtremesInEveryBand)
{
    // Over a million pixels, so the threaded variant splits; extremes in different bands.
    const int w = 1000, h = 1001;
    std::vector<uint16_t> image = flatImage(w, h, 20000, 30000, 40000);
    uint16_t* dark = pixel(image, w, 3, 10);
    dark[0] = dark[1] = dark[2] = 0;
    // This is the last pixel of the last row, so a scan that stops one column or one row short
    // misses the maximum.
    uint16_t* bright = pixel(image, w, 999, 1000);
    bright[0] = bright[1] = bright[2] = 65535;

    float mn = -1, mx = -1;
    MP_GetMinMaxLuminance(w, h, image.data(), &mn, &mx);
    EXPECT_EQ(mn, 0.0f);
    EXPECT_NEAR(mx, 1.0f, 2e-4f);  // the 14-bit weights are truncated
    float mtMin = -1, mtMax = -1;
    MP_MT_GetMinMaxLuminance(w, h, image.data(), &mtMin, &mtMax);
    // Equality is exact here: merging the bands' extremes must not add any rounding of its own.
    EXPECT_EQ(mtMin, mn);
    EXPECT_EQ(mtMax, mx);
}

TEST_F(LuminanceStats, MinMaxWithoutPixels)
{
    // 1073725440 is 65535 x 16384, white times one in 14-bit weights. The numerator is the largest
    // 32-bit int, the value a minimum search keeps when no pixel lowers it. The quotient is about
    // 2.00003, above any real luminance, so a caller can tell that there was no minimum.
    const float noMinimum = 2147483647.0f / 1073725440.0f;
    // Both functions have the same signature, so the braces form one list of function pointers and
    // both variants must pass identical checks.
    for (auto fn : {MP_GetMinMaxLuminance, MP_MT_GetMinMaxLuminance}) {
        float mn = -1, mx = -1;
        fn(10, 10, nullptr, &mn, &mx);
        EXPECT_EQ(mn, noMinimum);
        EXPECT_EQ(mx, 0.0f);
        std::vector<uint16_t> image = flatImage(10, 1, 1, 1, 1);
        fn(10, 0, image.data(), &mn, &mx);
        EXPECT_EQ(mn, noMinimum);
        fn(10, 1, image.data(), nullptr, nullptr);  // null outputs are skipped
    }
}

TEST(ColorTemperature, GainsOfTheFittedCurves)
{
    // The expected gains are curve values divided by 255 and then squared. For green at 1000 K,
    // ln(1000) x 100.04 - 623.6 is about 67.45; over 255 that is 0.2645, and squared 0.06997.
    struct Case {
        float kelvin, r, g, b;
    } cases[] = {
        {1000.0f, 1.0f, 0.06997f, 0.0f},
        {10000.0f, (204.1f / 255) * (204.1f / 255), (219.2f / 255) * (219.2f / 255), 1.0f},
        {1700.0f, 1.0f, std::pow((std::log(1700.0f) * 100.04f - 623.6f) / 255, 2.0f), 0.0f},
        // Below 800 K the red curve lies below 0.
        {700.0f, 0.0f, std::pow((std::log(700.0f) * 100.04f - 623.6f) / 255, 2.0f), 0.0f},
    };
    for (const Case& c : cases) {
        float r = -1, g = -1, b = -1;
        MP_CalcColorTemperatureRGB(c.kelvin, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 2e-4f) << c.kelvin;
        EXPECT_NEAR(g, c.g, 2e-4f) << c.kelvin;
        EXPECT_NEAR(b, c.b, 2e-4f) << c.kelvin;
    }

    float r, g, b;
    MP_CalcColorTemperatureRGB(6500.0f, &r, &g, &b);
    // Around 6500 K the light is nearly neutral, so all three gains must lie close to 1.
    EXPECT_GT(std::min({r, g, b}), 0.97f);

    MP_CalcColorTemperatureRGB(-5.0f, &r, &g, &b);  // no NaN from a negative temperature
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(g, 0.0f);
    EXPECT_EQ(b, 0.0f);
}

TEST(WhiteValue, PictureWhiteSkipsTheLastFourColumns)
{
    // 9 wide: samples at x = 0 and 4; column 8 is never read.
    const int w = 9, h = 6;
    std::vector<uint16_t> image = flatImage(w, h, 32768, 16384, 65535);
    // Column 8 is a multiple of 4 but black. If it were sampled, red would average two values of
    // 32768 and one 0, about 21845, and the check would fail.
    for (int y = 0; y < h; ++y) {
        uint16_t* p = pixel(image, w, 8, y);
        p[0] = p[1] = p[2] = 0;
    }
    float r, g, b;
    MP_GetWhiteValueFromPicture(w, h, image.data(), &r, &g, &b);
    EXPECT_NEAR(r, 32768.0f / 65535.0f, 1e-6f);
    EXPECT_NEAR(g, 16384.0f / 65535.0f, 1e-6f);
    EXPECT_NEAR(b, 1.0f, 1e-6f);

    // The engine entry squares the measured white and returns the blue value.
    float sr, sg, sb;
    // A temperature of -1 selects the measurement from the picture. EXPECT_EQ takes sb by
    // reference and compares after both arguments are evaluated, so it sees the value this call
    // has just written.
    EXPECT_EQ(MP_GetWhiteValue(-1.0f, w, h, image.data(), &sr, &sg, &sb), sb);
    EXPECT_FLOAT_EQ(sr, r * r);
    EXPECT_FLOAT_EQ(sg, g * g);
    EXPECT_FLOAT_EQ(sb, b * b);

    // With a temperature it gives the colour-temperature gains unchanged.
    float tr, tg, tb;
    MP_CalcColorTemperatureRGB(3200.0f, &tr, &tg, &tb);
    MP_GetWhiteValue(3200.0f, w, h, image.data(), &sr, &sg, &sb);
    EXPECT_EQ(sr, tr);
    EXPECT_EQ(sg, tg);
    EXPECT_EQ(sb, tb);
}

TEST(WhiteValue, PictureWithoutSamplesIsNeutral)
{
    // With a width of 4 no column is left once the last four are skipped. The outputs start at 0,
    // so the neutral 1 must really be written.
    std::vector<uint16_t> image = flatImage(4, 8, 100, 200, 300);
    float r = 0, g = 0, b = 0;
    MP_GetWhiteValueFromPicture(4, 8, image.data(), &r, &g, &b);
    EXPECT_EQ(r, 1.0f);
    EXPECT_EQ(g, 1.0f);
    EXPECT_EQ(b, 1.0f);
    MP_GetWhiteValueFromPicture(16, 16, nullptr, &r, &g, &b);
    EXPECT_EQ(r, 1.0f);
}

}  // namespace
