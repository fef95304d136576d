/*
 * Checks how source images are shrunk into the engine's scaled image sets. The first two tests
 * call the area downscaler directly through a halving helper and compare pixels with means worked
 * out by hand or by a plain loop. The last goes through the set-building calls instead and follows
 * one buffer through allocation, reuse and growth, so its steps depend on their order. The fixture
 * starts from reset settings and frees the image memory after each test.
 */
#include "sr_test_support.h"

#include "engine/superresolution/scaled_images.h"
#include "engine/superresolution/sr_state.h"

#include <algorithm>
#include <vector>

using namespace srtest;

namespace {

struct SrScaledImages : EngineThreads {
    void SetUp() override
    {
        initEngine(3);
        MP_SR_ResetSettings();
    }
    void TearDown() override
    {
        MP_SR_freeImageMemory();
        EngineThreads::TearDown();
    }
};

// Pixel (x, y), channel c of a w-wide image whose values are all different.
uint16_t value(int x, int y, int c)
{
    // Values stay unique while x is below 100. The largest image here, 40 x 20, ends at 19392, so
    // the cast to 16 bits loses nothing.
    return (uint16_t)(1000 * y + 10 * x + c);
}

Image numbered(int w, int h)
{
    Image image((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                image[((size_t)y * w + x) * 3 + c] = value(x, y, c);
    return image;
}

Image halve(const Image& source, int w, int h)
{
    // The filler makes a target pixel that was never written stand out. Odd sizes round down, so 5
    // x 5 gives 2 x 2.
    Image target((size_t)(w / 2) * (h / 2) * 3, 0xABCD);
    MP_SR_MT_AreaDownscale((float)(w / 2), (float)(h / 2), (float)(w / 2), (float)w, (float)h, 0, 0, (float)w,
                           (float)h, source.data(), target.data());
    return target;
}

}  // namespace

TEST_F(SrScaledImages, HalvingTakesTheCentredWindows)
{
    for (int size : {4, 5}) {
        Image source = numbered(size, size);
        if (size == 5)  // the last column and row are never read
            for (int i = 0; i < 5; ++i)
                for (int c = 0; c < 3; ++c)
                    source[((size_t)4 * 5 + i) * 3 + c] = source[((size_t)i * 5 + 4) * 3 + c] = 65535;
        const Image target = halve(source, size, size);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(target[0 * 3 + c], value(0, 0, c)) << size;
            EXPECT_EQ(target[1 * 3 + c], (value(1, 0, c) + value(2, 0, c)) / 2) << size;
            // Target pixel (1, 1) covers source columns and rows 1 to 2: for channel 0, (1010 +
            // 1020 + 2010 + 2020) / 4 = 1515.
            EXPECT_EQ(target[3 * 3 + c], (value(1, 1, c) + value(2, 1, c) + value(1, 2, c) + value(2, 2, c)) / 4)
                << size;
        }
    }
}

TEST_F(SrScaledImages, LearningDenoiseOnlyAboveItsThreshold)
{
    const Image noise = noiseImage(64, 48, 7);
    MP_SR_values.SRpdn = 0.0009f;
    const Image plain = halve(noise, 64, 48);
    Image expected((size_t)32 * 24 * 3);
    for (int d = 0; d < 24; ++d)
        for (int i = 0; i < 32; ++i)
            for (int c = 0; c < 3; ++c) {
                // The reference window reaches one pixel left and up and is cut at the border, so
                // n is 1 in the corner, 2 along the top and left edges and 4 elsewhere.
                int sum = 0, n = 0;
                for (int y = std::max(0, 2 * d - 1); y <= 2 * d; ++y)
                    for (int x = std::max(0, 2 * i - 1); x <= 2 * i; ++x, ++n)
                        sum += noise[((size_t)y * 64 + x) * 3 + c];
                expected[((size_t)d * 32 + i) * 3 + c] = (uint16_t)(sum / n);
            }
    EXPECT_EQ(plain, expected);
    MP_SR_values.SRpdn = 0.5f;
    EXPECT_NE(halve(noise, 64, 48), plain);
}

TEST_F(SrScaledImages, SetsGrowOnlyAndNeedSRimage)
{
    const Image source = numbered(40, 20);
    CreateScaledImage(40, 20, 20, 10, source.data());
    ASSERT_NE(MP_SR_scaledImage.level[0], nullptr);
    // Capacity counts bytes: three 16-bit channels take 6 bytes a pixel, here 1200.
    EXPECT_EQ(MP_SR_scaledImage.capacity, 20u * 10 * 6);
    // Without SRimage nothing is written.
    MP_SR_scaledImage.level[0][0] = 7;
    CreateScaledImage(40, 20, 20, 10, source.data());
    // The marker 7 survives because SRimage has not been allocated yet.
    EXPECT_EQ(MP_SR_scaledImage.level[0][0], 7);

    ASSERT_EQ(MP_SR_AllocImageMemory(4, 4, 0), 1);
    uint16_t* const kept = MP_SR_scaledImage.level[0];
    CreateScaledImage(20, 10, 10, 5, source.data());
    // A 10 x 5 set needs less than the capacity held, so the same block is refilled and earlier
    // pointers stay valid.
    EXPECT_EQ(MP_SR_scaledImage.level[0], kept);
    EXPECT_EQ(MP_SR_scaledImage.level[0][0], value(0, 0, 0));
    // One byte more than the capacity is enough to force growth, and to exactly the size asked
    // for.
    MP_SR_EnsureImagePyramid(20 * 10 * 6 + 1);
    EXPECT_EQ(MP_SR_scaledImage.capacity, 20u * 10 * 6 + 1);
    EXPECT_NE(MP_SR_scaledImage.level[2], nullptr);

    CreateScaledTrainImage(3, 40, 20, 20, 10, source.data());
    ASSERT_NE(MP_SR_scaledTrain[0][3], nullptr);
    EXPECT_EQ(MP_SR_scaledTrain[0][3][3], (value(1, 0, 0) + value(2, 0, 0)) / 2);
    CreateScaledTrainImage(10, 40, 20, 20, 10, source.data());  // no such slot: ignored
}
