#pragma once

// Shared fixture pieces of the super-resolution tests.

#include "engine/engine_init.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace srtest {

using Image = std::vector<uint16_t>;

inline void initEngine(int threads)
{
    MP_Init("", threads, 1920, 1080);
    MP_UI_SetCancelRequest(0);
    MP_UI_SetDebugOutput(0);
}

inline Image noiseImage(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    Image image((size_t)width * height * 3);
    for (uint16_t& v : image)
        v = (uint16_t)(random() & 0xFFFF);
    return image;
}

// Runs the engine with each thread count and releases it afterwards.
struct EngineThreads : testing::Test {
    void TearDown() override
    {
        MP_UI_SetCancelRequest(0);
        MP_Release();
    }
};

}  // namespace srtest
