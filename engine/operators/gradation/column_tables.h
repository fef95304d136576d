#pragma once

// Column index tables of the window operators (erode, dilate, Doppler,
// artefact removal). The driver fills one table for the whole run before any
// row job starts, so a table that cannot be had stops the run before anything
// is written; the jobs only read it.

#include <cstdint>

// Panorama: 3 x width entries, entry j = j mod width, so column x + dx of a
// window lies at entry width + x + dx for -width <= dx < 2 x width - x.
inline void MP_FillWrapColumns(int32_t* table, int width)
{
    for (int j = 0; j < 3 * width; ++j)
        table[j] = j % width;
}

// Clamped columns as offsets within an RGB row: 5 x width entries, entry j =
// 3 x clamp(j - 2 x width, 0, width - 1), so column x + dx lies at entry
// 2 x width + x + dx for -2 x width <= dx < 3 x width - x.
inline void MP_FillClampedColumnOffsets(int32_t* table, int width)
{
    for (int j = 0; j < 5 * width; ++j) {
        const int c = j - 2 * width;
        table[j] = 3 * (c < 0 ? 0 : (c > width - 1 ? width - 1 : c));
    }
}
