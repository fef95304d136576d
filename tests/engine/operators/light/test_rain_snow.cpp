#include "sky_fixture.h"

namespace {

using RainTest = SkyTest;

const int W = 64, H = 48;

TEST_F(RainTest, FullTransparencyReturnsTheInput)
{
    const Image picture = skyImage(W, H);
    auto params = rainParams();
    params->p[3][0] = 1.0f;
    EXPECT_EQ(runSucceeding("MP_calcPixelRain", W, H, picture, *params), picture);
    EXPECT_EQ(runSucceeding("MP_calcPixelRain", W, H, picture, *params, true), picture);
}

TEST_F(RainTest, StreaksLightenTowardGrey)
{
    const Image black = flatImage(W, H, 0);
    const Image out = runSucceeding("MP_calcPixelRain", W, H, black, *rainParams());
    EXPECT_GT(changedPixels(out, black), W * H / 10);
    for (uint16_t v : out)
        ASSERT_LT(v, 52428);
}

// Every buffer is had before anything is drawn.
TEST_F(RainTest, RefusedBuffersReturnMinusOneWithNothingDrawn)
{
    const Image picture = skyImage(W, H);
    auto masked = rainParams();
    masked->p[4][1] = 99.0f;
    const int streaks = (int)((float)(W + H) * 50.0f * (0.5f * 0.99f + 0.01f));
    auto plain = rainParams();
    const std::pair<uint64_t, const MP_Params*> cases[] = {{(uint64_t)streaks * 16, plain.get()},
                                                           {(uint64_t)W * H * 6, masked.get()}};
    for (auto [size, block] : cases) {
        AllocationRefusal refusal(size);
        int result = 0;
        Image sourceAfter;
        const Image out = runOperator("MP_calcPixelRain", W, H, picture, *block, false, &result, &sourceAfter);
        EXPECT_EQ(result, MP_OUTOFMEMORY) << size;
        EXPECT_EQ(out, Image(picture.size(), 0x5A5A)) << size;
        EXPECT_EQ(sourceAfter, picture) << size;
    }
}

using SnowTest = SkyTest;

TEST_F(SnowTest, FlakesNeverLowerAChannel)
{
    const Image picture = skyImage(W, H);
    for (bool inPlace : {false, true}) {
        const Image out = runSucceeding("MP_calcPixelSnow", W, H, picture, *snowParams(), inPlace);
        EXPECT_GT(changedPixels(out, picture), W * H / 10);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_GE(out[i], picture[i]) << i;
    }
}

TEST_F(SnowTest, MissingOrSmallTextureDrawsNoFlakes)
{
    const Image picture = skyImage(W, H);
    MP_FreeTexture(32);
    EXPECT_EQ(runSucceeding("MP_calcPixelSnow", W, H, picture, *snowParams()), picture);
    setSnowTexture(575, 640);
    EXPECT_EQ(runSucceeding("MP_calcPixelSnow", W, H, picture, *snowParams()), picture);
    setSnowTexture(576, 639);
    EXPECT_EQ(runSucceeding("MP_calcPixelSnow", W, H, picture, *snowParams()), picture);
}

TEST_F(SnowTest, RefusedFlakeTableReturnsMinusOneWithNothingDrawn)
{
    const Image picture = skyImage(W, H);
    const int n = (int)((0.0f * 0.99f + 0.01f) * 40000.0f * 1.0f);
    AllocationRefusal refusal((uint64_t)n * 10 * 48);
    for (bool inPlace : {false, true}) {
        int result = 0;
        Image sourceAfter;
        const Image out = runOperator("MP_calcPixelSnow", W, H, picture, *snowParams(), inPlace, &result, &sourceAfter);
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        EXPECT_EQ(out, inPlace ? picture : Image(picture.size(), 0x5A5A));
        EXPECT_EQ(sourceAfter, picture);
    }
}

// A flake near the bottom edge continues at the top rows.
TEST_F(SnowTest, FlakesWrapOverTheEdges)
{
    const int w = 40, h = 20;
    const Image black = flatImage(w, h, 0);
    const Image out = runSucceeding("MP_calcPixelSnow", w, h, black, *snowParams());
    int top = 0, bottom = 0;
    for (int x = 0; x < w; ++x) {
        top += pixelAt(out, w, x, 0)[0] > 0;
        bottom += pixelAt(out, w, x, h - 1)[0] > 0;
    }
    EXPECT_GT(top, 0);
    EXPECT_GT(bottom, 0);
}

}  // namespace
