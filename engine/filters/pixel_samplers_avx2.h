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

// Channel values at element offsets `at` (+ channel). A lane reads four
// bytes: channels 0 and 1 take the low half at their own offset, channel 2
// the high half one element before, so no read passes the image's end.
MP_AVX2 inline __m256i channelAt(const uint16_t* source, __m256i at, int channel)
{
    if (channel < 2) {
        const __m256i v = _mm256_i32gather_epi32(reinterpret_cast<const int*>(source + channel), at, 2);
        return _mm256_and_si256(v, _mm256_set1_epi32(0xFFFF));
    }
    const __m256i v = _mm256_i32gather_epi32(reinterpret_cast<const int*>(source + 1), at, 2);
    return _mm256_srli_epi32(v, 16);
}

MP_AVX2 inline __m256i blend14(__m256i a, __m256i b, __m256i weight)
{
    const __m256i rest = _mm256_sub_epi32(_mm256_set1_epi32(16384), weight);
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(a, rest), _mm256_mullo_epi32(b, weight)), 14);
}

// The cell of eight positions under the clamp rule: element offsets of the
// four neighbours, the weights, and which lanes are finite (all bits set).
// Positions that are not finite read offset 0.
struct Cell8 {
    __m256i at00, at01, at10, at11;
    __m256i wx, wy;
    __m256i finite;
};

MP_AVX2 inline __attribute__((always_inline)) Cell8 clampCell8(__m256 x, __m256 y, int width, int height)
{
    const __m256 finite =
        _mm256_and_ps(_mm256_cmp_ps(_mm256_mul_ps(x, _mm256_setzero_ps()), _mm256_setzero_ps(), _CMP_EQ_OQ),
                      _mm256_cmp_ps(_mm256_mul_ps(y, _mm256_setzero_ps()), _mm256_setzero_ps(), _CMP_EQ_OQ));
    x = _mm256_and_ps(x, finite);
    y = _mm256_and_ps(y, finite);
    const Axis8 ax = clampAxis8(x, width);
    const Axis8 ay = clampAxis8(y, height);
    const __m256i three = _mm256_set1_epi32(3);
    const __m256i rowElements = _mm256_set1_epi32(width * 3);
    const __m256i x0 = _mm256_mullo_epi32(ax.i0, three), x1 = _mm256_mullo_epi32(ax.i1, three);
    const __m256i y0 = _mm256_mullo_epi32(ay.i0, rowElements), y1 = _mm256_mullo_epi32(ay.i1, rowElements);
    return Cell8{_mm256_add_epi32(y0, x0), _mm256_add_epi32(y0, x1), _mm256_add_epi32(y1, x0),
                 _mm256_add_epi32(y1, x1), ax.weight, ay.weight, _mm256_castps_si256(finite)};
}

// Channel c of the cell's blend (finite or not).
MP_AVX2 inline __attribute__((always_inline)) __m256i blendCell8(const uint16_t* source, const Cell8& cell, int c)
{
    const __m256i left = blend14(channelAt(source, cell.at00, c), channelAt(source, cell.at10, c), cell.wy);
    const __m256i right = blend14(channelAt(source, cell.at01, c), channelAt(source, cell.at11, c), cell.wy);
    return blend14(left, right, cell.wx);
}

// The two neighbouring pixels of a row that start at element offsets `at`,
// as three 32-bit values a lane (six channel values): each holds two
// channels, low half first.
struct Pair8 {
    __m256i r0g0, b0r1, g1b1;
};

// Lanes `lane` and `lane + 4`: 16 bytes from two values before each pair,
// so that the read ends with the pair and never passes the image's end.
MP_AVX2 inline __m256i twoPairs(const uint16_t* source, const int* at, int lane)
{
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + at[lane] - 2));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + at[lane + 4] - 2));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
}

