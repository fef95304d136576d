#include "sky_fixture.h"

namespace {

using LensTest = SkyTest;

const int W = 64, H = 48;

TEST_F(LensTest, SizeZeroReturnsTheSource)
{
    const Image picture = skyImage(W, H);
    for (const char* name : {"MP_calcPixelLensFlare", "MP_calcPixelLensGlow"}) {
        auto params = lensParams();
        params->p[1][0] = 0.0f;
        EXPECT_LE(maxChannelDistance(runSucceeding(name, W, H, picture, *params), picture), 1) << name;
    }
}

TEST_F(LensTest, FlareBreathesWithTheFrameTimeWhileAVideoRuns)
{
    const Image picture = skyImage(W, H);
    auto params = lensParams();
    MP_UI_SetVideoFPS(1.0f);
    const Image stillFlare = runSucceeding("MP_calcPixelLensFlare", W, H, picture, *params);
    MP_UI_SetVideoProcessing(1);
    const Image flareAt0 = runSucceeding("MP_calcPixelLensFlare", W, H, picture, *params);
    const Image glowAt0 = runSucceeding("MP_calcPixelLensGlow", W, H, picture, *params);
    MP_SetFrameNumber(10);
    EXPECT_NE(runSucceeding("MP_calcPixelLensFlare", W, H, picture, *params), flareAt0);
    EXPECT_EQ(runSucceeding("MP_calcPixelLensGlow", W, H, picture, *params), glowAt0);
    MP_UI_SetVideoProcessing(0);
    EXPECT_EQ(runSucceeding("MP_calcPixelLensFlare", W, H, picture, *params), stillFlare);
}

// The source pixel takes the full light of the two large glows; the ring
// around it leaves it alone. Far along the chain the small elements light
// pixels beyond the centre.
TEST_F(LensTest, ChainRunsFromTheSourceThroughTheCentre)
{
    const Image black = flatImage(W, H, 0);
    auto params = lensParams();
    params->p[5][0] = 0.25f;  // column 16
    params->p[5][1] = 0.25f;  // row 12
    params->p[1][0] = 0.3f;
    const Image flare = runSucceeding("MP_calcPixelLensFlare", W, H, black, *params);
    const Image glow = runSucceeding("MP_calcPixelLensGlow", W, H, black, *params);
    EXPECT_GT(pixelAt(flare, W, 16, 12)[0], 30000);
    EXPECT_GT(pixelAt(glow, W, 16, 12)[0], 20000);
    // Element 17 (f = 2.3) lies beyond the centre, out of the glow's reach.
    const int x17 = (int)(2.3f * (32.0f - 16.0f) + 16.0f), y17 = (int)(2.3f * (24.0f - 12.0f) + 12.0f);
    EXPECT_GT(pixelAt(flare, W, x17, y17)[0], 0);
    EXPECT_EQ(pixelAt(glow, W, x17, y17)[0], 0);
}

TEST_F(LensTest, RefusedScratchLeavesTheDestination)
{
    const Image picture = skyImage(W, H);
    for (const char* name : {"MP_calcPixelLensFlare", "MP_calcPixelLensGlow"}) {
        AllocationRefusal refusal((uint64_t)W * H * 6);
        int result = 0;
        const Image out = runOperator(name, W, H, picture, *lensParams(), false, &result);
        EXPECT_EQ(result, MP_OUTOFMEMORY) << name;
        EXPECT_EQ(out, Image(picture.size(), 0x5A5A)) << name;
    }
}

}  // namespace
