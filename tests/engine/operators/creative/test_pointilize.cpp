// Pointillism: passes, pictures it leaves alone, and the flow of colours.

#include "tests/engine/operators/effect_test_support.h"

#include "engine/progress_values.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::unique_ptr<MP_Params> pointBlock(float passes, float keep)
{
    auto params = blankParams();
    params->p[0][0] = passes;
    params->p[1][0] = keep;
    params->p[2][1] = 100.0f;
    return params;
}

constexpr const char* kPointilize = "MP_calcPixelPointilize";

// Every run here reports progress, so that the passes can be counted.
constexpr int kProgressId = 0;

class Pointilize : public EffectEngineTest {};

}  // namespace

// One colour, or a picture two pixels wide (all border), comes back as it was.
TEST_F(Pointilize, PicturesWithoutADirectionStay)
{
    const Image flat(30 * 20 * 3, 23456);
    EXPECT_EQ(runSucceeding(kPointilize, 30, 20, flat, *pointBlock(0.5f, 0.2f), false, kProgressId), flat);
    const Image narrow = bufferCodedImage(2, 25);
    EXPECT_EQ(runSucceeding(kPointilize, 2, 25, narrow, *pointBlock(0.5f, 0.2f), false, kProgressId), narrow);
}

// At preview scale 0.5, p0 = 1 runs 13 passes, reporting after passes 1 and 9.
TEST_F(Pointilize, PassesFollowThePreviewScale)
{
    const Image source = bufferCodedImage(20, 15);
    auto params = pointBlock(1.0f, 0.5f);
    params->previewscalingfactor = 0.5f;
    MP_SetProgressEngineReporter(recordProgress);
    g_progress.clear();
    runSucceeding(kPointilize, 20, 15, source, *params, false, kProgressId);
    ASSERT_EQ(g_progress.size(), 3u);
    EXPECT_FLOAT_EQ(g_progress[0], 0.9f * 1.0f / 13.0f);
    EXPECT_FLOAT_EQ(g_progress[1], 0.9f * 9.0f / 13.0f);
    EXPECT_FLOAT_EQ(g_progress[2], 1.0f);
}

// A bright spot is the plane's peak: with no colour kept, one pass moves
// its colour to every neighbour and keeps it at the spot.
TEST_F(Pointilize, ColoursFlowFromThePeak)
{
    constexpr int W = 11, H = 11;
    Image source(W * H * 3, 10000);
    for (int c = 0; c < 3; ++c)
        source[((size_t)5 * W + 5) * 3 + c] = c == 0 ? 65535 : 0;
    const Image out = runSucceeding(kPointilize, W, H, source, *pointBlock(0.0f, 0.0f), false, kProgressId);
    for (int y = 4; y <= 6; ++y)
        for (int x = 4; x <= 6; ++x)
            EXPECT_EQ(out[((size_t)y * W + x) * 3], 65535) << x << ", " << y;
    EXPECT_EQ(out[((size_t)1 * W + 1) * 3], 10000);
}

TEST_F(Pointilize, SameBytesOnOneThreeAndEightThreadsInPlaceOrNot)
{
    constexpr int W = 61, H = 150;
    const Image source = bufferCodedImage(W, H);
    MP_Release();
    for (Blend blend : {Blend::Plain, Blend::Opacity99, Blend::MethodAndSet}) {
        SCOPED_TRACE(::testing::Message() << "mode " << (int)blend);
        auto params = pointBlock(0.2f, 0.4f);
        setBlend(*params, 2, blend, 5.0f);
        expectSameOnEveryThreadCountInPlaceOrNot(kPointilize, W, H, source, *params, {}, kProgressId);
    }
    MP_Init("", 3, 1920, 1080);
}
