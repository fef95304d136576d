#pragma once

// Fixtures of the colour and exposure operator tests: images, parameter
// blocks and a runner that starts the engine with a given thread count.

#include "engine/compute/cpu_dispatcher.h"
#include "engine/engine_init.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <cstring>
#include <memory>
#include <vector>

namespace colourtest {

using Image = std::vector<uint16_t>;

constexpr int W = 256;
constexpr int H = 256;

// Every 16-bit value once in each channel, in three different orders.
inline Image everyValue()
{
    Image image(W * H * 3);
    for (int i = 0; i < W * H; ++i) {
        image[3 * i] = (uint16_t)i;
        image[3 * i + 1] = (uint16_t)(i * 40503);
        image[3 * i + 2] = (uint16_t)(65535 - i);
    }
    return image;
}

inline Image flatImage(int pixels, uint16_t r, uint16_t g, uint16_t b)
{
    Image image((size_t)pixels * 3);
    for (int i = 0; i < pixels; ++i) {
        image[3 * i] = r;
        image[3 * i + 1] = g;
        image[3 * i + 2] = b;
    }
    return image;
}

// A zeroed block with the engine's luminance weights.
inline std::unique_ptr<MP_Params> blankParams()
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    return params;
}

// Six curve points of row `row` at height y.
inline void setFlatCurve(MP_Params* params, int row, float y)
{
    for (int k = 0; k < 6; ++k) {
        params->p[row][2 * k] = 0.2f * (float)k;
        params->p[row][2 * k + 1] = y;
    }
}

// One additive geometry set in row `row` around the image centre.
inline void addGeometrySet(MP_Params* params, int row)
{
    float* set = params->p[row];
    set[0] = 1.0f;
    set[1] = set[2] = 0.25f;
    set[3] = 1.0f;
    set[5] = 1.0f;
    set[6] = set[7] = 0.5f;
}

// Runs `name` through the CPU dispatcher on `threads` threads, in place or
// into a separate zeroed destination; returns the result image.
inline Image run(const char* name, int threads, const MP_Params& base, const Image& source, bool inPlace = false,
                 int width = W, int height = H, int* result = nullptr)
{
    MP_Init("", threads, 1920, 1080);
    MP_Params params = base;
    Image image = source;
    Image out(source.size(), 0);
    uint16_t* destination = inPlace ? image.data() : out.data();
    const int r = MP_calcCPUKernel(name, width, height, image.data(), destination, 6, 6, &params, -1, 0.0f, 1.0f);
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, MP_SUCCESS) << name;
    MP_Release();
    return inPlace ? image : out;
}

// A strip eight pixels wide of the given colours in turn.
inline Image colourStrip(std::initializer_list<std::array<uint16_t, 3>> colours, int pixels = 32)
{
    Image image((size_t)pixels * 3);
    const auto* c = colours.begin();
    for (int i = 0; i < pixels; ++i) {
        const auto& colour = c[i % colours.size()];
        for (int k = 0; k < 3; ++k)
            image[3 * i + k] = colour[k];
    }
    return image;
}

// Runs `name` on three threads over a strip of colourStrip.
inline Image runStrip(const char* name, const MP_Params& params, const Image& strip)
{
    return run(name, 3, params, strip, false, 8, (int)(strip.size() / 24));
}

}  // namespace colourtest
