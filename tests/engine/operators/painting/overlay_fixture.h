#pragma once

// Small synthetic textures for the texture overlays, put in the slots the
// tests choose with p[0][0] = 0 (and the second double-exposure slot), and a
// refused run of an overlay.

#include "tests/engine/operators/painting/painting_fixture.h"

namespace overlaytest {

using namespace paintingtest;

// An 8-bit RGB light of w x h: a warm disc falling off from the centre.
inline void setLightDisc8(int slot, int w, int h)
{
    auto* data = static_cast<uint8_t*>(std::malloc((size_t)w * h * 3));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = ((float)x + 0.5f) / (float)w - 0.5f, dy = ((float)y + 0.5f) / (float)h - 0.5f;
            const float f = std::max(0.0f, 1.0f - 2.0f * std::sqrt(dx * dx + dy * dy));
            uint8_t* p = data + ((size_t)y * w + x) * 3;
            p[0] = (uint8_t)(255.0f * f);
            p[1] = (uint8_t)(190.0f * f);
            p[2] = (uint8_t)(90.0f * f + 20.0f * (float)(x % 3));
        }
    MP_SetTexture(slot, w, h, data, 3);
}

inline void setFlat8(int slot, int w, int h, uint8_t r, uint8_t g, uint8_t b)
{
    auto* data = static_cast<uint8_t*>(std::malloc((size_t)w * h * 3));
    for (size_t i = 0; i < (size_t)w * h; ++i) {
        data[3 * i] = r;
        data[3 * i + 1] = g;
        data[3 * i + 2] = b;
    }
    MP_SetTexture(slot, w, h, data, 3);
}

// A 16-bit RGB colour pattern of w x h: red across, green down, blue in bands.
inline void setPattern16(int slot, int w, int h)
{
    auto* data = static_cast<uint16_t*>(std::malloc((size_t)w * h * 6));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = data + ((size_t)y * w + x) * 3;
            p[0] = (uint16_t)(x * 65535 / std::max(1, w - 1));
            p[1] = (uint16_t)(y * 65535 / std::max(1, h - 1));
            p[2] = (uint16_t)(((x / 8 + y / 8) % 2) * 50000);
        }
    MP_SetTexture(slot, w, h, data, 6);
}

// A 16-bit dust texture of side x side: white, with a black square of 40
// pixels in the middle of each 128 x 128 tile.
inline void setDust(int slot, int side = 512)
{
    auto* data = static_cast<uint16_t*>(std::malloc((size_t)side * side * 6));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int tx = x % 128, ty = y % 128;
            const bool dust = tx >= 44 && tx < 84 && ty >= 44 && ty < 84;
            uint16_t* p = data + ((size_t)y * side + x) * 3;
            p[0] = p[1] = p[2] = dust ? 0 : 65535;
        }
    MP_SetTexture(slot, side, side, data, 6);
}

// An 8-bit RGB texture of w x h whose pixel (x, y) `fill` writes.
template <class Fill>
inline void setTexture8(int slot, int w, int h, Fill&& fill)
{
    auto* data = static_cast<uint8_t*>(std::malloc((size_t)w * h * 3));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            fill(x, y, data + ((size_t)y * w + x) * 3);
    MP_SetTexture(slot, w, h, data, 3);
}

// Tone, firework, film frame, projection, vignette and window light.
inline void installToneAndFrameTextures()
{
    setPattern16(140, 32, 32);
    setLightDisc8(720, 64, 64);
    setLightDisc8(300, 50, 40);
    setLightDisc8(340, 40, 40);
    setLightDisc8(240, 32, 32);
    setLightDisc8(790, 50, 50);
}

// The first texture of every overlay family (and the second double exposure).
inline void installOverlayTextures()
{
    for (int slot : {600, 630, 930, 680})
        setLightDisc8(slot, 48, 40);
    setDust(61);
    setLightDisc8(740, 600, 600);
    setPattern16(110, 64, 64);
    setPattern16(280, 40, 40);
    setFlat8(281, 32, 32, 128, 128, 128);
    installToneAndFrameTextures();
}

// Runs `name` (3 threads, overlay textures installed) expecting -1 with the
// source and a separate destination untouched; `textures` runs after that.
inline void expectOverlayRefused(const char* name, const MP_Params& base, const Image& src,
                                 void (*textures)() = nullptr)
{
    MP_Init("", 3, 1920, 1080);
    installOverlayTextures();
    if (textures)
        textures();
    MP_Params params = base;
    Image image = src;
    Image out = flat(src.width, src.height, 1, 2, 3);
    const Image untouched = out;
    EXPECT_EQ(MP_calcCPUKernel(name, src.width, src.height, image.data.data(), out.data.data(), 6, 6, &params, -1,
                               0.0f, 1.0f),
              MP_OUTOFMEMORY)
        << name;
    MP_Release();
    EXPECT_TRUE(untouched == out) << "the destination is untouched";
    EXPECT_TRUE(src == image) << "the source is unchanged";
}

inline Image runOverlay(const char* name, int threads, const MP_Params& base, const Image& src, bool inPlace = false,
                        int* status = nullptr, void (*textures)() = installOverlayTextures)
{
    return run(name, threads, base, src, inPlace, status, 0, textures);
}

}  // namespace overlaytest
