#pragma once

// Eight positions at a time through the clamped 16-bit bilinear sampler
// (MP_addPixelBilinearI in pixel_samplers.h), with the same integer
// arithmetic and so the same results lane for lane: the cell, the 14-bit
// weights, the vertical blend truncated before the horizontal one, black for
// a position that is not finite. 32-bit products wrap as the scalar form's
// do. Only code compiled for AVX2 may call it, and the image must hold fewer
// than 2^31 - 2 values (element offsets are 32-bit lanes).

#include "engine/operators/frame/rgb48_avx2.h"

#include <cstdint>

namespace mp_sampler_avx2 {

// One axis of the clamp rule for eight positions: the first index, the next
// one (both clamped to [0, size)) and the 14-bit weight of the next one.
struct Axis8 {
    __m256i i0, i1, weight;
};

MP_AVX2 inline Axis8 clampAxis8(__m256 v, int size)
{
    const __m256 far = _mm256_set1_ps(16777216.0f);
    v = _mm256_min_ps(_mm256_max_ps(v, _mm256_sub_ps(_mm256_setzero_ps(), far)), far);
    const __m256i i = _mm256_cvttps_epi32(v);
    const __m256i last = _mm256_set1_epi32(size - 1);
    const __m256i i0 = _mm256_min_epi32(_mm256_max_epi32(i, _mm256_setzero_si256()), last);
    const __m256i i1 = _mm256_min_epi32(_mm256_add_epi32(i0, _mm256_set1_epi32(1)), last);
    const __m256 fraction = _mm256_sub_ps(v, _mm256_cvtepi32_ps(i));
    return Axis8{i0, i1, _mm256_cvttps_epi32(_mm256_mul_ps(fraction, _mm256_set1_ps(16384.0f)))};
}

MP_AVX2 inline __m256i blend14(__m256i a, __m256i b, __m256i weight)
{
    const __m256i rest = _mm256_sub_epi32(_mm256_set1_epi32(16384), weight);
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(a, rest), _mm256_mullo_epi32(b, weight)), 14);
}

// The two neighbouring pixels of a row that start at element offsets `at`,
// as three 32-bit reads a lane (six values, none past the pair): each read
// holds two channels, low half first.
struct Pair8 {
    __m256i r0g0, b0r1, g1b1;
};

MP_AVX2 inline Pair8 pairAt(const uint16_t* source, __m256i at)
{
    // Two 64-bit reads a lane, at the pair's start and two values on; the
    // lanes go to the reads as 0, 1, 4, 5 and 2, 3, 6, 7, so that picking
    // the even or odd 32-bit halves of both puts them back in order.
    const __m256i order = _mm256_permutevar8x32_epi32(at, _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));
    const __m128i first = _mm256_castsi256_si128(order), second = _mm256_extracti128_si256(order, 1);
    const auto* start = reinterpret_cast<const long long*>(source);
    const auto* on = reinterpret_cast<const long long*>(source + 2);
    const __m256 a0 = _mm256_castsi256_ps(_mm256_i32gather_epi64(start, first, 2));
    const __m256 a1 = _mm256_castsi256_ps(_mm256_i32gather_epi64(start, second, 2));
    const __m256 b0 = _mm256_castsi256_ps(_mm256_i32gather_epi64(on, first, 2));
    const __m256 b1 = _mm256_castsi256_ps(_mm256_i32gather_epi64(on, second, 2));
    return Pair8{_mm256_castps_si256(_mm256_shuffle_ps(a0, a1, 0x88)),
                 _mm256_castps_si256(_mm256_shuffle_ps(a0, a1, 0xDD)),
                 _mm256_castps_si256(_mm256_shuffle_ps(b0, b1, 0xDD))};
}

MP_AVX2 inline __m256i lowHalf(__m256i v) { return _mm256_and_si256(v, _mm256_set1_epi32(0xFFFF)); }
MP_AVX2 inline __m256i highHalf(__m256i v) { return _mm256_srli_epi32(v, 16); }

// Adds the samples at (x, y) of the lanes in `active` (all bits set) to the
// three accumulators; other lanes keep theirs. Each row is read as the pair
// of columns from min(x0, width - 2): where x0 is the last column the left
// pixel is the pair's right one, and the horizontal blend of a pixel with
// itself is that pixel, so the weight 1 on the right one gives the same
// value. Needs width >= 2.
MP_AVX2 inline __attribute__((always_inline)) void addBilinear8(__m256 x, __m256 y, int width, int height,
                                                                 const uint16_t* source, __m256i active, __m256i& r,
                                                                 __m256i& g, __m256i& b)
{
    const __m256 finite =
        _mm256_and_ps(_mm256_cmp_ps(_mm256_mul_ps(x, _mm256_setzero_ps()), _mm256_setzero_ps(), _CMP_EQ_OQ),
                      _mm256_cmp_ps(_mm256_mul_ps(y, _mm256_setzero_ps()), _mm256_setzero_ps(), _CMP_EQ_OQ));
    const __m256i use = _mm256_and_si256(active, _mm256_castps_si256(finite));
    // Positions that are not finite read offset 0 and are not added.
    x = _mm256_and_ps(x, finite);
    y = _mm256_and_ps(y, finite);
    const Axis8 ax = clampAxis8(x, width);
    const Axis8 ay = clampAxis8(y, height);
    const __m256i beforeLast = _mm256_set1_epi32(width - 2);
    const __m256i pairColumn = _mm256_min_epi32(ax.i0, beforeLast);
    const __m256i wx = _mm256_blendv_epi8(ax.weight, _mm256_set1_epi32(16384), _mm256_cmpgt_epi32(ax.i0, beforeLast));
    const __m256i rowElements = _mm256_set1_epi32(width * 3);
    const __m256i column = _mm256_mullo_epi32(pairColumn, _mm256_set1_epi32(3));
    const Pair8 top = pairAt(source, _mm256_add_epi32(_mm256_mullo_epi32(ay.i0, rowElements), column));
    const Pair8 bottom = pairAt(source, _mm256_add_epi32(_mm256_mullo_epi32(ay.i1, rowElements), column));
    const __m256i leftR = blend14(lowHalf(top.r0g0), lowHalf(bottom.r0g0), ay.weight);
    const __m256i rightR = blend14(highHalf(top.b0r1), highHalf(bottom.b0r1), ay.weight);
    r = _mm256_add_epi32(r, _mm256_and_si256(blend14(leftR, rightR, wx), use));
    const __m256i leftG = blend14(highHalf(top.r0g0), highHalf(bottom.r0g0), ay.weight);
    const __m256i rightG = blend14(lowHalf(top.g1b1), lowHalf(bottom.g1b1), ay.weight);
    g = _mm256_add_epi32(g, _mm256_and_si256(blend14(leftG, rightG, wx), use));
    const __m256i leftB = blend14(lowHalf(top.b0r1), lowHalf(bottom.b0r1), ay.weight);
    const __m256i rightB = blend14(highHalf(top.g1b1), highHalf(bottom.g1b1), ay.weight);
    b = _mm256_add_epi32(b, _mm256_and_si256(blend14(leftB, rightB, wx), use));
}

}  // namespace mp_sampler_avx2
