/*
 * Checks the bitmaps that reduce a 16-bit RGB picture to a few brightness levels, their blur, and
 * the measures that compare two of them. A bitmap is made with MP_CreateMTB, whose number of
 * levels follows the size set beforehand through MP_UI_SetAlignMTBSize, is then blurred in place
 * with a scratch plane, and is matched last. Expected values come from ramps and flat pictures
 * worked out by hand, from a plain box blur written in the test, or from a second function that
 * must agree. Several cases pass both a group number and -1 as first argument and expect the same
 * bytes from both.
 */
#include "engine/alignment/median_threshold_bitmap.h"

#include "engine/engine_init.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

class MedianThresholdBitmap : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 2, 1920, 1080); }
    void TearDown() override { MP_Release(); }
};

std::vector<uint16_t> greyImage(int width, int height, uint16_t value)
{
    return std::vector<uint16_t>(size_t(width) * height * 3, value);
}

}  // namespace

TEST_F(MedianThresholdBitmap, AUniformImageGetsTheTopLevelAndEqualThresholds)
{
    // Each pair is a size setting and the highest level it yields: 2, 4 and 6 give one less than
    // the size, while 3 gives the same top level as 4.
    const std::pair<int, uint8_t> sizes[] = {{2, 1}, {4, 3}, {6, 5}, {3, 3}};
    for (const auto& [size, top] : sizes) {
        MP_UI_SetAlignMTBSize(size);
        const std::vector<uint16_t> image = greyImage(37, 21, 30000);
        // 0xff is no valid level, so a pixel that was not written fails the comparison.
        std::vector<uint8_t> bitmap(37 * 21, 0xff);
        float t1 = -1, t2 = -1, t3 = -1;
        MP_CreateMTB(0, image.data(), bitmap.data(), 37, 21, &t1, &t2, &t3);
        // In a flat picture every percentile falls on the same brightness, so each pixel reaches
        // all the thresholds and takes the top level.
        for (uint8_t level : bitmap)
            ASSERT_EQ(level, top) << "size " << size;
        EXPECT_EQ(t1, t2);
        EXPECT_EQ(t2, t3);
        // 30000 / 4 = 7500, and 7500 / 16383 is about 0.458; the tolerance of 0.001 spans about 16
        // index steps.
        EXPECT_NEAR(t1, 30000.0f / 4 / 16383.0f, 0.001f);  // index 7500 of 16383 with equal weights
    }
}

TEST_F(MedianThresholdBitmap, LevelsFollowThePercentilesOfARamp)
{
    MP_UI_SetAlignMTBSize(4);
    // With 100 pixels of rising brightness, a pixel's rank equals its percentage. The last value,
    // 99 x 600 = 59400, still fits in 16 bits.
    const int width = 100;
    std::vector<uint16_t> image(size_t(width) * 3);
    for (int x = 0; x < width; ++x)
        image[size_t(x) * 3] = image[size_t(x) * 3 + 1] = image[size_t(x) * 3 + 2] = uint16_t(x * 600);
    std::vector<uint8_t> bitmap(width);
    float t1 = 0, t2 = 0, t3 = 0;
    MP_CreateMTB(-1, image.data(), bitmap.data(), width, 1, &t1, &t2, &t3);
    // The 17 %, 50 % and 83 % pixels are the 18th, 51st and 84th of the ramp.
    EXPECT_EQ(bitmap[16], 0);
    // A pixel that lies on a threshold already belongs to the upper level: index 16 is still 0,
    // while index 17, the 18th pixel, is 1.
    EXPECT_EQ(bitmap[17], 1);
    EXPECT_EQ(bitmap[49], 1);
    EXPECT_EQ(bitmap[50], 2);
    EXPECT_EQ(bitmap[83], 3);
    EXPECT_LT(t1, t2);
    EXPECT_LT(t2, t3);
}

