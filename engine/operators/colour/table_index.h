#pragma once

// The table index of a 0 .. 1 value from a preset-weighted sum (luminance):
// trunc(v x 65535) modulo 65,536, so weights that sum above 1 never read
// outside a 65,536-entry table. Values beyond the int range (and NaN) take
// index 0, as the vector conversion gives them.

#include <cstdint>

inline uint32_t MP_WrappedTableIndex(float value)
{
    const float v = value * 65535.0f;
    const int i = v > -2147483648.0f && v < 2147483648.0f ? (int)v : INT32_MIN;
    return (uint32_t)i & 0xFFFFu;
}
