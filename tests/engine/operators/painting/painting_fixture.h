#pragma once

// Test images and parameter blocks of the painting operators, and a run of
// an operator by name through the CPU dispatcher at a given engine thread
// count, into a separate destination or in place.

#include "engine/compute/cpu_dispatcher.h"
#include "engine/compute/kernel_shape.h"
#include "engine/engine_init.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/texture_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace paintingtest {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint16_t> data;
    uint16_t& at(int x, int y, int c) { return data[((size_t)y * width + x) * 3 + c]; }
    uint16_t at(int x, int y, int c) const { return data[((size_t)y * width + x) * 3 + c]; }
    bool operator==(const Image& other) const = default;
};

inline Image flat(int width, int height, uint16_t r, uint16_t g, uint16_t b)
{
    Image image{width, height, std::vector<uint16_t>((size_t)width * height * 3)};
    for (size_t i = 0; i < image.data.size(); i += 3) {
        image.data[i] = r;
        image.data[i + 1] = g;
        image.data[i + 2] = b;
    }
    return image;
}

// A diagonal colour gradient with a bright disc and fixed-seed noise of a
// few thousand units: edges, flat parts and texture in one picture.
inline Image textured(int width, int height, uint32_t seed = 7)
{
    Image image{width, height, std::vector<uint16_t>((size_t)width * height * 3)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int dx = x - width / 3, dy = y - height / 2;
            const bool disc = dx * dx + dy * dy < (width * width) / 25;
            for (int c = 0; c < 3; ++c) {
                seed = seed * 1664525u + 1013904223u;
                int v = (x * 40000) / width + (y * 20000) / height + c * 4000 + (int)(seed >> 20) - 2048;
                if (disc)
                    v += 25000;
                image.at(x, y, c) = (uint16_t)std::min(65535, std::max(0, v));
            }
        }
    return image;
}

// A parameter block as executeKernel leaves it for a full-size run: engine
// luminance weights, loop-step multiplier 17.5, the kernel shape of
// `radius`; every row zero, so opacity rows must be set by the test.
inline std::unique_ptr<MP_Params> block(int radius)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->loopstep = 1;
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = 2.0f;
    params->unit_kernel_multiplier = 1.0f;
    params->cpu_loopstep_mulitplier = 17.5f;
    params->gpu_loopstep_mulitplier = 17.5f;
    MP_CalcKernelShapeTable(radius, params.get());
    return params;
}

// A flat curve at `value` in row `row`.
inline void flatCurve(MP_Params* params, int row, float value)
{
    for (int k = 0; k < 6; ++k) {
        params->p[row][2 * k] = 0.2f * (float)k;
        params->p[row][2 * k + 1] = value;
    }
}

// An additive ellipse over the middle of the picture in geometry row `row`.
inline void ellipse(MP_Params* params, int row)
{
    const float set[8] = {1, 0.35f, 0.4f, 0.3f, 0.5f, 1.0f, 0.45f, 0.5f};
    std::memcpy(params->p[row], set, sizeof set);
}

// A 16-bit RGB texture of w x h in `slot` whose green is alpha(x, y) x 256
// + 128 (the stamp alpha is its high byte); red and blue are a gradient.
template <class Alpha>
inline void setStamp(int slot, int w, int h, Alpha&& alpha)
{
    auto* data = static_cast<uint16_t*>(std::malloc((size_t)w * h * 6));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = data + ((size_t)y * w + x) * 3;
            p[0] = (uint16_t)(x * 900);
            p[1] = (uint16_t)(std::min(255, std::max(0, (int)alpha(x, y))) * 256 + 128);
            p[2] = (uint16_t)(y * 900);
        }
    MP_SetTexture(slot, w, h, data, 6);
}

// A round stamp with a soft rim, filling a size x size texture.
inline void setRoundStamp(int slot, int size)
{
    setStamp(slot, size, size, [size](int x, int y) {
        const float c = 0.5f * (float)(size - 1);
        const float d = std::hypot((float)x - c, (float)y - c) / c;
        return (1.0f - d) * 4.0f * 255.0f;
    });
}

