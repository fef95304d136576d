/*
 * Starts and releases the engine around each render test and builds test data: sources are
 * interleaved 16-bit RGB, rendered pictures packed 32-bit ARGB.
 */
#pragma once

#include "engine/engine_init.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace renderfx {

// Every render test starts from a freshly started engine with two threads.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 2, 1920, 1080); }
    void TearDown() override { MP_Release(); }
};

using Image = std::vector<uint16_t>;
using Picture = std::vector<uint32_t>;

inline Image constantImage(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Image img((size_t)w * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

// The caller keeps x and y inside the image; with w = 20, pixel (5, 2) starts at (2 x 20 + 5) x 3
// = 135.
inline void setPixel(Image& img, int w, int x, int y, uint16_t r, uint16_t g, uint16_t b)
{
    uint16_t* p = &img[((size_t)y * w + x) * 3];
    p[0] = r;
    p[1] = g;
    p[2] = b;
}

// Channels must be 0 to 255: b = 256 would set green's lowest bit.
inline uint32_t argb(int r, int g, int b) { return 0xFF000000u | ((uint32_t)r << 16) | ((uint32_t)g << 8) | (uint32_t)b; }
inline uint32_t grey(int g) { return argb(g, g, g); }

constexpr uint32_t kBackground = 0xFF2E2E2Eu;

}  // namespace renderfx