TEST_F(MedianThresholdBitmap, BlurGivesTheSameBytesInEveryPath)
{
    std::mt19937 random(7);
    for (auto [width, height] : {std::pair{4, 4}, std::pair{33, 17}}) {
        std::vector<uint8_t> bitmap(size_t(width) * height);
        for (uint8_t& level : bitmap)
            level = uint8_t(random() % 4);
        // The box by hand: four samples across, four down, each sum / 4.
        std::vector<uint8_t> expected(bitmap.size());
        auto at = [&](const std::vector<uint8_t>& plane, int x, int y) {
            // Coordinates past an edge repeat the edge pixel, which the blur must do as well.
            return plane[size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
        };
        std::vector<uint8_t> across(bitmap.size());
        // The four samples run from x - 1 to x + 2, so the box is not centred. Each sum is
        // truncated before the second pass, for example 3 + 3 + 3 + 2 = 11 gives 2, so merging the
        // passes into one sum of 16 would change the bytes.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                across[size_t(y) * width + x] =
                    uint8_t((at(bitmap, x - 1, y) + at(bitmap, x, y) + at(bitmap, x + 1, y) + at(bitmap, x + 2, y)) / 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                expected[size_t(y) * width + x] =
                    uint8_t((at(across, x, y - 1) + at(across, x, y) + at(across, x, y + 1) + at(across, x, y + 2)) / 4);

        // The blur overwrites its input, so each call needs its own copy of the bitmap.
        std::vector<uint8_t> inGroup = bitmap;
        std::vector<uint8_t> inThread = bitmap;
        std::vector<uint8_t> scratch(bitmap.size());
        MP_BlurMTB(3, 2, width, height, inGroup.data(), scratch.data());
        MP_BlurMTB(-1, 2, width, height, inThread.data(), scratch.data());
        EXPECT_EQ(inGroup, expected) << width << " x " << height;
        EXPECT_EQ(inThread, expected) << width << " x " << height;
    }
    std::vector<uint8_t> untouched = {1, 2, 3, 0};
    std::vector<uint8_t> scratch(4);
    // With radius 0 there is nothing to average and the bitmap must come back as it was.
    MP_BlurMTB(-1, 0, 2, 2, untouched.data(), scratch.data());
    EXPECT_EQ(untouched, (std::vector<uint8_t>{1, 2, 3, 0}));
}

TEST_F(MedianThresholdBitmap, MatchMeasures)
{
    const int width = 8, height = 8;
    std::vector<uint8_t> a(width * height, 1);
    std::vector<uint8_t> b = a;
    // Clearing the odd rows changes 32 of 64 pixels: the full comparison gives 0.5, while the
    // sampled one does not see them and gives 1.
    for (int y = 1; y < height; y += 2)
        for (int x = 0; x < width; ++x)
            b[size_t(y) * width + x] = 0;
    EXPECT_EQ(MP_CalcMTBMatch(a.data(), b.data(), width, height), 1.0f);  // odd rows are not sampled
    EXPECT_EQ(MP_CalcMTBMatchFull(a.data(), b.data(), width, height), 0.5f);
    EXPECT_EQ(MP_CalcMTBMatch(nullptr, b.data(), width, height), 0.0f);
    EXPECT_EQ(MP_CalcMTBMatchFull(a.data(), nullptr, width, height), 0.0f);

    // An image matches its own blurred bitmap completely.
    MP_UI_SetAlignMTBSize(4);
    std::vector<uint16_t> image(size_t(width) * height * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint16_t((i / 3 % width) * 8000);
    std::vector<uint8_t> reference(width * height), scratch(width * height), bitmap(width * height);
    // The three threshold outputs are optional and may be null.
    MP_CreateMTB(-1, image.data(), reference.data(), width, height, nullptr, nullptr, nullptr);
    MP_BlurMTB(-1, 2, width, height, reference.data(), scratch.data());
    // A full match needs this call to build and blur the image's bitmap just as the two calls
    // above did for the reference, with the same size setting and radius 2.
    EXPECT_EQ(MP_CalcImageMTBMatch(0, reference.data(), scratch.data(), bitmap.data(), image.data(), width, height),
              1.0f);
    EXPECT_EQ(MP_CalcImageMTBMatch(0, reference.data(), scratch.data(), bitmap.data(), nullptr, width, height), 0.0f);
}

TEST_F(MedianThresholdBitmap, FastAndAnyRadiusBlurAgreeOnRandomBitmaps)
{
    std::mt19937 random(11);
    for (auto [width, height] : {std::pair{5, 5}, std::pair{64, 9}, std::pair{131, 77}}) {
        // The level counts give top values of 1, 3 and 5, so the box sums differ in range for
        // each.
        for (int levels : {2, 4, 6}) {
            std::vector<uint8_t> bitmap(size_t(width) * height);
            for (uint8_t& level : bitmap)
                level = uint8_t(random() % levels);
            std::vector<uint8_t> fast = bitmap, direct = bitmap, any = bitmap, scratch(bitmap.size());
            MP_BlurMTB2(4, width, height, fast.data(), scratch.data());
            MP_BlurMTB2(-1, width, height, direct.data(), scratch.data());
            // Radius 2 means four samples each way, the same box that both MP_BlurMTB2 calls
            // apply, so all three results must be equal.
            MP_BlurMTBAnyRadius(2, width, height, any.data(), scratch.data());
            EXPECT_EQ(fast, any) << width << " x " << height;
            EXPECT_EQ(direct, any) << width << " x " << height;
        }
    }
    // Other radii: the 2r-sample box divided through the 20-bit reciprocal.
    std::vector<uint8_t> ramp(9 * 3);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = uint8_t(i % 9 < 5 ? 0 : 5);
    std::vector<uint8_t> scratch(ramp.size());
    // The reciprocal is floor(2^20 / 6) = 174762. Down the column, 12 x 174762 = 2097144 lies 8
    // below 2 x 2^20, so the shift gives 1 where an exact 12 / 6 would give 2.
    MP_BlurMTB(0, 3, 9, 3, ramp.data(), scratch.data());
    // Column 4 sums columns 2..7 of 0,0,0,5,5,5: 15 x floor(2^20 / 6) >> 20 = 2
    // across; down, six rows of 2 give 12 x floor(2^20 / 6) >> 20 = 1.
    EXPECT_EQ(ramp[4], 1);
}

TEST_F(MedianThresholdBitmap, HalfTurnCongruence)
{
    const int width = 9, height = 7;
    std::mt19937 random(5);
    std::vector<uint8_t> a(size_t(width) * height);
    for (uint8_t& level : a)
        level = uint8_t(random() % 4);
    std::vector<uint8_t> symmetric(a.size());
    // Reversing the index turns the picture by 180 degrees, (x, y) to (8 - x, 6 - y). Taking the
    // larger of a pixel and its partner gives both the same value, so the result equals its own
    // half turn.
    for (size_t i = 0; i < a.size(); ++i)
        symmetric[i] = std::max(a[i], a[a.size() - 1 - i]);
    // Each count needs a release and a new start, and the measures must come out the same however
    // the rows are shared out.
    for (int threads : {1, 3, 8}) {
        MP_Release();
        MP_Init("", threads, 1920, 1080);
        float straight = -1, turned = -1;
        MP_CalcMTBCongruence180(a.data(), a.data(), width, height, &straight, &turned);
        EXPECT_EQ(straight, 1.0f);
        EXPECT_LT(turned, 1.0f);
        MP_CalcMTBCongruence180(symmetric.data(), symmetric.data(), width, height, &straight, &turned);
        EXPECT_EQ(straight, 1.0f);
        EXPECT_EQ(turned, 1.0f);
    }
    // With a null bitmap the outputs are not written, so the caller's earlier value stays.
    float untouched = -1;
    MP_CalcMTBCongruence180(nullptr, a.data(), width, height, &untouched, &untouched);
    EXPECT_EQ(untouched, -1.0f);
    EXPECT_EQ(MP_CalcMTBMatch(a.data(), a.data(), 0, 5), 0.0f);  // an empty image matches nothing
    EXPECT_EQ(MP_CalcMTBMatchFull(a.data(), a.data(), 5, 0), 0.0f);
}