// An 8-bit RGB chalk grain of 32 x 32: fixed-seed noise around mid grey.
inline void setChalkGrain(int slot)
{
    auto* data = static_cast<uint8_t*>(std::malloc(32 * 32 * 3));
    uint32_t seed = 11u + (uint32_t)slot;
    for (int i = 0; i < 32 * 32 * 3; ++i) {
        seed = seed * 1664525u + 1013904223u;
        data[i] = (uint8_t)(96 + (seed >> 25));
    }
    MP_SetTexture(slot, 32, 32, data, 3);
}

// The textures the brush and chalk operators read: small round brush stamps
// in 440..471 (64 x 64) and 770..785 (128 x 128), grains in 510..513.
inline void installPaintingTextures()
{
    for (int slot = 440; slot <= 471; ++slot)
        setRoundStamp(slot, 64);
    for (int slot = 770; slot <= 785; ++slot)
        setRoundStamp(slot, 128);
    for (int slot = 510; slot <= 513; ++slot)
        setChalkGrain(slot);
}

// Runs `name` at `threads` on a copy of `src`; the result is the destination
// (in place: the picture itself). `status` receives the driver's result.
// `textures` fills the texture store after the engine starts.
inline Image run(const char* name, int threads, const MP_Params& base, const Image& src, bool inPlace = false,
                 int* status = nullptr, int panorama = 0, void (*textures)() = installPaintingTextures)
{
    MP_Init("", threads, 1920, 1080);
    textures();
    MP_UI_SetPanoramaMode(panorama);
    MP_Params* params = new MP_Params(base);
    Image image = src;
    Image out{src.width, src.height, std::vector<uint16_t>(src.data.size(), 0)};
    uint16_t* dst = inPlace ? image.data.data() : out.data.data();
    const int result = MP_calcCPUKernel(name, src.width, src.height, image.data.data(), dst, 6, 6, params, -1,
                                        0.0f, 1.0f);
    if (status)
        *status = result;
    else
        EXPECT_EQ(result, MP_SUCCESS) << name;
    delete params;
    MP_UI_SetPanoramaMode(0);
    MP_Release();
    return inPlace ? image : out;
}

// Runs `name` (3 threads, textures installed) expecting -1 with the source
// and a separate destination untouched.
inline void expectRefused(const char* name, const MP_Params& base, const Image& src)
{
    MP_Init("", 3, 1920, 1080);
    installPaintingTextures();
    MP_Params params = base;
    Image image = src;
    Image out = flat(src.width, src.height, 1, 2, 3);
    const Image untouched = out;
    EXPECT_EQ(MP_calcCPUKernel(name, src.width, src.height, image.data.data(), out.data.data(), 6, 6, &params, -1,
                               0.0f, 1.0f),
              MP_OUTOFMEMORY);
    MP_Release();
    EXPECT_TRUE(untouched == out) << "the destination is untouched";
    EXPECT_TRUE(src == image) << "the source is unchanged";
}

inline ::testing::AssertionResult sameImage(const Image& expected, const Image& actual)
{
    if (expected.data.size() != actual.data.size())
        return ::testing::AssertionFailure() << "sizes differ";
    for (size_t i = 0; i < expected.data.size(); ++i)
        if (expected.data[i] != actual.data[i])
            return ::testing::AssertionFailure() << "first difference at value " << i << " (pixel " << i / 3
                                                 << "): expected " << expected.data[i] << ", got "
                                                 << actual.data[i];
    return ::testing::AssertionSuccess();
}

// Largest absolute difference between two pictures of one size.
inline int largestDifference(const Image& a, const Image& b)
{
    int largest = 0;
    for (size_t i = 0; i < a.data.size(); ++i)
        largest = std::max(largest, std::abs((int)a.data[i] - (int)b.data[i]));
    return largest;
}

}  // namespace paintingtest
