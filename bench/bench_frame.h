#pragma once

// A 3840 x 2160 frame of 48-bit noise and a plain copy of it: the reference
// the memory-bound per-frame passes are read against.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace benchframe {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

struct Frame {
    Frame() : pixels((size_t)kWidth * kHeight * 3), copy(pixels.size())
    {
        uint32_t seed = 7;
        for (uint16_t& v : pixels) {
            seed = seed * 1664525u + 1013904223u;
            v = (uint16_t)(seed >> 16);
        }
    }
    std::vector<uint16_t> pixels;
    std::vector<uint16_t> copy;
};

inline Frame& frame()
{
    static Frame instance;
    return instance;
}

inline void BM_FrameCopy(benchmark::State& state)
{
    Frame& f = frame();
    for (auto _ : state) {
        std::memcpy(f.copy.data(), f.pixels.data(), f.pixels.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
}

}  // namespace benchframe
