#pragma once

// Small engine images for the statistics tests.

#include "engine/engine_init.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace stats_test {

// Interleaved 16-bit RGB, every pixel set to (r, g, b).
inline std::vector<uint16_t> flatImage(int width, int height, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> image((size_t)width * height * 3);
    for (size_t i = 0; i < image.size(); i += 3) {
        image[i] = r;
        image[i + 1] = g;
        image[i + 2] = b;
    }
    return image;
}

// Every pixel distinct: channel c of pixel (x, y) = (y * width + x) * 3 + c.
inline std::vector<uint16_t> numberedImage(int width, int height)
{
    std::vector<uint16_t> image((size_t)width * height * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = (uint16_t)(i & 0xFFFF);
    return image;
}

inline uint16_t* pixel(std::vector<uint16_t>& image, int width, int x, int y)
{
    return image.data() + ((size_t)y * width + x) * 3;
}

// Initialises the engine with a fixed thread count for each test.
class EngineTest : public ::testing::Test {
protected:
    virtual int threads() const { return 4; }
    void SetUp() override { MP_Init("", threads(), 1920, 1080); }
    void TearDown() override
    {
        MP_UI_SetCancelRequest(0);
        MP_Release();
    }
};

}  // namespace stats_test
