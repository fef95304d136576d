// Pointillism: passes, pictures it leaves alone, and the flow of colours.

#include "engine/compute/cpu_dispatcher.h"
#include "engine/engine_init.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using Image = std::vector<uint16_t>;

std::unique_ptr<MP_Params> pointBlock(float passes, float keep)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->previewscalingfactor = 1.0f;
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    params->p[0][0] = passes;
    params->p[1][0] = keep;
    params->p[2][1] = 100.0f;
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
    EXPECT_EQ(MP_calcCPUKernel("MP_calcPixelPointilize", width, height, src.data(), inPlace ? src.data() : dst.data(),
                               6, 6, &params, 0, 0.0f, 1.0f),
              MP_SUCCESS);
    return inPlace ? src : dst;
}

std::vector<float> g_reports;

void record(int, float fraction)
{
    g_reports.push_back(fraction);
}

class Pointilize : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 3, 1920, 1080); }
    void TearDown() override
    {
        MP_SetProgressEngineReporter(nullptr);
        MP_Release();
    }
};

}  // namespace

// One colour, or a picture two pixels wide (all border), comes back as it was.
TEST_F(Pointilize, PicturesWithoutADirectionStay)
{
    const Image flat(30 * 20 * 3, 23456);
    EXPECT_EQ(run(30, 20, flat, *pointBlock(0.5f, 0.2f)), flat);
    const Image narrow = coded(2, 25);
    EXPECT_EQ(run(2, 25, narrow, *pointBlock(0.5f, 0.2f)), narrow);
}

// At preview scale 0.5, p0 = 1 runs 13 passes, reporting after passes 1 and 9.
TEST_F(Pointilize, PassesFollowThePreviewScale)
{
    const Image source = coded(20, 15);
    auto params = pointBlock(1.0f, 0.5f);
    params->previewscalingfactor = 0.5f;
    MP_SetProgressEngineReporter(record);
    g_reports.clear();
    run(20, 15, source, *params);
    ASSERT_EQ(g_reports.size(), 3u);
    EXPECT_FLOAT_EQ(g_reports[0], 0.9f * 1.0f / 13.0f);
    EXPECT_FLOAT_EQ(g_reports[1], 0.9f * 9.0f / 13.0f);
    EXPECT_FLOAT_EQ(g_reports[2], 1.0f);
}

// A bright spot is the plane's peak: with no colour kept, one pass moves
// its colour to every neighbour and keeps it at the spot.
TEST_F(Pointilize, ColoursFlowFromThePeak)
{
    constexpr int W = 11, H = 11;
    Image source(W * H * 3, 10000);
    for (int c = 0; c < 3; ++c)
        source[((size_t)5 * W + 5) * 3 + c] = c == 0 ? 65535 : 0;
    const Image out = run(W, H, source, *pointBlock(0.0f, 0.0f));
    for (int y = 4; y <= 6; ++y)
        for (int x = 4; x <= 6; ++x)
            EXPECT_EQ(out[((size_t)y * W + x) * 3], 65535) << x << ", " << y;
    EXPECT_EQ(out[((size_t)1 * W + 1) * 3], 10000);
}

TEST_F(Pointilize, SameBytesOnOneThreeAndEightThreadsInPlaceOrNot)
{
    constexpr int W = 61, H = 150;
    const Image source = coded(W, H);
    MP_Release();
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(::testing::Message() << "mode " << mode);
        auto params = pointBlock(0.2f, 0.4f);
        if (mode == 1)
            params->p[2][1] = 99.0f;
        if (mode == 2) {
            params->p[2][0] = 5.0f;
            float* set = params->p[3];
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
