#pragma once

// The sixteen-lane steps of the average and sub-average denoise, on
// processors with AVX-512 (the foundation, word and quadword sets with VL):
// sixteen interleaved 16-bit RGB pixels in and out of three channel
// registers, stores around the cache for 4K frames, the division by nine
// and the 3 x 3 window sums of a row. Only functions marked MP_DN_AVX512 may
// call these, and only where MP_OperatorWideLanes() is true.

#include "engine/operators/frame/fast_path.h"

#include <immintrin.h>

#include <cstdint>

#define MP_DN_AVX512 __attribute__((target("avx2,avx512f,avx512vl,avx512dq,avx512bw")))

// GCC 12 warns of the undefined start register inside the AVX-512
// intrinsics themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"

namespace mp_denoise16 {

// Word positions: kPick[c][p] is channel c of pixel p among the 48 words of
// sixteen pixels; kPlace[k] is where word k of the pixels comes from among
// the channels' words laid out as r (0 .. 15), g (16 .. 31), b (32 .. 47).
alignas(64) inline constexpr uint16_t kPick[3][32] = {
    {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45},
    {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40, 43, 46},
    {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 38, 41, 44, 47}};
alignas(64) inline constexpr uint16_t kPlace[64] = {
    0,  16, 32, 1,  17, 33, 2,  18, 34, 3,  19, 35, 4,  20, 36, 5,  21, 37, 6,  22, 38, 7,
    23, 39, 8,  24, 40, 9,  25, 41, 10, 26, 42, 11, 27, 43, 12, 28, 44, 13, 29, 45, 14, 30,
    46, 15, 31, 47};

struct Channels16 {
    __m512i r, g, b;
};

// The channels of sixteen pixels as 32-bit integers; reads the 96 bytes
// of the pixels and nothing beyond.
MP_DN_AVX512 inline Channels16 loadPixels16(const uint16_t* s)
{
    const __m512i low = _mm512_loadu_si512(s);
    const __m512i high = _mm512_zextsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 32)));
    auto channel = [&](int c) MP_DN_AVX512 __attribute__((always_inline)) {
        const __m512i pick = _mm512_load_si512(kPick[c]);
        return _mm512_cvtepu16_epi32(_mm512_castsi512_si256(_mm512_permutex2var_epi16(low, pick, high)));
    };
    return Channels16{channel(0), channel(1), channel(2)};
}

// Stores sixteen pixels from channel registers of values 0 .. 65535.
MP_DN_AVX512 inline void storePixels16(uint16_t* d, __m512i r, __m512i g, __m512i b)
{
    const __m512i rg =
        _mm512_inserti64x4(_mm512_castsi256_si512(_mm512_cvtepi32_epi16(r)), _mm512_cvtepi32_epi16(g), 1);
    const __m512i bb = _mm512_castsi256_si512(_mm512_cvtepi32_epi16(b));
    const __m512i front = _mm512_permutex2var_epi16(rg, _mm512_load_si512(kPlace), bb);
    const __m512i back = _mm512_permutex2var_epi16(rg, _mm512_load_si512(kPlace + 32), bb);
    _mm512_storeu_si512(d, front);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 32), _mm512_castsi512_si256(back));
}

// storePixels16 around the cache (16-byte streaming stores) when `stream`
// and d lies on 16 bytes, a plain store elsewhere. The band ends with an
// sfence (streamFence) before another thread reads what it wrote.
MP_DN_AVX512 inline void streamPixels16(bool stream, uint16_t* d, __m512i r, __m512i g, __m512i b)
{
    if (!stream || (reinterpret_cast<uintptr_t>(d) & 15) != 0) {
        storePixels16(d, r, g, b);
        return;
    }
    const __m512i rg =
        _mm512_inserti64x4(_mm512_castsi256_si512(_mm512_cvtepi32_epi16(r)), _mm512_cvtepi32_epi16(g), 1);
    const __m512i bb = _mm512_castsi256_si512(_mm512_cvtepi32_epi16(b));
    const __m512i front = _mm512_permutex2var_epi16(rg, _mm512_load_si512(kPlace), bb);
    const __m512i back = _mm512_permutex2var_epi16(rg, _mm512_load_si512(kPlace + 32), bb);
    auto* to = reinterpret_cast<__m128i*>(d);
    _mm_stream_si128(to, _mm512_castsi512_si128(front));
    _mm_stream_si128(to + 1, _mm512_extracti32x4_epi32(front, 1));
    _mm_stream_si128(to + 2, _mm512_extracti32x4_epi32(front, 2));
    _mm_stream_si128(to + 3, _mm512_extracti32x4_epi32(front, 3));
    _mm_stream_si128(to + 4, _mm512_castsi512_si128(back));
    _mm_stream_si128(to + 5, _mm512_extracti32x4_epi32(back, 1));
}

// The first pixel from 1 on whose 16-bit RGB pixel lies on 16 bytes in a
// row at d (an even address): six bytes a pixel meet every even remainder
// within eight pixels.
inline int streamStart(const uint16_t* d)
{
    int at = 1;
    while (((reinterpret_cast<uintptr_t>(d) + 6 * (uintptr_t)at) & 15) != 0 && at < 8)
        ++at;
    return at;
}

inline void streamFence()
{
    _mm_sfence();
}

// From this size a result plane would not stay in the cache for the final
// copy anyway (the frame's streamed copy starts there too), so its stores
// bypass the cache.
inline constexpr uint64_t kStreamFrom = 24 * 1024 * 1024;

// floor(n / 9) of values 0 <= n < 2^21, as mp_avx2::divideBy9.
MP_DN_AVX512 inline __m512i divideBy9(__m512i n)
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
MP_DN_AVX512 inline __attribute__((always_inline)) void windowSums16(const uint16_t* const rows[3], int width,
                                                                     int first, Group&& group)
{
    __m512i word[3];
#pragma GCC unroll 3
    for (int c = 0; c < 3; ++c)
        word[c] = _mm512_load_si512(kWord[c]);
    // The column sums of columns at .. at + 15; columns from `width` on are
    // read as zeros (masked loads, nothing read past the row).
    auto block = [&](int at, __m512i out[3]) MP_DN_AVX512 __attribute__((always_inline)) {
        __m512i sum[3];
        if (at + 16 <= width) {
#pragma GCC unroll 3
            for (int part = 0; part < 3; ++part) {
                const int64_t offset = 3 * (int64_t)at + 16 * part;
                auto load = [&](const uint16_t* row) MP_DN_AVX512 __attribute__((always_inline)) {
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
                auto load = [&](const uint16_t* row) MP_DN_AVX512 __attribute__((always_inline)) {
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
    auto column = [&](int col, __m512i out[3]) MP_DN_AVX512 __attribute__((always_inline)) {
#pragma GCC unroll 3
        for (int c = 0; c < 3; ++c) {
            const int64_t at = 3 * (int64_t)col + c;
            out[c] = _mm512_set1_epi32((int)rows[0][at] + rows[1][at] + rows[2][at]);
        }
    };
    // Pixels at .. at + 15 from the column sums of at - 1 (lane 15 of
    // prev), at .. at + 15 (cur) and at + 16 (lane 0 of next).
    auto window = [&](int at, const __m512i prev[3], const __m512i cur[3], const __m512i next[3])
                      MP_DN_AVX512 __attribute__((always_inline)) {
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
