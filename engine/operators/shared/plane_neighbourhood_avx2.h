#pragma once

// The 3 x 3 neighbourhoods of eight neighbouring pixels of a 16-bit plane in
// AVX2 registers: minimum, maximum and sum of the nine values, and the centre,
// as 32-bit integers. Exactly MP_Neighbourhood3x3's values (integers), for
// columns whose neighbours lie inside the row (x >= 1, x + 8 < width).

#include "engine/operators/frame/rgb48_avx2.h"

#include <cstdint>

namespace mp_avx2 {

struct Neighbourhoods8 {
    __m256i lo, hi, sum, centre;
};

MP_AVX2 inline __m256i loadPlane8(const uint16_t* p)
{
    return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// up, mid and down are the three plane rows; x the first of the eight columns.
MP_AVX2 inline Neighbourhoods8 neighbourhoods8(const uint16_t* up, const uint16_t* mid, const uint16_t* down, int x)
{
    Neighbourhoods8 n;
    n.centre = loadPlane8(mid + x);
    __m256i lo = n.centre, hi = n.centre, sum = _mm256_setzero_si256();
    const uint16_t* rows[3] = {up, mid, down};
    // Unrolled: as loops (GCC at -O2) the window costs a third more.
#pragma GCC unroll 3
    for (int r = 0; r < 3; ++r)
#pragma GCC unroll 3
        for (int i = -1; i <= 1; ++i) {
            const __m256i v = loadPlane8(rows[r] + x + i);
            lo = _mm256_min_epi32(lo, v);
            hi = _mm256_max_epi32(hi, v);
            sum = _mm256_add_epi32(sum, v);
        }
    n.lo = lo;
    n.hi = hi;
    n.sum = sum;
    return n;
}

}  // namespace mp_avx2
