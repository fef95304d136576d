/*
 * Supplies the sky and weather tests with pictures, textures and a table of operators with
 * starting parameters. SkyTest installs the synthetic textures before each test and resets engine
 * state afterwards. A test can take an entry of kSkyCases, build its block through params, run the
 * operator on skyImage and measure the effect with changedPixels. Textures and pictures are
 * computed from fixed seeds and coordinates, so they are the same in every run.
 */
#pragma once

// Pictures, parameter blocks and small synthetic textures of the sky and
// weather effect tests.

#include "light_fixture.h"

#include "engine/settings.h"
#include "engine/texture_store.h"

#include <cmath>
#include <cstdlib>

// 8-bit RGB noise around mid grey, fixed seed per slot.
inline void setByteTexture(int slot, int w, int h)
{
    auto* data = static_cast<uint8_t*>(std::malloc((size_t)w * h * 3));
    uint32_t seed = 7u + (uint32_t)slot;
    for (int i = 0; i < w * h * 3; ++i) {
        // Unsigned arithmetic wraps at 2^32 by definition. The top seven bits are taken because
        // the low bits of such a generator repeat quickly; they give 0 to 127, so bytes run from
        // 64 to 191. Slot 1 starts at 8, steps to 1027220423 and yields 64 + 30 = 94.
        seed = seed * 1664525u + 1013904223u;
        data[i] = (uint8_t)(64 + (seed >> 25));
    }
    MP_SetTexture(slot, w, h, data, 3);
}

// The snow texture's layout at 16 bits: 9 x 10 cells of 64 x 64, round
// flakes in the shape cells, soft masks in the ninth column.
inline void setSnowTexture(int w = 576, int h = 640)
{
    auto* data = static_cast<uint16_t*>(std::malloc((size_t)w * h * 6));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The centre of a 64-pixel cell lies between pixels 31 and 32, so the flake is
            // symmetric.
            const float cx = (float)(x % 64) - 31.5f, cy = (float)(y % 64) - 31.5f;
            const float d = std::sqrt(cx * cx + cy * cy) / 32.0f;
            // Flakes shrink from column to column: the first fades to zero 32 pixels from its
            // centre, the eighth, with slope 1.7, at about 19. The masks never reach zero; in a
            // cell corner d is about 1.39 and the value about 0.30.
            const float shape = x < 512 ? std::max(0.0f, 1.0f - d * (1.0f + (float)(x / 64) * 0.1f)) : 1.0f - d * 0.5f;
            uint16_t* p = data + ((size_t)y * w + x) * 3;
            // Only the second channel carries the shape; reading either of the others gives a
            // constant.
            p[0] = 1234;
            p[1] = (uint16_t)(std::max(0.0f, std::min(1.0f, shape)) * 65535.0f);
            p[2] = 4321;
        }
    MP_SetTexture(32, w, h, data, 6);
}

// Slot 1 (moon), the fog slots 520..527 and slot 32 (snow).
inline void installSkyTextures()
{
    setByteTexture(1, 64, 64);
    for (int slot = 520; slot <= 527; ++slot)
        setByteTexture(slot, 32, 32);
    setSnowTexture();
}

// Video processing, the frame number and the allocation hook outlast a single operator call, so
// they are reset after each test to keep one test from changing the next.
class SkyTest : public EffectEngineTest {
protected:
    void SetUp() override
    {
        EffectEngineTest::SetUp();
        installSkyTextures();
    }
    void TearDown() override
    {
        MP_UI_SetVideoProcessing(0);
        MP_SetFrameNumber(0);
        // The hook goes before the base class tears down, so nothing allocated there can be
        // refused by a test's hook.
        MP_SetAllocationHook(nullptr);
        EffectEngineTest::TearDown();
    }
};

