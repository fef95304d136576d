// The mirrored ornament of soft discs.

#include "engine/compute/cpu_dispatcher.h"
#include "engine/engine_init.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using Image = std::vector<uint16_t>;

std::unique_ptr<MP_Params> ornamentBlock()
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->previewscalingfactor = 1.0f;
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    params->p[0][0] = 0.05f;
    params->p[1][0] = 0.05f;
    params->p[2][0] = 0.6f;
    params->p[3][0] = 0.1f;
    params->p[4][0] = 0.4f;
    params->p[5][0] = 0.5f;
    params->p[6][0] = 0.3f;
    params->p[7][2] = 1.0f;
    params->p[7][3] = 0.8f;
    params->p[7][4] = 0.1f;
    params->p[8][1] = 100.0f;
    return params;
}

Image coded(int width, int height)
{
    Image image((size_t)width * height * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = (uint16_t)((i * 7919u + i / 3 * 104729u) & 0xFFFF);
    return image;
}

Image run(int width, int height, const Image& source, const MP_Params& block, bool inPlace = false)
{
    MP_Params params = block;
    Image src = source;
    Image dst(source.size(), 0x5A5A);
    EXPECT_EQ(MP_calcCPUKernel("MP_calcPixelOrnament", width, height, src.data(), inPlace ? src.data() : dst.data(), 6,
                               6, &params, -1, 0.0f, 1.0f),
              MP_SUCCESS);
    return inPlace ? src : dst;
}

class Ornament : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 3, 1920, 1080); }
    void TearDown() override { MP_Release(); }
};

}  // namespace

TEST_F(Ornament, NoDensityKeepsTheSource)
{
    const Image source = coded(40, 30);
    auto params = ornamentBlock();
    params->p[0][0] = 0.0f;
    EXPECT_EQ(run(40, 30, source, *params), source);
}

// On a flat picture the ornament is symmetric about both centre lines; the
// same settings draw the same ornament, another variation another one.
TEST_F(Ornament, MirroredAndRepeatable)
{
    constexpr int W = 90, H = 64;
    const Image flat(W * H * 3, 20000);
    auto params = ornamentBlock();
    const Image out = run(W, H, flat, *params);
    EXPECT_NE(out, flat);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                const uint16_t v = out[((size_t)y * W + x) * 3 + c];
                ASSERT_EQ(v, out[((size_t)y * W + (W - 1 - x)) * 3 + c]) << x << ", " << y;
                ASSERT_EQ(v, out[((size_t)(H - 1 - y) * W + x) * 3 + c]) << x << ", " << y;
            }
    EXPECT_EQ(run(W, H, flat, *params), out);
    params->p[6][0] += 0.0001f;
    EXPECT_NE(run(W, H, flat, *params), out);
}

// Density and size above the slider range ask for more elements than the
// range allows; the tables follow the count.
TEST_F(Ornament, SettingsAboveTheRangeRun)
{
    const Image source = coded(50, 40);
    auto params = ornamentBlock();
    params->p[0][0] = 1.5f;
    params->p[2][0] = 1.5f;
    params->p[3][0] = 0.0f;
    EXPECT_NE(run(50, 40, source, *params), source);
}

TEST_F(Ornament, SameBytesOnOneThreeAndEightThreadsInPlaceOrNot)
{
    constexpr int W = 61, H = 150;
    const Image source = coded(W, H);
    MP_Release();
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(::testing::Message() << "mode " << mode);
        auto params = ornamentBlock();
        if (mode == 1)
            params->p[8][1] = 99.0f;
        if (mode == 2) {
            params->p[8][0] = 5.0f;
            float* set = params->p[9];
            set[0] = 1.0f;
            set[1] = set[2] = 0.3f;
            set[3] = 0.5f;
            set[5] = 1.0f;
            set[6] = 0.4f;
            set[7] = 0.6f;
        }
        MP_Init("", 1, 1920, 1080);
        const Image reference = run(W, H, source, *params);
        EXPECT_NE(reference, source);
        MP_Release();
        for (int threads : {1, 3, 8}) {
            MP_Init("", threads, 1920, 1080);
            EXPECT_EQ(run(W, H, source, *params, true), reference) << threads << " in place";
            EXPECT_EQ(run(W, H, source, *params), reference) << threads;
            MP_Release();
        }
    }
    MP_Init("", 3, 1920, 1080);
}
