/*
 * Checks MP_calcPixelReflection and MP_calcPixelTiltFog against hand-computed values, untouched
 * regions and a plain reference formula. The reflection tests cover the fade below the horizon,
 * the ripples' dependence on the frame time and a refused allocation. The fog tests cover an empty
 * texture slot and how far the fog spreads from its axis. The frame rate and frame number are
 * engine state, so tests that depend on time set them before the runs they compare.
 */
#include "sky_fixture.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/operators/frame/float_convention.h"

namespace {

using ReflectionTest = SkyTest;

// With strength 1, stretch 0.25 x 2 + 0.5 = 1 and no ripple, a white picture shows the bare fade 1
// - sqrt((y - 50) / 100). Row 60 gives 0.684 x 65535 = 44811, row 75 gives one half, and row 99
// gives 0.3.
TEST_F(ReflectionTest, WhiteColumnFadesBelowTheHorizon)
{
    const int w = 5, h = 100;
    auto params = reflectionParams();
    params->p[0][0] = 1.0f;
    params->p[1][0] = 0.25f;
    params->p[2][0] = 0.0f;
    const Image white = flatImage(w, h, 65535);
    for (bool inPlace : {false, true}) {
        const Image out = runSucceeding("MP_calcPixelReflection", w, h, white, *params, inPlace);
        for (int y = 0; y < 50; ++y)
            ASSERT_EQ(pixelAt(out, w, 2, y)[1], 65535) << y;
        const std::pair<int, int> expected[] = {{50, 65535}, {60, 44811}, {75, 32767}, {99, 19660}};
        for (auto [y, value] : expected)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(pixelAt(out, w, x, y)[c], value, 1) << "row " << y;
    }
}

TEST_F(ReflectionTest, HorizonAtTheBottomChangesNothing)
{
    const int w = 23, h = 17;
    const Image picture = codedImage(w, h);
    auto params = reflectionParams();
    // The horizon is now row 17, one past the last row, so no row is reflected and the bytes must
    // match exactly.
    params->p[3][1] = 1.0f;
    EXPECT_EQ(runSucceeding("MP_calcPixelReflection", w, h, picture, *params), picture);
}

TEST_F(ReflectionTest, RefusedScratchLeavesTheDestination)
{
    const int w = 20, h = 10;
    const Image picture = skyImage(w, h);
    AllocationRefusal refusal((uint64_t)w * h * 6);
    int result = 0;
    const Image out = runOperator("MP_calcPixelReflection", w, h, picture, *reflectionParams(), false, &result);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Image(picture.size(), 0x5A5A));
}

// The plain ripples follow the frame time; the masked ones stand still.
TEST_F(ReflectionTest, PlainRipplesMoveWithTheFrameTime)
{
    const int w = 16, h = 60;
    const Image picture = codedImage(w, h);
    auto plain = reflectionParams();
    auto masked = reflectionParams();
    // This entry sends the second block through the masked blend; the two blocks are otherwise
    // equal.
    masked->p[4][1] = 99.0f;
    MP_UI_SetVideoFPS(1.0f);
    const Image plainAt0 = runSucceeding("MP_calcPixelReflection", w, h, picture, *plain);
    const Image maskedAt0 = runSucceeding("MP_calcPixelReflection", w, h, picture, *masked);
    // Both first images have to be taken before this call, because it changes the time for all
    // later runs.
    MP_SetFrameNumber(3);
    EXPECT_NE(runSucceeding("MP_calcPixelReflection", w, h, picture, *plain), plainAt0);
    EXPECT_EQ(runSucceeding("MP_calcPixelReflection", w, h, picture, *masked), maskedAt0);
}

using TiltFogTest = SkyTest;

TEST_F(TiltFogTest, EmptySlotWritesNothing)
{
    const int w = 20, h = 12;
    const Image picture = skyImage(w, h);
    for (float choice : {0.0f, 1.0f}) {
        auto params = tiltFogParams();
        params->p[0][0] = choice;
        // The choice 0 maps to slot 520 and 1 to slot 527. The added 0.05 keeps a product just
        // under a whole number from being cut to the slot below.
        const int slot = (int)(choice * 7.0f + 0.05f) + 520;
        MP_FreeTexture(slot);
        // The start value differs from the expected code, so the operator has to report success
        // itself even though it writes no pixel.
        int result = -9;
        const Image out = runOperator("MP_calcPixelTiltFog", w, h, picture, *params, false, &result);
        EXPECT_EQ(result, MP_SUCCESS);
        EXPECT_EQ(out, Image(picture.size(), 0x5A5A)) << slot;
    }
}

