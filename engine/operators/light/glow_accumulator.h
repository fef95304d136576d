#pragma once

// The light that many streak tasks lay into one picture-sized accumulator.
// Each addition is rounded once to a 64-bit fixed-point number (32 fraction
// bits) and added atomically; integer sums do not depend on the order of the
// additions, so a picture gives the same bytes on every run and at every
// thread count, which float additions from racing tasks would not.

#include <atomic>
#include <cstdint>

#define MP_GLOW_FIXED_ONE 4294967296.0f

// Adds v (not negative, below 2^31) to the cell.
inline void MP_GlowAdd(int64_t* cell, float v)
{
    std::atomic_ref<int64_t>(*cell).fetch_add((int64_t)(v * MP_GLOW_FIXED_ONE), std::memory_order_relaxed);
}

// The sum of a cell once every task has finished.
inline float MP_GlowSum(int64_t cell)
{
    return (float)((double)cell * (1.0 / 4294967296.0));
}