// The pairs at the eight lane offsets `lanes` from 16-byte reads.
MP_AVX2 inline __attribute__((always_inline)) Pair8 transposePairs(const uint16_t* source, const int* lanes)
{
    const __m256i p0 = twoPairs(source, lanes, 0), p1 = twoPairs(source, lanes, 1);
    const __m256i p2 = twoPairs(source, lanes, 2), p3 = twoPairs(source, lanes, 3);
    // Each half of p holds four 32-bit values: unused, r0g0, b0r1, g1b1.
    const __m256i low01 = _mm256_unpacklo_epi32(p0, p1), low23 = _mm256_unpacklo_epi32(p2, p3);
    const __m256i high01 = _mm256_unpackhi_epi32(p0, p1), high23 = _mm256_unpackhi_epi32(p2, p3);
    return Pair8{_mm256_unpackhi_epi64(low01, low23), _mm256_unpacklo_epi64(high01, high23),
                 _mm256_unpackhi_epi64(high01, high23)};
}

// One plain 16-byte read a lane and a 4 x 4 transpose of 32-bit values in
// each half: cheaper than eight-element gathers. The pair at offset 0 has
// nothing before it: eight lanes of which one holds it are gathered instead.
MP_AVX2 inline Pair8 pairAt(const uint16_t* source, __m256i at)
{
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(at, _mm256_setzero_si256())) != 0) {
        const int* base = reinterpret_cast<const int*>(source);
        return Pair8{_mm256_i32gather_epi32(base, at, 2), _mm256_i32gather_epi32(base + 1, at, 2),
                     _mm256_i32gather_epi32(base + 2, at, 2)};
    }
    alignas(32) int lanes[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), at);
    return transposePairs(source, lanes);
}

// The pairs at offsets `at` and those `rowStep` elements further (the next
// row's), as pairAt gives them: one set of lane offsets for both rows.
MP_AVX2 inline __attribute__((always_inline)) void pairsAt(const uint16_t* source, __m256i at, int rowStep, Pair8& top, Pair8& bottom)
{
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(at, _mm256_setzero_si256())) != 0) {
        top = pairAt(source, at);
        bottom = pairAt(source, _mm256_add_epi32(at, _mm256_set1_epi32(rowStep)));
        return;
    }
    alignas(32) int lanes[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), at);
    top = transposePairs(source, lanes);
    bottom = transposePairs(source + rowStep, lanes);
}

MP_AVX2 inline __m256i lowHalf(__m256i v) { return _mm256_and_si256(v, _mm256_set1_epi32(0xFFFF)); }
MP_AVX2 inline __m256i highHalf(__m256i v) { return _mm256_srli_epi32(v, 16); }

// Adds the samples at (x, y) of the lanes in `active` (`use`; all bits set)
// to the three accumulators; other lanes keep theirs. Each row is read as
// the pair of columns from min(x0, width - 2): where x0 is the last column
// the left pixel is the pair's right one, and the horizontal blend of a
// pixel with itself is that pixel, so the weight 1 on the right one gives
// the same value. Needs width >= 2. addFiniteBilinear8 is for a caller whose
// positions are finite in every lane (it knows they cannot be otherwise):
// it does not test them; addBilinear8 reads a lane whose position is not
// finite at offset 0 and adds nothing for it.
MP_AVX2 inline __attribute__((always_inline)) void addFiniteBilinear8(__m256 x, __m256 y, int width, int height,
                                                                       const uint16_t* source, __m256i use,
                                                                       __m256i& r, __m256i& g, __m256i& b)
{
    const Axis8 ax = clampAxis8(x, width);
    const Axis8 ay = clampAxis8(y, height);
    const __m256i beforeLast = _mm256_set1_epi32(width - 2);
    const __m256i pairColumn = _mm256_min_epi32(ax.i0, beforeLast);
    const __m256i wx = _mm256_blendv_epi8(ax.weight, _mm256_set1_epi32(16384), _mm256_cmpgt_epi32(ax.i0, beforeLast));
    const __m256i rowElements = _mm256_set1_epi32(width * 3);
    const __m256i column = _mm256_mullo_epi32(pairColumn, _mm256_set1_epi32(3));
    const __m256i topAt = _mm256_add_epi32(_mm256_mullo_epi32(ay.i0, rowElements), column);
    Pair8 top, bottom;
    // Where every lane's second row is the next one, both rows are read
    // from the first row's offsets.
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_sub_epi32(ay.i1, ay.i0), _mm256_set1_epi32(1))) == -1) {
        pairsAt(source, topAt, width * 3, top, bottom);
    } else {
        top = pairAt(source, topAt);
        bottom = pairAt(source, _mm256_add_epi32(_mm256_mullo_epi32(ay.i1, rowElements), column));
    }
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

