#pragma once

// The light that many streak tasks lay into one picture-sized accumulator.
// Each addition is rounded once to a 64-bit fixed-point number (32 fraction
// bits) and added atomically; integer sums do not depend on the order of the
// additions, so a picture gives the same bytes on every run and at every
// thread count, which float additions from racing tasks would not.

#include <atomic>
#include <cstdint>
#include <cstring>

#define MP_GLOW_FIXED_ONE 4294967296.0f

// Adds v (not negative, below 2^31) to the cell.
inline void MP_GlowAdd(int64_t* cell, float v)
{
    std::atomic_ref<int64_t>(*cell).fetch_add((int64_t)(v * MP_GLOW_FIXED_ONE), std::memory_order_relaxed);
}

// A path's additions gathered while it stays on one pixel, added to the
// accumulator in one atomic add a channel when it moves on. Each addition is
// rounded to fixed point before it is summed, so the sums are the ones the
// single adds would give.
template <int Channels>
struct MP_GlowRun {
    int64_t* cell = nullptr;
    int64_t sum[Channels] = {};

    void add(int64_t* at, const float* values)
    {
        if (at != cell) {
            flush();
            cell = at;
        }
        for (int c = 0; c < Channels; ++c)
            sum[c] += (int64_t)(values[c] * MP_GLOW_FIXED_ONE);
    }
    void flush()
    {
        if (!cell)
            return;
        for (int c = 0; c < Channels; ++c) {
            if (sum[c] != 0)
                std::atomic_ref<int64_t>(cell[c]).fetch_add(sum[c], std::memory_order_relaxed);
            sum[c] = 0;
        }
        cell = nullptr;
    }
    ~MP_GlowRun() { flush(); }
};

// The sum of a cell once every task has finished.
inline float MP_GlowSum(int64_t cell)
{
    return (float)((double)cell * (1.0 / 4294967296.0));
}

// Turns `count` finished cell sums into floats in the first half of the same
// memory (float i over the bytes of cell i / 2, which has been read by then),
// in one forward pass on the calling thread. Returns the floats.
inline float* MP_GlowSumsToFloats(int64_t* cells, int64_t count)
{
    unsigned char* bytes = reinterpret_cast<unsigned char*>(cells);
    for (int64_t i = 0; i < count; ++i) {
        int64_t cell;
        std::memcpy(&cell, bytes + i * 8, 8);
        const float v = MP_GlowSum(cell);
        std::memcpy(bytes + i * 4, &v, 4);
    }
    return reinterpret_cast<float*>(cells);
}
