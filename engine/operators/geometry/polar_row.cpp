/*
 * Computes scaled radii and sine table indexes for a run of pixels. The vector loop takes whole
 * groups of eight and brackets each angle between two candidates; where both give the same index
 * it is kept, otherwise that lane is recomputed by MP_PolarSineIndex. The scalar loop then
 * finishes the pixels left over.
 */
#include "engine/operators/geometry/polar_row.h"

#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/geometry/polar_index.h"

#include <cmath>

namespace {

inline void polarPixel(float dy, float cx, int x, float radius, float a, float twist, float* r2, int* index)
{
    const float dx = (float)x - cx;
    const float r = std::sqrt(dx * dx + dy * dy);
    *r2 = radius * r;
    *index = MP_PolarSineIndex(dy, dx, a, *r2 * twist);
}

// c0 - c1 s, one pair of the arc tangent polynomial.
MP_AVX2 inline __m256d pairTerm(double c0, double c1, __m256d s)
{
    return _mm256_sub_pd(_mm256_set1_pd(c0), _mm256_mul_pd(_mm256_set1_pd(c1), s));
}

// atan2Near of four lanes.
MP_AVX2 inline __m256d atan2Near4(__m256d y, __m256d x)
{
    // Only the sign bit is set in -0.0, so andnot gives the absolute value and the xor at the end
    // negates.
    const __m256d sign = _mm256_set1_pd(-0.0);
    const __m256d ax = _mm256_andnot_pd(sign, x), ay = _mm256_andnot_pd(sign, y);
    // Steep lanes swap the operands to keep q within 0 .. 1. For y = 3, x = 1, q is 1/3 and the
    // angle is later taken as pi/2 - atan(1/3). Equal magnitudes are not steep, as in atan2Near.
    const __m256d steep = _mm256_cmp_pd(ay, ax, _CMP_GT_OQ);
    const __m256d q = _mm256_div_pd(_mm256_blendv_pd(ay, ax, steep), _mm256_blendv_pd(ax, ay, steep));
    const __m256d s = _mm256_mul_pd(q, q);
    const __m256d s2 = _mm256_mul_pd(s, s);
    const __m256d s4 = _mm256_mul_pd(s2, s2);
    const __m256d p01 = pairTerm(1.0, 0.3333314528, s);
    const __m256d p23 = pairTerm(0.1999355085, 0.1420889944, s);
    const __m256d p45 = pairTerm(0.1065626393, 0.0752896400, s);
    const __m256d p67 = pairTerm(0.0429096138, 0.0161657367, s);
    const __m256d p03 = _mm256_add_pd(p01, _mm256_mul_pd(p23, s2));
    const __m256d p47 = _mm256_add_pd(p45, _mm256_mul_pd(p67, s2));
    const __m256d p = _mm256_add_pd(_mm256_add_pd(p03, _mm256_mul_pd(p47, s4)),
                                    _mm256_mul_pd(_mm256_set1_pd(0.0028662257), _mm256_mul_pd(s4, s4)));
    // The folds are undone in a fixed order: steepness, left half, then sign. For y = -1, x = -1
    // the angle goes from pi/4 to 3 pi/4 to -3 pi/4.
    __m256d angle = _mm256_mul_pd(q, p);
    angle = _mm256_blendv_pd(angle, _mm256_sub_pd(_mm256_set1_pd(1.5707963267948966), angle), steep);
    const __m256d left = _mm256_cmp_pd(x, _mm256_setzero_pd(), _CMP_LT_OQ);
    angle = _mm256_blendv_pd(angle, _mm256_sub_pd(_mm256_set1_pd(3.141592653589793), angle), left);
    const __m256d below = _mm256_cmp_pd(y, _mm256_setzero_pd(), _CMP_LT_OQ);
    return _mm256_blendv_pd(angle, _mm256_xor_pd(angle, sign), below);
}

// The truncated index value of ((angle + a) + b) x K for eight lanes, and the
// lanes where it fits an int.
MP_AVX2 inline __m256i indexValues(__m256 angle, __m256 a, __m256 b, __m256* fits)
{
    const __m256 v = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(angle, a), b), _mm256_set1_ps(MP_SINE_INDEX_PER_RADIAN));
    const __m256 magnitude = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), v);
    *fits = _mm256_cmp_ps(magnitude, _mm256_set1_ps(2147483520.0f), _CMP_LT_OQ);
    // Lanes beyond the int range, or not a number, all convert to the same value here, so two of
    // them would compare equal; the caller must check fits as well.
    return _mm256_cvttps_epi32(v);
}