TEST_F(TiltFogTest, FullWidthFogsEveryPixelAndNarrowFogKeepsTheFarSide)
{
    const int w = 40, h = 30;
    const Image picture = skyImage(w, h);
    auto wide = tiltFogParams();
    wide->p[1][0] = 1.0f;
    for (bool masked : {false, true}) {
        // The same block is used in both passes, so the masked setting must come second.
        if (masked)
            wide->p[6][1] = 99.0f;
        const Image out = runSucceeding("MP_calcPixelTiltFog", w, h, picture, *wide);
        EXPECT_EQ(changedPixels(out, picture, 1), w * h) << masked;
    }
    // At p1 = 0 the fog reaches 1/8 from the axis, here the top-left to bottom-right diagonal.
    auto narrow = tiltFogParams();
    narrow->p[1][0] = 0.0f;
    // The axis runs from (0, 0) to (1, 1) in relative coordinates. The corners (39, 0) and (0, 29)
    // are farthest from it and keep their values, while (20, 15) lies on it and must get brighter.
    narrow->p[4][0] = 0.0f;
    narrow->p[4][1] = 0.0f;
    narrow->p[4][2] = 1.0f;
    narrow->p[4][3] = 1.0f;
    const Image out = runSucceeding("MP_calcPixelTiltFog", w, h, picture, *narrow);
    EXPECT_EQ(pixelAt(out, w, w - 1, 0)[0], pixelAt(picture, w, w - 1, 0)[0]);
    EXPECT_EQ(pixelAt(out, w, 0, h - 1)[2], pixelAt(picture, w, 0, h - 1)[2]);
    EXPECT_GT(pixelAt(out, w, w / 2, h / 2)[1], pixelAt(picture, w, w / 2, h / 2)[1]);
}

}  // namespace


namespace {

// The plain reflection per pixel, with the engine's bilinear sampler.
Image referenceReflection(const Image& picture, int w, int h, const MP_Params& params, float T)
{
    const float pi = 3.1415927f, H = (float)h;
    // k is the strength, s stretches the mirrored distance and c scales the ripples. A second
    // parameter of 0.6 gives s = 1.7.
    const float k = params.p[0][0], s = (params.p[1][0] * 2.0f - 0.5f) + 1.0f, c = params.p[2][0];
    const float o = H * params.p[3][1];
    // Starting from a copy leaves the rows above the horizon as they are.
    Image out = picture;
    for (int y = 0; y < h; ++y) {
        if (!((float)y >= o))
            continue;
        // base is the distance below the horizon as a share of the height, and its square root t
        // is the fade, so the reflection darkens fastest right below the horizon.
        const float base = ((float)y - o) / H, t = std::pow(base, 0.5f), u = (float)y / H * pi;
        const float rip = (std::sin(u * 67.73521f * c + 0.89f * T) + std::cos(u * 91.56325f * c - 1.07f * T)) * 0.1f;
        // Without ripples this is o - (y - o) x s, the row mirrored at the horizon.
        float row = o - ((rip * H * (std::fabs(o - (float)y) / H) * c * (base * 3.0f) / H) + base) * s * H;
        // Long mirrored distances leave the picture: with h = 61, horizon 0.3 and s = 1.7, row 60
        // would land near -53 before ripples and reads row 0 instead.
        row = std::min(std::max(row, 0.0f), H - 1.0f);
        for (int x = 0; x < w; ++x) {
            const float3 v = MP_PixelToFloat(pixelAt(picture, w, x, y));
            const float3 m = MP_getPixelBilinear((float)x, row, w, h, picture.data());
            uint16_t* d = &out[((size_t)y * w + x) * 3];
            // The test compares exact bytes, so the order of the float operations matters:
            // regrouping the terms could round differently.
            d[0] = MP_FloatToChannel(v.x * (1.0f - k) + m.x * (1.0f - t) * k);
            d[1] = MP_FloatToChannel(v.y * (1.0f - k) + m.y * (1.0f - t) * k);
            d[2] = MP_FloatToChannel(v.z * (1.0f - k) + m.z * (1.0f - t) * k);
        }
    }
    return out;
}

TEST_F(ReflectionTest, SameBytesAsThePlainFormulas)
{
    const int w = 37, h = 61;
    const Image picture = codedImage(w, h);
    MP_UI_SetVideoFPS(1.0f);
    // The horizon falls at row 0, 18.3 and 37.82, which covers a fully reflected picture and
    // horizons between two pixel rows.
    for (float horizon : {0.0f, 0.3f, 0.62f}) {
        auto params = reflectionParams();
        params->p[3][1] = horizon;
        params->p[1][0] = 0.6f;
        // The operator and the reference must see the same time, so the frame is set before either
        // of them runs.
        MP_SetFrameNumber(2);
        EXPECT_EQ(runSucceeding("MP_calcPixelReflection", w, h, picture, *params),
                  referenceReflection(picture, w, h, *params, MP_GetFrameTime()))
            << horizon;
    }
}

}  // namespace