MP_AVX2 inline __attribute__((always_inline)) void addBilinear8(__m256 x, __m256 y, int width, int height,
                                                                 const uint16_t* source, __m256i active, __m256i& r,
                                                                 __m256i& g, __m256i& b)
{
    const __m256 finite =
        _mm256_and_ps(_mm256_cmp_ps(_mm256_mul_ps(x, _mm256_setzero_ps()), _mm256_setzero_ps(), _CMP_EQ_OQ),
                      _mm256_cmp_ps(_mm256_mul_ps(y, _mm256_setzero_ps()), _mm256_setzero_ps(), _CMP_EQ_OQ));
    addFiniteBilinear8(_mm256_and_ps(x, finite), _mm256_and_ps(y, finite), width, height, source,
                       _mm256_and_si256(active, _mm256_castps_si256(finite)), r, g, b);
}

// Smallest of eight values.
MP_AVX2 inline int smallestLane(__m256i v)
{
    v = _mm256_min_epi32(v, _mm256_permute2x128_si256(v, v, 1));
    v = _mm256_min_epi32(v, _mm256_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
    v = _mm256_min_epi32(v, _mm256_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
    return _mm256_cvtsi256_si32(v);
}

// Lane i of the sixteen values lo, hi (0 <= i < 16).
MP_AVX2 inline __m256i pick16(__m256i lo, __m256i hi, __m256i i)
{
    return _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(lo, i), _mm256_permutevar8x32_epi32(hi, i),
                              _mm256_cmpgt_epi32(i, _mm256_set1_epi32(7)));
}

// Channel c of the samples at (x, y) (MP_getPixelBilinearR, G or B before
// the conversion to float); positions that are not finite give 0. Where all
// eight cells share their rows and lie within sixteen columns, as under a
// scaling close to 1, the values come from two rows of sixteen pixels read
// whole instead of from gathers; they are the same values.
MP_AVX2 inline __attribute__((always_inline)) __m256i bilinearChannel8(__m256 x, __m256 y, int width, int height,
                                                                        const uint16_t* source, int c)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 finite = _mm256_and_ps(_mm256_cmp_ps(_mm256_mul_ps(x, zero), zero, _CMP_EQ_OQ),
                                        _mm256_cmp_ps(_mm256_mul_ps(y, zero), zero, _CMP_EQ_OQ));
    if (_mm256_movemask_ps(finite) == 0xFF) {
        const Axis8 ay = clampAxis8(y, height);
        const __m256i firstRow = _mm256_permutevar8x32_epi32(ay.i0, _mm256_setzero_si256());
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(ay.i0, firstRow)) == -1) {
            const Axis8 ax = clampAxis8(x, width);
            const int base = smallestLane(ax.i0);
            const __m256i baseLanes = _mm256_set1_epi32(base);
            const __m256i i0 = _mm256_sub_epi32(ax.i0, baseLanes), i1 = _mm256_sub_epi32(ax.i1, baseLanes);
            if (base + 16 <= width && _mm256_movemask_epi8(_mm256_cmpgt_epi32(i1, _mm256_set1_epi32(15))) == 0) {
                const int y0 = _mm256_cvtsi256_si32(ay.i0);
                const int y1 = _mm256_cvtsi256_si32(ay.i1);
                const uint16_t* top = source + ((int64_t)y0 * width + base) * 3;
                const uint16_t* bottom = source + ((int64_t)y1 * width + base) * 3;
                const __m256i topLo = mp_avx2::loadChannel8(top, c), topHi = mp_avx2::loadChannel8(top + 24, c);
                const __m256i bottomLo = mp_avx2::loadChannel8(bottom, c);
                const __m256i bottomHi = mp_avx2::loadChannel8(bottom + 24, c);
                const __m256i left = blend14(pick16(topLo, topHi, i0), pick16(bottomLo, bottomHi, i0), ay.weight);
                const __m256i right = blend14(pick16(topLo, topHi, i1), pick16(bottomLo, bottomHi, i1), ay.weight);
                return blend14(left, right, ax.weight);
            }
        }
    }
    const Cell8 cell = clampCell8(x, y, width, height);
    return _mm256_and_si256(blendCell8(source, cell, c), cell.finite);
}

}  // namespace mp_sampler_avx2
