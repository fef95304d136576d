/*
 * Exercises the plain, HSV and HSL analog grain drivers on 96 x 72 images by comparing whole
 * output buffers. Most runs go through one helper that starts the engine, fills the texture slots,
 * sets the frame rate and frame number, calls the driver and releases the engine again. The grain
 * has to depend on the frame number but not on the thread count or on working in place. Tint, a
 * zero curve and missing textures are checked on the plain driver alone.
 */
#include "engine/engine_init.h"
#include "engine/operators/blur/analog_grain.h"
#include "engine/result_codes.h"
#include "engine/texture_store.h"
#include "local_contrast_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kAnalogW = 96;
constexpr int kAnalogH = 72;

using AnalogDriver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// A grain blob in every texture slot the operators use.
void installTextures()
{
    for (int slot = MP_GRAIN_TEXTURE_FIRST_SLOT; slot < MP_GRAIN_TEXTURE_FIRST_SLOT + MP_GRAIN_TEXTURE_COUNT; ++slot) {
        auto* data = static_cast<uint16_t*>(std::malloc(64 * 64 * 6));
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const int d2 = (x - 32) * (x - 32) + (y - 32) * (y - 32);
                // The blob is brightest at the centre texel and falls with the squared distance.
                // The bound of 900 keeps the subtraction positive: d2 = 899 still gives 65535 -
                // 64728 = 807, so the cast cannot wrap.
                const uint16_t v = (uint16_t)(d2 < 900 ? 65535 - d2 * 72 : 0);
                for (int c = 0; c < 3; ++c)
                    data[(y * 64 + x) * 3 + c] = v;
            }
        MP_SetTexture(slot, 64, 64, data, 6);
    }
}

// Catalogue defaults (Typ 0, ISO 0.125, Größe 0.251, Zufall 0.5), curve `y`, tint.
MP_Params analogBlock(float curveY, float r = 1, float g = 1, float b = 1, float opacity = 100.0f)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.p[1][0] = 0.125f;
    p.p[2][0] = 0.251f;
    p.p[3][0] = 0.5f;
    // Six x, y pairs at x = 0, 0.2 up to 1.0 share one height, which makes the grain strength
    // independent of pixel brightness.
    for (int k = 0; k < 6; ++k) {
        p.p[4][2 * k] = 0.2f * (float)k;
        p.p[4][2 * k + 1] = curveY;
    }
    p.p[5][2] = r;
    p.p[5][3] = g;
    p.p[5][4] = b;
    p.p[6][1] = opacity;
    return p;
}

// The block comes by value and the source is copied, so a driver writing to either leaves the
// caller's data fit for the next comparison.
Pixels applyAnalog(AnalogDriver driver, const Pixels& in, MP_Params params, int threads, int frame, bool inPlace = false)
{
    MP_Init("", threads, 1920, 1080);
    installTextures();
    MP_UI_SetVideoFPS(30.0f);
    MP_SetFrameNumber(frame);
    Pixels src = in;
    Pixels dst(in.size(), 0);
    EXPECT_EQ(driver(kAnalogW, kAnalogH, src.data(), inPlace ? src.data() : dst.data(), 6, 6, &params), MP_SUCCESS);
    MP_Release();
    return inPlace ? src : dst;
}

}  // namespace

TEST(AnalogGrain, PerFrameGrainTheSameAtAnyThreadCount)
{
    const Pixels in = texturedImage(kAnalogW, kAnalogH, 0);
    for (AnalogDriver driver : {MP_calcPixelAnalogGrain, MP_calcPixelAnalogHSVGrain, MP_calcPixelAnalogHSLGrain}) {
        for (float opacity : {100.0f, 70.0f}) {
            SCOPED_TRACE(opacity);
            const MP_Params block = analogBlock(1.0f, 1, 1, 1, opacity);
            const Pixels one = applyAnalog(driver, in, block, 1, 2);
            EXPECT_NE(one, in);
            EXPECT_EQ(applyAnalog(driver, in, block, 3, 2), one);
            EXPECT_EQ(applyAnalog(driver, in, block, 8, 2, true), one);
            // Frame 3 against frame 2, with the thread count already shown not to matter, so the
            // difference comes from the frame number.
            EXPECT_NE(applyAnalog(driver, in, block, 3, 3), one);
        }
    }
}

TEST(AnalogGrain, TintIsNormalisedAndSteersTheChannels)
{
    const Pixels in((size_t)kAnalogW * kAnalogH * 3, 30000);
    const Pixels white = applyAnalog(MP_calcPixelAnalogGrain, in, analogBlock(1.0f), 2, 0);
    EXPECT_EQ(applyAnalog(MP_calcPixelAnalogGrain, in, analogBlock(1.0f, 0, 0, 0), 2, 0), white);
    // The first tint is half the second in each channel, so equal bytes show that the ratio counts
    // and not the size.
    EXPECT_EQ(applyAnalog(MP_calcPixelAnalogGrain, in, analogBlock(1.0f, 0.5f, 0.25f, 0.1f), 2, 0),
              applyAnalog(MP_calcPixelAnalogGrain, in, analogBlock(1.0f, 1.0f, 0.5f, 0.2f), 2, 0));
    const Pixels red = applyAnalog(MP_calcPixelAnalogGrain, in, analogBlock(1.0f, 1, 0, 0), 2, 0);
    bool redMoved = false;
    for (size_t i = 0; i < red.size(); i += 3) {
        ASSERT_EQ(red[i + 1], 30000);
        ASSERT_EQ(red[i + 2], 30000);
        redMoved |= red[i] != 30000;
    }
    EXPECT_TRUE(redMoved);
    // A curve of 0 keeps the image on the plain path.
    EXPECT_EQ(applyAnalog(MP_calcPixelAnalogGrain, in, analogBlock(0.0f), 2, 0), in);
}

TEST(AnalogGrain, EmptyTextureSlotWritesNothing)
{
    // No textures are installed here. When the tests share a process, this relies on MP_Release
    // having emptied the slots that earlier runs filled.
    MP_Init("", 2, 1920, 1080);
    Pixels in = texturedImage(kAnalogW, kAnalogH);
    Pixels out(in.size(), 7);
    MP_Params block = analogBlock(1.0f);
    EXPECT_EQ(MP_calcPixelAnalogGrain(kAnalogW, kAnalogH, in.data(), out.data(), 6, 6, &block), MP_OUTOFMEMORY);
    MP_Release();
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
}