// A dusky sky over darker land, with some colour in every channel.
inline Image skyImage(int width, int height)
{
    Image image((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint16_t* p = &image[((size_t)y * width + x) * 3];
            // Integer division sets the horizon: at height 30 the land starts at row 21.
            const bool land = y > height * 2 / 3;
            // Red over land grows by 40 per column and fits 16 bits up to x = 1413, where it is
            // 65520.
            p[0] = (uint16_t)(land ? 9000 + x * 40 : 5000 + x * 30);
            p[1] = (uint16_t)(land ? 11000 : 8000 + y * 50);
            p[2] = (uint16_t)(land ? 6000 : 14000 + (x * 7 + y * 13) % 900);
        }
    return image;
}

// One operator with the parameters the tests start from, and its blend row.
struct SkyCase {
    const char* name;
    int blendRow;
    // Returns a new block on each call, so a test may change it without affecting other tests.
    std::unique_ptr<MP_Params> (*params)();
};

// Row 5 is not set and keeps what blankParams gave it. As in the other builders here, the last row
// set is the blend row, with 100 in entry 1.
inline std::unique_ptr<MP_Params> flashParams()
{
    auto p = blankParams();
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.7071f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.3f;
    p->p[4][0] = 0.5f;
    p->p[6][0] = 0.2f;
    p->p[6][1] = 0.1f;
    p->p[6][2] = 0.8f;
    p->p[6][3] = 0.9f;
    p->p[7][2] = 0.8f;
    p->p[7][3] = 0.8f;
    p->p[7][4] = 1.0f;
    p->p[8][1] = 100.0f;
    return p;
}

inline std::unique_ptr<MP_Params> starsParams()
{
    auto p = blankParams();
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.35f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.6f;
    p->p[4][2] = 0.2f;
    p->p[4][3] = 0.3f;
    p->p[4][4] = 0.5f;
    p->p[5][1] = 100.0f;
    return p;
}

inline std::unique_ptr<MP_Params> moonParams()
{
    auto p = blankParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.4f;
    p->p[2][0] = 1.0f;
    p->p[3][0] = 0.3f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.4f;
    p->p[5][1] = 0.5f;
    p->p[6][1] = 100.0f;
    return p;
}

// Shared by lens flare and lens glow, so a change here moves the starting point of both.
inline std::unique_ptr<MP_Params> lensParams()
{
    auto p = blankParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.3f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.3f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.3f;
    p->p[5][1] = 0.3f;
    p->p[6][0] = 1.0f;
    p->p[6][1] = 0.9f;
    p->p[6][2] = 0.8f;
    p->p[7][1] = 100.0f;
    return p;
}

inline std::unique_ptr<MP_Params> rainParams()
{
    auto p = blankParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.6f;
    p->p[3][0] = 0.2f;
    p->p[4][1] = 100.0f;
    return p;
}

inline std::unique_ptr<MP_Params> snowParams()
{
    auto p = blankParams();
    p->p[0][0] = 0.0f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.8f;
    p->p[3][1] = 100.0f;
    return p;
}

inline std::unique_ptr<MP_Params> rainbowParams()
{
    auto p = blankParams();
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.3f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.0f;
    p->p[4][0] = 1.0f;
    p->p[5][0] = 0.5f;
    p->p[5][1] = 0.5f;
    p->p[6][1] = 100.0f;
    return p;
}

inline std::unique_ptr<MP_Params> polarLightParams()
{
    auto p = blankParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.4f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.1f;
    p->p[4][0] = 0.1f;
    p->p[4][1] = 0.6f;
    p->p[4][2] = 0.9f;
    p->p[4][3] = 0.5f;
    p->p[5][2] = 0.2f;
    p->p[5][3] = 1.0f;
    p->p[5][4] = 0.5f;
    p->p[6][1] = 100.0f;
    return p;
}

inline std::unique_ptr<MP_Params> reflectionParams()
{
    auto p = blankParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.25f;
    p->p[2][0] = 0.25f;
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
    p->p[4][1] = 100.0f;
    return p;
}

inline std::unique_ptr<MP_Params> tiltFogParams()
{
    auto p = blankParams();
    p->p[0][0] = 0.0f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.8f;
    p->p[3][0] = 0.3f;
    p->p[4][0] = 0.1f;
    p->p[4][1] = 0.2f;
    p->p[4][2] = 0.9f;
    p->p[4][3] = 0.8f;
    p->p[5][2] = 0.9f;
    p->p[5][3] = 0.9f;
    p->p[5][4] = 0.95f;
    p->p[6][1] = 100.0f;
    return p;
}

// blendRow has to match the row in which the builder puts its 100, such as 8 for flash and 3 for
// snow; a builder that gains a row needs its number changed here too.
inline const SkyCase kSkyCases[] = {
    {"MP_calcPixelFlash", 8, flashParams},          {"MP_calcPixelStars", 5, starsParams},
    {"MP_calcPixelMoon", 6, moonParams},            {"MP_calcPixelLensFlare", 7, lensParams},
    {"MP_calcPixelLensGlow", 7, lensParams},        {"MP_calcPixelRain", 4, rainParams},
    {"MP_calcPixelSnow", 3, snowParams},            {"MP_calcPixelRegenbogen", 6, rainbowParams},
    {"MP_calcPixelPolarLight", 6, polarLightParams}, {"MP_calcPixelReflection", 4, reflectionParams},
    {"MP_calcPixelTiltFog", 6, tiltFogParams},
};

// Pixels whose channels differ by more than `tolerance`.
inline int changedPixels(const Image& a, const Image& b, int tolerance = 0)
{
    int changed = 0;
    for (size_t i = 0; i < a.size(); i += 3)
        for (int c = 0; c < 3; ++c)
            if (std::abs((int)a[i + c] - (int)b[i + c]) > tolerance) {
                ++changed;
                // Leaves the channel loop so that a pixel counts once however many channels
                // differ. With tolerance 2, differences of 2, 0 and 3 count as one changed pixel,
                // and 2, 2 and 2 as none.
                break;
            }
    return changed;
}
