/*
 * Tests MP_calcPixelStars and MP_calcPixelMoon on a picture of 64 x 48. The star tests check that
 * the horizon bounds the stars, that the frame time alters their size and not their place, and
 * that a refused layer leaves the destination alone. The moon tests check the empty texture slot,
 * the phases without light and the reach of the halo. Black pictures are used where any lit pixel
 * has to come from the effect.
 */
#include "sky_fixture.h"

namespace {

using StarsTest = SkyTest;

const int W = 64, H = 48;

// A horizon at 0 leaves no row above it, so the source must come back exactly, in place as well.
TEST_F(StarsTest, HorizonAtTheTopGivesTheSource)
{
    const Image picture = skyImage(W, H);
    auto params = starsParams();
    params->p[3][1] = 0.0f;
    EXPECT_EQ(runSucceeding("MP_calcPixelStars", W, H, picture, *params), picture);
    EXPECT_EQ(runSucceeding("MP_calcPixelStars", W, H, picture, *params, true), picture);
}

TEST_F(StarsTest, StarsShowAboveTheHorizonOnly)
{
    const Image picture = skyImage(W, H);
    const Image out = runSucceeding("MP_calcPixelStars", W, H, picture, *starsParams());
    // The horizon is at 28.8, so rows 0 to 28 may carry stars and rows from 29 on may not.
    const float horizon = 0.6f * (float)H;
    int above = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool changed = std::abs(pixelAt(out, W, x, y)[2] - pixelAt(picture, W, x, y)[2]) > 1;
            if ((float)y < horizon)
                above += changed;
            else
                ASSERT_FALSE(changed) << x << ", " << y;
        }
    EXPECT_GT(above, 20);
}

// The frame time changes the stars' sizes, never their places: a star's
// brightest pixel, its centre, stays where it is.
TEST_F(StarsTest, FrameTimeChangesSizesNotPlaces)
{
    const Image black = flatImage(W, H, 0);
    auto params = starsParams();
    params->p[1][0] = 0.3f;
    params->p[3][1] = 1.0f;
    params->p[4][2] = params->p[4][3] = params->p[4][4] = 0.0f;
    // At one frame per second, going from frame 0 to frame 7 is a large step in time.
    MP_UI_SetVideoFPS(1.0f);
    // Returns the index of the pixel with the highest green value; among equal pixels the first in
    // row order wins.
    auto brightest = [&](const Image& image) {
        int at = 0;
        for (int i = 0; i < W * H; ++i)
            if (image[(size_t)i * 3 + 1] > image[(size_t)at * 3 + 1])
                at = i;
        return at;
    };
    for (float density : {0.0099f, 0.0141f}) {  // one star, then two
        params->p[0][0] = density;
        MP_SetFrameNumber(0);
        const Image first = runSucceeding("MP_calcPixelStars", W, H, black, *params);
        // The same frame must repeat exactly, so the difference found later is due to the time
        // alone.
        EXPECT_EQ(runSucceeding("MP_calcPixelStars", W, H, black, *params), first);
        MP_SetFrameNumber(7);
        const Image later = runSucceeding("MP_calcPixelStars", W, H, black, *params);
        EXPECT_NE(later, first) << density;
        EXPECT_NE(changedPixels(later, black), changedPixels(first, black)) << density;
        // With two stars the other one may become the brightest after a change of size, so the
        // place is compared for the single star only.
        if (density < 0.01f) {
            EXPECT_EQ(brightest(later), brightest(first));
        }
    }
}

TEST_F(StarsTest, RefusedLayerLeavesTheDestination)
{
    const Image picture = skyImage(W, H);
    AllocationRefusal refusal((uint64_t)W * H * 6);
    int result = 0;
    const Image out = runOperator("MP_calcPixelStars", W, H, picture, *starsParams(), false, &result);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Image(picture.size(), 0x5A5A));
}

using MoonTest = SkyTest;

TEST_F(MoonTest, EmptySlotOneReturnsMinusOne)
{
    const Image picture = skyImage(W, H);
    MP_FreeTexture(1);
    int result = 0;
    const Image out = runOperator("MP_calcPixelMoon", W, H, picture, *moonParams(), false, &result);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    // The refusal has to come before any write, so the destination still shows its fill pattern.
    EXPECT_EQ(out, Image(picture.size(), 0x5A5A));
}

TEST_F(MoonTest, NewMoonReturnsTheSource)
{
    const Image picture = skyImage(W, H);
    // Both ends of the phase range are a new moon.
    for (float phase : {0.0f, 1.0f}) {
        auto params = moonParams();
        params->p[1][0] = phase;
        EXPECT_EQ(runSucceeding("MP_calcPixelMoon", W, H, picture, *params), picture) << phase;
    }
}

// Without a halo only the disc's pixels change; with one the light reaches beyond it.
TEST_F(MoonTest, HaloReachesBeyondTheDisc)
{
    const Image black = flatImage(W, H, 0);
    auto params = moonParams();
    params->p[1][0] = 0.5f;
    params->p[5][0] = 0.5f;
    // The disc's radius is 48 x 0.5 x 0.5 + 1 = 13. The lambda below allows one more pixel for the
    // rim and counts lit pixels farther than 14 from the centre (32, 24).
    const float R = (float)H * 0.5f * 0.5f + 1.0f;
    auto outside = [&](const Image& image) {
        int lit = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const float dx = (float)(x - W / 2), dy = (float)(y - H / 2);
                if (std::sqrt(dx * dx + dy * dy) > R + 1.0f && pixelAt(image, W, x, y)[0] > 0)
                    ++lit;
            }
        return lit;
    };
    params->p[4][0] = 0.0f;
    const Image bare = runSucceeding("MP_calcPixelMoon", W, H, black, *params);
    // Makes sure that the disc itself is drawn, since a black result would also have nothing
    // outside.
    EXPECT_GT(pixelAt(bare, W, W / 2, H / 2)[0], 20000);
    EXPECT_EQ(outside(bare), 0);
    params->p[4][0] = 0.5f;
    EXPECT_GT(outside(runSucceeding("MP_calcPixelMoon", W, H, black, *params)), 50);
}

}  // namespace
