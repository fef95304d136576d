#include "engine/convert/image_accumulation.h"
#include "engine/convert/image_measures.h"
#include "engine/engine_init.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using Image = std::vector<uint16_t>;

class ImageMeasures : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { MP_Init("", GetParam(), 1920, 1080); }
    void TearDown() override { MP_Release(); }
};

INSTANTIATE_TEST_SUITE_P(Threads, ImageMeasures, ::testing::Values(1, 6, 64));

// A horizontal gradient with Gaussian noise of `sigma` (in 16-bit steps), fixed seed.
Image noisyGradient(int width, int height, double sigma)
{
    std::mt19937 random(17);
    std::normal_distribution<double> noise(0.0, sigma);
    Image image((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const double v = 16000.0 + 30000.0 * x / width + noise(random);
                image[((size_t)y * width + x) * 3 + c] = (uint16_t)std::clamp(v, 0.0, 65535.0);
            }
    return image;
}

TEST_P(ImageMeasures, NoiseEstimate)
{
    // One white pixel in a black 7 x 7 image: |d| sums to 16 x its R + G + B
    // over a 3 x 3 inner sampled area: 10 x sqrt(pi/2) x 16 x 3 x 0.33333 / (6 x 3 x 3).
    Image spike(7 * 7 * 3, 0);
    for (int c = 0; c < 3; ++c)
        spike[(3 * 7 + 3) * 3 + c] = 65535;
    EXPECT_NEAR(MP_EstimateDeNoise(7, 7, spike.data(), 1), 3.713490f, 1e-4);

    EXPECT_EQ(MP_EstimateDeNoise(64, 48, Image(64 * 48 * 3, 30000).data(), 1), 0.0f);

    // The estimate follows the noise: four times the noise, four times the estimate.
    const Image low = noisyGradient(200, 150, 400.0);
    const Image high = noisyGradient(200, 150, 1600.0);
    const float lowEstimate = MP_EstimateDeNoise(200, 150, low.data(), 1);
    const float highEstimate = MP_EstimateDeNoise(200, 150, high.data(), 2);
    EXPECT_GT(lowEstimate, 0.0f);
    EXPECT_NEAR(highEstimate / lowEstimate, 4.0f, 0.4f);

    // Too small for an inner sampled area: 0, never a division by zero.
    const Image tiny(4 * 4 * 3, 1000);
    EXPECT_EQ(MP_EstimateDeNoise(4, 4, tiny.data(), 1), 0.0f);
    EXPECT_EQ(MP_EstimateDeNoise(200, 150, low.data(), 60), 0.0f);
}

TEST_P(ImageMeasures, BrightnessEstimate)
{
    EXPECT_NEAR(MP_EstimateGamma(30, 20, Image(30 * 20 * 3, 65535).data()), 1.0f, 1e-4);
    EXPECT_EQ(MP_EstimateGamma(30, 20, Image(30 * 20 * 3, 0).data()), 0.0f);
    EXPECT_NEAR(MP_EstimateGamma(30, 20, Image(30 * 20 * 3, 16384).data()), 0.25f, 1e-4);
    EXPECT_EQ(MP_EstimateGamma(1, 20, Image(20 * 3, 500).data()), 0.0f);
}

TEST_P(ImageMeasures, SharpnessEstimate)
{
    const int W = 40, H = 30;
    EXPECT_EQ(MP_EstimateSharpen(W, H, 1, Image(W * H * 3, 12345).data(), 7), 0.0f);

    // A hard vertical edge changes more under small shifts than a soft ramp.
    Image hard(W * H * 3), soft(W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                hard[(y * W + x) * 3 + c] = x < W / 2 ? 0 : 60000;
                soft[(y * W + x) * 3 + c] = (uint16_t)(1500 * x);
            }
    const float hardSharpness = MP_EstimateSharpen(W, H, 1, hard.data(), 7);
    const float softSharpness = MP_EstimateSharpen(W, H, 1, soft.data(), 7);
    EXPECT_GT(softSharpness, 0.0f);
    EXPECT_GT(hardSharpness, softSharpness);

    // No position inside the border, or no window: 0.
    EXPECT_EQ(MP_EstimateSharpen(6, 6, 1, Image(6 * 6 * 3, 9).data(), 7), 0.0f);
    EXPECT_EQ(MP_EstimateSharpen(W, H, 1, hard.data(), 0), 0.0f);
}

// The measure is a property of the image: the same at every thread count, up
// to the rounding of the per-task single-precision sums.
TEST(ImageMeasuresAcrossThreads, SharpnessDoesNotDependOnTheThreadCount)
{
    const int W = 160, H = 120;
    const Image image = noisyGradient(W, H, 2000.0);
    float measured[3] = {};
    const int threads[3] = {1, 3, 8};
    for (int i = 0; i < 3; ++i) {
        MP_Init("", threads[i], 1920, 1080);
        measured[i] = MP_EstimateSharpen(W, H, 1, image.data(), 7);
        MP_Release();
    }
    ASSERT_GT(measured[0], 0.0f);
    EXPECT_NEAR(measured[1], measured[0], measured[0] * 1e-4f);
    EXPECT_NEAR(measured[2], measured[0], measured[0] * 1e-4f);
}

TEST_P(ImageMeasures, AccumulationAddsEveryValue)
{
    const int W = 9, H = 5;
    Image image(W * H * 3);
    for (size_t v = 0; v < image.size(); ++v)
        image[v] = (uint16_t)(v * 977);
    std::vector<int32_t> sum(image.size(), 1);
    EXPECT_EQ(MP_MT_AccumulateRGB48(W, H, sum.data(), image.data()), 0);
    EXPECT_EQ(MP_MT_AccumulateRGB48(W, H, sum.data(), image.data()), 0);
    for (size_t v = 0; v < image.size(); ++v)
        ASSERT_EQ(sum[v], 1 + 2 * (int32_t)image[v]) << v;
}

}  // namespace
