#pragma once

// A six-knot curve table (MP_splineToFloatLUT) read eight or sixteen
// entries at a time without the table: each entry is computed with the
// operations and in the order the table fill uses, so it has the table's
// bits, and a pass that reads a curve beside other tables keeps 256 KB fewer
// in the cache. Only code compiled for AVX2 may call MP_SplineEntries8, only
// code compiled for AVX-512 (MP_AVX512) MP_SplineEntries16.

#include "engine/filters/spline_curve.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/frame/rgb48_avx512.h"
#include "engine/params.h"

// Coefficients of intervals 0 .. 6 and the knots; lanes 7 .. 15 are zero,
// so the eight- and sixteen-lane permutes both read them whole.
struct MP_SplineCurve8 {
    alignas(64) float a[16] = {}, b[16] = {}, c[16] = {}, d[16] = {}, xp[16] = {};
};

// The curve of a parameter row: x at row[0], row[2], ..., row[10], y at
// row[1], row[3], ..., row[11], as the table workers read it.
inline MP_SplineCurve8 MP_SplineCurve8Of(const float* row)
{
    MP_Params block;  // only its coefficient fields are written and read
    MP_calcSplineCoefficients(row[0], row[2], row[4], row[6], row[8], row[10], row[1], row[3], row[5], row[7],
                              row[9], row[11], &block);
    MP_SplineCurve8 curve;
    for (int j = 0; j < 7; ++j) {
        curve.a[j] = block.a[j];
        curve.b[j] = block.b[j];
        curve.c[j] = block.c[j];
        curve.d[j] = block.d[j];
        curve.xp[j] = block.xp[j];
    }
    return curve;
}

namespace mp_avx2 {
MP_AVX2 inline __m256 splineCoefficient(__m256i interval, const float* coefficients)
{
    return _mm256_permutevar8x32_ps(_mm256_load_ps(coefficients), interval);
}
}  // namespace mp_avx2

// Table entries at indices 0 .. 65535: the curve at index x (1 / 65535),
// clamped to 0 .. 1 with NaN as 0.
MP_AVX2 inline __m256 MP_SplineEntries8(const MP_SplineCurve8& curve, __m256i index)
{
    const __m256 x = _mm256_mul_ps(_mm256_cvtepi32_ps(index), _mm256_set1_ps(1.0f / 65535.0f));
    // Every knot test is made; the last one that holds wins.
    __m256i interval = _mm256_set1_epi32(1);
    for (int k = 2; k <= 6; ++k) {
        const __m256 holds = _mm256_cmp_ps(x, _mm256_set1_ps(curve.xp[k]), _CMP_GE_OQ);
        interval = _mm256_blendv_epi8(interval, _mm256_set1_epi32(k), _mm256_castps_si256(holds));
    }
    const __m256 t = _mm256_sub_ps(x, mp_avx2::splineCoefficient(interval, curve.xp));
    __m256 v = _mm256_add_ps(_mm256_mul_ps(mp_avx2::splineCoefficient(interval, curve.d), t), mp_avx2::splineCoefficient(interval, curve.c));
    v = _mm256_add_ps(_mm256_mul_ps(v, t), mp_avx2::splineCoefficient(interval, curve.b));
    v = _mm256_add_ps(_mm256_mul_ps(v, t), mp_avx2::splineCoefficient(interval, curve.a));
    const __m256 tail = _mm256_castsi256_ps(_mm256_cmpeq_epi32(interval, _mm256_set1_epi32(6)));
    v = _mm256_blendv_ps(v, _mm256_set1_ps(curve.a[6]), tail);
    // !(v > 0) gives 0, NaN included; min passes NaN on as 1, which the mask clears.
    return _mm256_and_ps(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ), _mm256_min_ps(v, _mm256_set1_ps(1.0f)));
}

// MP_SplineEntries8 on sixteen lanes, step for step.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
MP_AVX512 inline __m512 MP_SplineEntries16(const MP_SplineCurve8& curve, __m512i index)
{
    const __m512 x = _mm512_mul_ps(_mm512_cvtepi32_ps(index), _mm512_set1_ps(1.0f / 65535.0f));
    __m512i interval = _mm512_set1_epi32(1);
#pragma GCC unroll 5
    for (int k = 2; k <= 6; ++k)
        interval = _mm512_mask_mov_epi32(interval, _mm512_cmp_ps_mask(x, _mm512_set1_ps(curve.xp[k]), _CMP_GE_OQ),
                                         _mm512_set1_epi32(k));
    auto at = [&](const float* coefficients) MP_AVX512 __attribute__((always_inline)) {
        return _mm512_permutexvar_ps(interval, _mm512_load_ps(coefficients));
    };
    const __m512 t = _mm512_sub_ps(x, at(curve.xp));
    __m512 v = _mm512_add_ps(_mm512_mul_ps(at(curve.d), t), at(curve.c));
    v = _mm512_add_ps(_mm512_mul_ps(v, t), at(curve.b));
    v = _mm512_add_ps(_mm512_mul_ps(v, t), at(curve.a));
    v = _mm512_mask_mov_ps(v, _mm512_cmpeq_epi32_mask(interval, _mm512_set1_epi32(6)), _mm512_set1_ps(curve.a[6]));
    return _mm512_maskz_mov_ps(_mm512_cmp_ps_mask(v, _mm512_setzero_ps(), _CMP_GT_OQ),
                               _mm512_min_ps(v, _mm512_set1_ps(1.0f)));
}
#pragma GCC diagnostic pop