// Returns how many pixels were done, a multiple of 8: for n = 20 it is 16, and the caller does the
// last four.
MP_AVX2 int polarRow8(float dy, float cx, int x0, int n, float radius, float a, float twist, float* r2, int* index)
{
    const __m256 vdy2 = _mm256_set1_ps(dy * dy), vcx = _mm256_set1_ps(cx);
    const __m256 vradius = _mm256_set1_ps(radius), va = _mm256_set1_ps(a), vtwist = _mm256_set1_ps(twist);
    const __m256d margin = _mm256_set1_pd(2e-6);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const bool rowUsable = dy != 0.0f && std::isfinite(dy);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256 xs = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x0 + i), lanes));
        const __m256 dx = _mm256_sub_ps(xs, vcx);
        // Multiply and add stay separate because a fused form rounds once and could differ from
        // polarPixel in the last bit.
        const __m256 r = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), vdy2));
        const __m256 vr2 = _mm256_mul_ps(vradius, r);
        _mm256_storeu_ps(r2 + i, vr2);
        const __m256 b = _mm256_mul_ps(vr2, vtwist);
        // With no bit set, as in a row where dy is 0, all eight indexes come from the scalar form;
        // the radii above are still used.
        int decided = 0;
        if (rowUsable) {
            const __m256d y = _mm256_set1_pd((double)dy);
            const __m256d nearLow = atan2Near4(y, _mm256_cvtps_pd(_mm256_castps256_ps128(dx)));
            const __m256d nearHigh = atan2Near4(y, _mm256_cvtps_pd(_mm256_extractf128_ps(dx, 1)));
            // The high half is the first argument of _mm256_set_m128, which keeps the lanes in
            // column order.
            const __m256 below = _mm256_set_m128(_mm256_cvtpd_ps(_mm256_sub_pd(nearHigh, margin)),
                                                 _mm256_cvtpd_ps(_mm256_sub_pd(nearLow, margin)));
            const __m256 above = _mm256_set_m128(_mm256_cvtpd_ps(_mm256_add_pd(nearHigh, margin)),
                                                 _mm256_cvtpd_ps(_mm256_add_pd(nearLow, margin)));
            __m256 fitsLow, fitsHigh;
            // The ends lie about 0.04 index steps apart before float rounding. Values 1200.30 and
            // 1200.34 both truncate to 1200 and decide the lane; 1199.98 and 1200.02 do not.
            const __m256i low = indexValues(below, va, b, &fitsLow);
            const __m256i high = indexValues(above, va, b, &fitsHigh);
            // Lanes with dx = 0 or dx not finite go through the scalar form.
            const __m256 dxUsable = _mm256_and_ps(_mm256_cmp_ps(dx, _mm256_setzero_ps(), _CMP_NEQ_OQ),
                                                  _mm256_cmp_ps(_mm256_andnot_ps(_mm256_set1_ps(-0.0f), dx),
                                                                _mm256_set1_ps(INFINITY), _CMP_LT_OQ));
            const __m256 same = _mm256_castsi256_ps(_mm256_cmpeq_epi32(low, high));
            const __m256 ok = _mm256_and_ps(_mm256_and_ps(same, dxUsable), _mm256_and_ps(fitsLow, fitsHigh));
            // Undecided lanes are stored too and overwritten below. The mask wraps negative
            // values, so -1 becomes 65535.
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(index + i),
                                _mm256_and_si256(low, _mm256_set1_epi32(0xFFFF)));
            decided = _mm256_movemask_ps(ok);
        }
        if (decided != 0xFF) {
            // The fallback takes the twist term from the vector, so it adds exactly the same b.
            float bs[8];
            _mm256_storeu_ps(bs, b);
            for (int k = 0; k < 8; ++k)
                if (!(decided & (1 << k)))
                    index[i + k] = MP_PolarSineIndex(dy, (float)(x0 + i + k) - cx, a, bs[k]);
        }
    }
    return i;
}

}  // namespace

void MP_PolarRow(float dy, float cx, int x0, int n, float radius, float a, float twist, bool vector, float* r2,
                 int* index)
{
    // The vector form may be requested only where AVX2 is available.
    int i = vector ? polarRow8(dy, cx, x0, n, radius, a, twist, r2, index) : 0;
    for (; i < n; ++i)
        polarPixel(dy, cx, x0 + i, radius, a, twist, r2 + i, index + i);
}
