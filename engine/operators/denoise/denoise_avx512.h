#pragma once

// The sixteen-lane steps of the average and sub-average denoise, on
// processors with AVX-512 (the foundation, word and quadword sets with VL):
// the division by nine and the 3 x 3 window sums of a row. Only functions
// marked MP_AVX512 may call these, and only where MP_OperatorWideLanes() is
// true.

#include "engine/operators/frame/rgb48_avx512.h"

#include <immintrin.h>

#include <cstdint>

// GCC 12 warns of the undefined start register inside the AVX-512
// intrinsics themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"

namespace mp_denoise16 {

// floor(n / 9) of values 0 <= n < 2^21, as mp_avx2::divideBy9.
MP_AVX512 inline __m512i divideBy9(__m512i n)
{
    const __m512i magic = _mm512_set1_epi32((int)3817748708u);
    const __m512i even = _mm512_srli_epi64(_mm512_mul_epu32(n, magic), 35);
    const __m512i odd = _mm512_srli_epi64(_mm512_mul_epu32(_mm512_srli_epi64(n, 32), magic), 35);
    return _mm512_mask_blend_epi32(0xAAAA, even, _mm512_slli_epi64(odd, 32));
}

// Lane p of channel c takes word 3p + c of a block of sixteen pixels: the
// first two thirds from its first two registers, the lanes of kThird[c]
// from the last.
alignas(64) inline constexpr int32_t kWord[3][16] = {
    {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45},
    {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40, 43, 46},
    {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 38, 41, 44, 47}};
inline constexpr __mmask16 kThird[3] = {0xF800, 0xF800, 0xFC00};

// The 3 x 3 window sums by channel of the pixels 1 .. width - 2 of the
// middle one of three rows (width at least 18), from each column's sum of
// the three rows, computed once: a block of sixteen columns is added as the
// pixels lie (48 words, in 32 bits) and sorted into its channels, and the
// left and right neighbours' sums are the blocks shifted by one lane.
// group(at, S) gets the sums of pixels at .. at + 15, in groups of sixteen
// from `first` (1 .. 16; one group at 1 before it when it is above 1), the
// last ending at width - 1 and overlapping the one before: a group that
// reads nothing the groups write gives the pixels it computes again the
// same bytes.
template <class Group>
MP_AVX512 inline __attribute__((always_inline)) void windowSums16(const uint16_t* const rows[3], int width,
                                                                     int first, Group&& group)
{
    __m512i word[3];
#pragma GCC unroll 3
    for (int c = 0; c < 3; ++c)
        word[c] = _mm512_load_si512(kWord[c]);
    // The column sums of columns at .. at + 15; columns from `width` on are
    // read as zeros (masked loads, nothing read past the row).
    auto block = [&](int at, __m512i out[3]) MP_AVX512 __attribute__((always_inline)) {
        __m512i sum[3];
        if (at + 16 <= width) {
#pragma GCC unroll 3
            for (int part = 0; part < 3; ++part) {
                const int64_t offset = 3 * (int64_t)at + 16 * part;
                auto load = [&](const uint16_t* row) MP_AVX512 __attribute__((always_inline)) {
                    return _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + offset)));
                };
                sum[part] = _mm512_add_epi32(_mm512_add_epi32(load(rows[0]), load(rows[1])), load(rows[2]));
            }
        } else {
            const int words = 3 * (width - at);
#pragma GCC unroll 3
            for (int part = 0; part < 3; ++part) {
                const int have = words - 16 * part < 0 ? 0 : (words - 16 * part > 16 ? 16 : words - 16 * part);
                const __mmask16 mask = (__mmask16)((1u << have) - 1u);
                const int64_t offset = 3 * (int64_t)at + 16 * part;
                auto load = [&](const uint16_t* row) MP_AVX512 __attribute__((always_inline)) {
                    return _mm512_cvtepu16_epi32(_mm256_maskz_loadu_epi16(mask, row + offset));
                };
                sum[part] = _mm512_add_epi32(_mm512_add_epi32(load(rows[0]), load(rows[1])), load(rows[2]));
            }
        }
#pragma GCC unroll 3
        for (int c = 0; c < 3; ++c)
            out[c] = _mm512_mask_permutexvar_epi32(_mm512_permutex2var_epi32(sum[0], word[c], sum[1]), kThird[c],
                                                   word[c], sum[2]);
    };
    // One column's sums in every lane.
    auto column = [&](int col, __m512i out[3]) MP_AVX512 __attribute__((always_inline)) {
#pragma GCC unroll 3
        for (int c = 0; c < 3; ++c) {
            const int64_t at = 3 * (int64_t)col + c;
            out[c] = _mm512_set1_epi32((int)rows[0][at] + rows[1][at] + rows[2][at]);
        }
    };
    // Pixels at .. at + 15 from the column sums of at - 1 (lane 15 of
    // prev), at .. at + 15 (cur) and at + 16 (lane 0 of next).
    auto window = [&](int at, const __m512i prev[3], const __m512i cur[3], const __m512i next[3])
                      MP_AVX512 __attribute__((always_inline)) {
        __m512i S[3];
#pragma GCC unroll 3
        for (int c = 0; c < 3; ++c)
            S[c] = _mm512_add_epi32(_mm512_add_epi32(_mm512_alignr_epi32(cur[c], prev[c], 15), cur[c]),
                                    _mm512_alignr_epi32(next[c], cur[c], 1));
        group(at, S);
    };
    const int end = width - 1;
    __m512i prev[3], cur[3], next[3];
    int x = first;
    if (x > 1) {
        column(0, prev);
        block(1, cur);
        column(17, next);
        window(1, prev, cur, next);
    }
    column(x - 1, prev);
    block(x, cur);
    for (; x + 16 <= end; x += 16) {
        block(x + 16, next);
        window(x, prev, cur, next);
#pragma GCC unroll 3
        for (int c = 0; c < 3; ++c) {
            prev[c] = cur[c];
            cur[c] = next[c];
        }
    }
    if (x < end) {
        column(end - 17, prev);
        block(end - 16, cur);
        column(end, next);
        window(end - 16, prev, cur, next);
    }
}

}  // namespace mp_denoise16

#pragma GCC diagnostic pop
