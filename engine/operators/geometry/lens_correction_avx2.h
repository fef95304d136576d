#pragma once

// The plain LensCorrection row eight pixels at a time, with the scalar
// worker's float operations in its order (square root and division are exact
// in both forms), its inside test and its sampler's integer arithmetic, so
// both give the same bits. A position passing the inside test lies at least
// one column and row short of the last, so the four cells need no clamp.
// Only code compiled for AVX2 may call it, after MP_OperatorVectorPath(), and
// only for images of fewer than 2^31 values (element offsets are 32-bit
// lanes).

#include "engine/operators/frame/rgb48_avx2.h"

#include <cstdint>

namespace mp_lens_avx2 {

// The scaling of every pixel of one row: x runs in tx (per column), the row
// gives ty2 and dy, form the sign of the distortion (+1 divides cc by the
// distance, -1 divides the distance by cc, 0 keeps it).
struct Row {
    const float* tx;
    float ty2, dy;
    int form;
    float cc, size;
};

// Channels 0 and 1 of the pixels at element offsets `at` from one gather,
// channel 2 from a second one that reads a half element earlier, so no read
// passes the pixel's last value.
struct Cell8 {
    __m256i c[3];
};

MP_AVX2 inline Cell8 readCell8(const uint16_t* source, __m256i at)
{
    const __m256i low = _mm256_i32gather_epi32(reinterpret_cast<const int*>(source), at, 2);
    const __m256i high = _mm256_i32gather_epi32(reinterpret_cast<const int*>(source + 1), at, 2);
    return Cell8{{_mm256_and_si256(low, _mm256_set1_epi32(0xFFFF)), _mm256_srli_epi32(low, 16),
                  _mm256_srli_epi32(high, 16)}};
}

MP_AVX2 inline __m256i blend14(__m256i a, __m256i b, __m256i weight)
{
    const __m256i rest = _mm256_sub_epi32(_mm256_set1_epi32(16384), weight);
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(a, rest), _mm256_mullo_epi32(b, weight)), 14);
}

// Writes the pixels 0 .. n - 1 of row d (n a multiple of 8).
MP_AVX2 inline void plainRow(const Row& row, int n, int width, int height, const uint16_t* source, uint16_t* d)
{
    const float w = (float)width, h = (float)height;
    const __m256 halfW = _mm256_set1_ps(w * 0.5f);
    const __m256 halfH = _mm256_set1_ps(h * 0.5f);
    const __m256 lastX = _mm256_set1_ps(w - 1.0f), lastY = _mm256_set1_ps(h - 1.0f);
    const __m256 ty2 = _mm256_set1_ps(row.ty2), dy = _mm256_set1_ps(row.dy);
    const __m256 cc = _mm256_set1_ps(row.cc), size = _mm256_set1_ps(row.size);
    const __m256 zero = _mm256_setzero_ps();
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i rowElements = _mm256_set1_epi32(width * 3);
    const __m256i three = _mm256_set1_epi32(3);
    const __m256 unit = _mm256_set1_ps(16384.0f);
    for (int x = 0; x < n; x += 8, d += 24) {
        const __m256 tx = _mm256_loadu_ps(row.tx + x);
        const __m256 rr = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(tx, tx), ty2));
        __m256 m = _mm256_set1_ps(1.0f);
        if (row.form > 0)
            m = _mm256_div_ps(cc, rr);
        else if (row.form < 0)
            m = _mm256_div_ps(rr, cc);
        const __m256 scale = _mm256_mul_ps(m, size);
        const __m256 fx = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), lanes));
        __m256 sx = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(fx, halfW), scale), halfW);
        __m256 sy = _mm256_add_ps(_mm256_mul_ps(dy, scale), halfH);
        const __m256 inside =
            _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(sx, zero, _CMP_GE_OQ), _mm256_cmp_ps(sx, lastX, _CMP_LT_OQ)),
                          _mm256_and_ps(_mm256_cmp_ps(sy, zero, _CMP_GE_OQ), _mm256_cmp_ps(sy, lastY, _CMP_LT_OQ)));
        const int insideBits = _mm256_movemask_ps(inside);
        if (insideBits == 0) {
            const __m256i black = _mm256_setzero_si256();
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), black);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 16), _mm256_castsi256_si128(black));
            continue;
        }
        // Lanes outside read pixel (0, 0) and are cleared afterwards.
        sx = _mm256_and_ps(sx, inside);
        sy = _mm256_and_ps(sy, inside);
        const __m256i ix = _mm256_cvttps_epi32(sx), iy = _mm256_cvttps_epi32(sy);
        const __m256i wx = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(sx, _mm256_cvtepi32_ps(ix)), unit));
        const __m256i wy = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(sy, _mm256_cvtepi32_ps(iy)), unit));
        const __m256i at00 = _mm256_add_epi32(_mm256_mullo_epi32(iy, rowElements), _mm256_mullo_epi32(ix, three));
        const __m256i at10 = _mm256_add_epi32(at00, rowElements);
        const Cell8 p00 = readCell8(source, at00), p01 = readCell8(source, _mm256_add_epi32(at00, three));
        const Cell8 p10 = readCell8(source, at10), p11 = readCell8(source, _mm256_add_epi32(at10, three));
        const __m256i keep = _mm256_castps_si256(inside);
        __m256i out[3];
        for (int c = 0; c < 3; ++c) {
            const __m256i left = blend14(p00.c[c], p10.c[c], wy);
            const __m256i right = blend14(p01.c[c], p11.c[c], wy);
            out[c] = _mm256_and_si256(blend14(left, right, wx), keep);
        }
        mp_avx2::storePixels8(d, out[0], out[1], out[2]);
    }
}

}  // namespace mp_lens_avx2
