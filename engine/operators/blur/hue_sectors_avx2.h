#pragma once

// The hue circle of hue_sectors.h eight pixels at a time, branches turned
// into selects, with the scalar forms' float operations in their order so
// that every lane gives the same bits. Only code compiled for AVX2 (MP_AVX2)
// may call it, after MP_OperatorVectorPath().

#include "engine/operators/frame/rgb48_avx2.h"

#include <initializer_list>

namespace mp_hue_avx2 {

struct SquaredHsv8 {
    __m256 h, s, v;
};

// MP_HsvOfSquares: black lanes have hue 0 and saturation 0.
MP_AVX2 inline SquaredHsv8 hsvOfSquares8(__m256 r2, __m256 g2, __m256 b2)
{
    using namespace mp_avx2;
    const __m256 zero = _mm256_setzero_ps();
    const __m256 v = stdMax(r2, stdMax(g2, b2));
    __m256 delta = _mm256_sub_ps(v, stdMin(r2, stdMin(g2, b2)));
    delta = select(_mm256_cmp_ps(delta, zero, _CMP_LE_OQ), _mm256_set1_ps(0.001f), delta);
    const __m256 black = _mm256_cmp_ps(v, zero, _CMP_EQ_OQ);
    const __m256 sat = _mm256_andnot_ps(black, _mm256_div_ps(delta, v));

    // One division for the winning channel's difference; red's quotient is
    // taken as it is (adding 0 would turn -0 into +0).
    const __m256 redWins = _mm256_cmp_ps(r2, v, _CMP_EQ_OQ);
    const __m256 greenWins = _mm256_cmp_ps(g2, v, _CMP_EQ_OQ);
    const __m256 difference =
        select(redWins, _mm256_sub_ps(g2, b2), select(greenWins, _mm256_sub_ps(b2, r2), _mm256_sub_ps(r2, g2)));
    const __m256 quotient = _mm256_div_ps(difference, delta);
    const __m256 offset = select(greenWins, _mm256_set1_ps(2.0f), _mm256_set1_ps(4.0f));
    const __m256 sixths = select(redWins, quotient, _mm256_add_ps(quotient, offset));
    __m256 h = _mm256_mul_ps(_mm256_set1_ps(60.0f), sixths);
    h = select(_mm256_cmp_ps(h, zero, _CMP_LT_OQ), _mm256_add_ps(h, _mm256_set1_ps(360.0f)), h);
    return SquaredHsv8{_mm256_andnot_ps(black, h), sat, _mm256_andnot_ps(black, v)};
}

struct HueSector8 {
    __m256i index;
    __m256 tent;
};

// MP_HueSectorOf: sector 1 plus one for every border passed, red below 30
// and from 330 on.
MP_AVX2 inline HueSector8 hueSectorOf8(__m256 h, float inv30)
{
    using namespace mp_avx2;
    __m256i index = _mm256_set1_epi32(1);
    for (float border : {90.0f, 150.0f, 210.0f, 270.0f})
        index = _mm256_sub_epi32(index, _mm256_castps_si256(_mm256_cmp_ps(h, _mm256_set1_ps(border), _CMP_GE_OQ)));
    const __m256 low = _mm256_cmp_ps(h, _mm256_set1_ps(30.0f), _CMP_LT_OQ);
    const __m256 high = _mm256_cmp_ps(h, _mm256_set1_ps(330.0f), _CMP_GE_OQ);
    index = _mm256_andnot_si256(_mm256_castps_si256(_mm256_or_ps(low, high)), index);
    __m256 centre = _mm256_mul_ps(_mm256_set1_ps(60.0f), _mm256_cvtepi32_ps(index));
    centre = select(high, _mm256_set1_ps(360.0f), centre);
    const __m256 distance = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), _mm256_sub_ps(h, centre));
    return HueSector8{index, _mm256_sub_ps(_mm256_set1_ps(1.0f), _mm256_mul_ps(distance, _mm256_set1_ps(inv30)))};
}

// The six per-sector values of `values` picked by each lane's sector.
MP_AVX2 inline __m256 perSector8(const float (&values)[6], __m256i index)
{
    const __m256 six = _mm256_setr_ps(values[0], values[1], values[2], values[3], values[4], values[5], 0.0f, 0.0f);
    return _mm256_permutevar8x32_ps(six, index);
}

// sqrt(i / 65535) for table indices i, as hue shift's root table holds it
// (sqrtf((float)i x (1.0f / 65535.0f))): both roots are correctly rounded, so
// this gives the table's bits without the table read.
MP_AVX2 inline __m256 unitRoot8(__m256i index)
{
    return _mm256_sqrt_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(index), _mm256_set1_ps(1.0f / 65535.0f)));
}

}  // namespace mp_hue_avx2
