/*
 * Checks operations that work on a whole picture: mirroring and flipping in place, the average
 * border colour, fitting a size to a megapixel count, and the exposure significance. The flips and
 * the significance use 16-bit RGB data, while the border colour reads packed 32-bit pixels.
 * Expected values come from index arithmetic or small sample counts worked out by hand. The
 * significance also depends on how many tasks share the image, which the last test shows by
 * changing the thread count.
 */
#include "tests/engine/statistics/statistics_fixtures.h"

#include "engine/statistics/border_color.h"
#include "engine/statistics/exposure_significance.h"
#include "engine/statistics/image_flip.h"
#include "engine/statistics/megapixel_fit.h"

#include <cmath>

using namespace stats_test;

namespace {

class WholeImageOps : public EngineTest {};

TEST_F(WholeImageOps, MirrorKeepsTheMiddleColumnAndSwapsTheOthers)
{
    const int w = 5, h = 7;
    std::vector<uint16_t> image = numberedImage(w, h);
    const std::vector<uint16_t> original = image;
    ASSERT_TRUE(MP_MT_FlipHorizontal(image.data(), w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(image[((size_t)y * w + x) * 3 + c], original[((size_t)y * w + (w - 1 - x)) * 3 + c])
                    << "x " << x << " y " << y;
}

TEST_F(WholeImageOps, FlipKeepsTheMiddleRowAndSwapsTheOthers)
{
    const int w = 3, h = 5;
    std::vector<uint16_t> image = numberedImage(w, h);
    const std::vector<uint16_t> original = image;
    ASSERT_TRUE(MP_MT_FlipVertical(image.data(), w, h));
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w * 3; ++i)
            ASSERT_EQ(image[(size_t)y * w * 3 + i], original[(size_t)(h - 1 - y) * w * 3 + i]) << "row " << y;
}

TEST_F(WholeImageOps, FlipsOverMoreRowsThanBandsAreTheirOwnInverse)
{
    const int w = 101, h = 37;
    std::vector<uint16_t> image = numberedImage(w, h);
    const std::vector<uint16_t> original = image;
    MP_MT_FlipHorizontal(image.data(), w, h);
    MP_MT_FlipVertical(image.data(), w, h);
    // Proves that the flips changed something; otherwise two functions that do nothing would pass
    // the final comparison.
    EXPECT_NE(image, original);
    MP_MT_FlipVertical(image.data(), w, h);
    MP_MT_FlipHorizontal(image.data(), w, h);
    EXPECT_EQ(image, original);
}

TEST_F(WholeImageOps, CancelledFlipLeavesTheImageUntouched)
{
    std::vector<uint16_t> image = numberedImage(8, 8);
    const std::vector<uint16_t> original = image;
    MP_UI_SetCancelRequest(1);
    // Unlike the polar warp, a cancelled flip reports failure. The image must be wholly unchanged,
    // not flipped in part.
    EXPECT_FALSE(MP_MT_FlipHorizontal(image.data(), 8, 8));
    EXPECT_FALSE(MP_MT_FlipVertical(image.data(), 8, 8));
    EXPECT_EQ(image, original);
}

// Pixels are packed as 0xAARRGGBB, as the border tests show: 0xFF102030 reads back as red 0x10,
// green 0x20 and blue 0x30.
std::vector<uint32_t> displayImage(int w, int h, uint32_t colour)
{
    return std::vector<uint32_t>((size_t)w * h, colour);
}

// Widens the byte results to int, so that gtest prints them as plain numbers when a check fails.
void borderColour(int w, int h, const std::vector<uint32_t>& image, int* r, int* g, int* b)
{
    uint8_t br = 1, bg = 1, bb = 1;
    MP_GetBorderAverageColor(w, h, image.data(), &br, &bg, &bb);
    *r = br;
    *g = bg;
    *b = bb;
}

TEST_F(WholeImageOps, BorderOfALowImageSamplesOnlyTheSideColumns)
{
    // 40 x 20: one column deep, no row deep (20 / 25 = 0).
    const int w = 40, h = 20;
    // The inside is black, so any sample taken outside the two side columns would pull the average
    // below the expected colour.
    std::vector<uint32_t> image = displayImage(w, h, 0xFF000000);
    for (int y = 0; y < h; ++y) {
        image[(size_t)y * w] = 0xFF102030;
        image[(size_t)y * w + w - 1] = 0xFF102030;
    }
    int r, g, b;
    borderColour(w, h, image, &r, &g, &b);
    EXPECT_EQ(r, 0x10);
    EXPECT_EQ(g, 0x20);
    EXPECT_EQ(b, 0x30);

    // Rows between the fourth ones are not sampled.
    for (int y = 1; y < h; y += 4) {
        // Rows 1, 5, 9, 13 and 17 turn white while the sampled rows 0, 4, 8, 12 and 16 keep their
        // colour, so the average must not move.
        image[(size_t)y * w] = 0xFFFFFFFF;
        image[(size_t)y * w + w - 1] = 0xFFFFFFFF;
    }
    borderColour(w, h, image, &r, &g, &b);
    EXPECT_EQ(r, 0x10);
}

TEST_F(WholeImageOps, BorderCornersCountTwice)
{
    // 25 x 25: bands one deep; 4 bands of 7 samples, pixel (0, 0) in two of them.
    std::vector<uint32_t> image = displayImage(25, 25, 0xFF000000);
    image[0] = 0xFFFC0000;
    int r, g, b;
    borderColour(25, 25, image, &r, &g, &b);
    // The average is 504 / 28 = 18; counting the corner once would give 9.
    EXPECT_EQ(r, 2 * 252 / 28);
    EXPECT_EQ(g, 0);
}

TEST_F(WholeImageOps, BorderOfAnImageWithoutBandsIsTheViewBackground)
{
    // 24 / 25 = 0 leaves no band on any side. The image is white, so the grey 0x2E must come from
    // the fallback and not from a pixel.
    std::vector<uint32_t> image = displayImage(24, 24, 0xFFFFFFFF);
    int r, g, b;
    borderColour(24, 24, image, &r, &g, &b);
    EXPECT_EQ(r, 0x2E);
    EXPECT_EQ(g, 0x2E);
    EXPECT_EQ(b, 0x2E);
    MP_GetBorderAverageColor(100, 100, nullptr, nullptr, nullptr, nullptr);  // no crash
}

TEST_F(WholeImageOps, FitToMegapixels)
{
    float w = 0, h = 0, scale = 0;
    // 12 megapixels reduced to 6 need a scale near the root of one half: 4000 and 3000 become
    // about 2828.2 and 2121.2, and the fractions are dropped.
    MP_FitSizeToMegapixels(4000, 3000, 6, &w, &h, &scale);
    EXPECT_EQ(w, 2828.0f);
    EXPECT_EQ(h, 2121.0f);
    EXPECT_NEAR(scale, 0.70705f, 0.00002f);
    // The call also stores the scale in the engine, where later code can fetch it.
    EXPECT_NEAR(MP_UI_GetScalingFactor(), scale, 1e-6f);

    // The size already matches the target, so it stays as it is and the stored factor goes back to
    // 1, even though the scale output is null.
    MP_FitSizeToMegapixels(4000, 3000, 12, &w, &h, nullptr);
    EXPECT_EQ(w, 4000.0f);
    EXPECT_EQ(h, 3000.0f);
    EXPECT_EQ(MP_UI_GetScalingFactor(), 1.0f);
}

class ExposureSignificance : public EngineTest {};

TEST_F(ExposureSignificance, FlatImageCarriesNothing)
{
    const int w = 32, h = 16;
    std::vector<uint16_t> image = flatImage(w, h, 30000, 30000, 30000);
    std::vector<uint16_t> weights((size_t)w * h, 65535);
    EXPECT_EQ(MP_MT_CalcExposureSignificance(image.data(), weights.data(), w, h), 0.0);
    EXPECT_EQ(MP_MT_CalcExposureSignificance(nullptr, weights.data(), w, h), 0.0);
}

std::vector<uint16_t> noiseImage(int w, int h, unsigned seed, int amplitude)
{
    std::vector<uint16_t> image((size_t)w * h * 3);
    for (auto& v : image) {
        seed = seed * 1103515245u + 12345u;
        // Values run from 30000 to 30000 + amplitude - 1. The amplitude must not be 0, because of
        // the modulo, nor exceed 35536, or the sum no longer fits 16 bits.
        v = (uint16_t)(30000 + (int)((seed >> 16) % (unsigned)amplitude));
    }
    return image;
}

TEST_F(ExposureSignificance, ScalesWithTheWeightsAndStaysBelowTheFullWeight)
{
    const int w = 64, h = 48;
    std::vector<uint16_t> image = noiseImage(w, h, 7, 4000);
    // 65534 is exactly twice 32767, so the two results should differ by a factor of 2; 65535 has
    // no whole half.
    std::vector<uint16_t> full((size_t)w * h, 65534), half((size_t)w * h, 32767), none((size_t)w * h, 0);
    const double f = MP_MT_CalcExposureSignificance(image.data(), full.data(), w, h);
    const double s = MP_MT_CalcExposureSignificance(image.data(), half.data(), w, h);
    EXPECT_GT(f, 0.0);
    EXPECT_LE(f, 65534.0);
    EXPECT_NEAR(s * 2.0, f, f * 1e-6);
    EXPECT_EQ(MP_MT_CalcExposureSignificance(image.data(), none.data(), w, h), 0.0);
}

TEST(ExposureSignificanceTasks, EachTaskNormalisesByItsOwnLargestContrast)
{
    // Upper half strong texture, lower half weak (from the row above the band
    // boundary on, so the second band never sees the strong rows): two tasks
    // lift the weak half to its own scale, one task measures it against the
    // strong half.
    const int w = 64, h = 64;
    std::vector<uint16_t> image = noiseImage(w, h, 3, 20000);
    std::vector<uint16_t> weak = noiseImage(w, h / 2 + 1, 5, 200);
    // The weak part has 33 rows and starts at row 31, so it ends exactly with row 63. The second
    // of two bands begins at row 32, and the row above it is already weak.
    std::copy(weak.begin(), weak.end(), image.begin() + (size_t)w * (h / 2 - 1) * 3);
    std::vector<uint16_t> weights((size_t)w * h, 65535);

    MP_Init("", 1, 1920, 1080);
    const double one = MP_MT_CalcExposureSignificance(image.data(), weights.data(), w, h);
    MP_Init("", 2, 1920, 1080);
    const double two = MP_MT_CalcExposureSignificance(image.data(), weights.data(), w, h);
    MP_Release();
    // The result therefore depends on the thread count by design of this check: two tasks must
    // give more than 10 percent above one.
    EXPECT_GT(two, one * 1.1);
}

}  // namespace
