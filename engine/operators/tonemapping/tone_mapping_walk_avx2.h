#pragma once

// The kernel walk of eight adjacent pixels at once, for pixels whose whole
// window lies inside the image. Lane i sums the samples of pixel x + i in the
// order of the scalar walk with the same multiplies and adds, so each lane's
// sums are the scalar walk's bit for bit. Every offset is shared by the eight
// pixels: the luminances of a sample row are one load, the spatial weight one
// broadcast, the range weights one gather.

#include "engine/operators/frame/rgb48_avx2.h"

// Included by tone_mapping_frame.h after MP_TMJob and MP_TMSums.

template <class M>
MP_AVX2 void MP_TMWalk8(const MP_TMJob& job, int x, int y, const int* centreL, MP_TMSums* sums)
{
    const MP_KernelWindow& win = job.window;
    const int r = win.radius;
    const int step = win.step;
    int y1 = -r;
    if (y - r < 0) {
        if (win.panorama)
            y1 = -y;
        else
            y1 += (r - y + step - 1) / step * step;
    }
    const int y2 = y + r < win.height - 1 ? r : win.height - 1 - y;

    const __m256i L0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(centreL));
    const __m256 zero = _mm256_setzero_ps();
    const __m256 sign = _mm256_set1_ps(-0.0f);
    constexpr bool colour = (M::Sums & MP_TM_COLOUR_SUMS) != 0;
    constexpr bool detail = (M::Sums & MP_TM_DETAIL_SUMS) != 0;
    constexpr bool difference = (M::Sums & MP_TM_DIFFERENCE_SUMS) != 0;
    __m256 d = zero, lum = zero, dist = zero, det = zero, diffs = zero;
    __m256 cr = colour ? _mm256_set1_ps(0.01f) : zero, cg = cr, cb = cr;
    for (int ky = y1; ky <= y2; ky += step) {
        const int h = win.rowHalfWidth(ky);
        const int64_t row = (int64_t)(y + ky) * win.width + x;
        const float* weights = MP_KernelWeightCentre + ky * MP_KERNEL_TABLE_SIDE;
        for (int kx = -h; kx <= h; kx += step) {
            const __m256i Ln = _mm256_cvtepu16_epi32(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(job.luminancePlane + row + kx)));
            const __m256i delta = _mm256_sub_epi32(L0, Ln);
            const __m256i ad = _mm256_abs_epi32(delta);
            const __m256 w =
                _mm256_mul_ps(_mm256_i32gather_ps(MP_RangeWeightLUT, ad, 4), _mm256_set1_ps(weights[kx]));
            d = _mm256_add_ps(d, w);
            lum = _mm256_add_ps(lum, _mm256_mul_ps(_mm256_cvtepi32_ps(Ln), w));
            dist = _mm256_add_ps(dist, _mm256_mul_ps(_mm256_cvtepi32_ps(ad), w));
            if constexpr (colour) {
                const mp_avx2::Channels8 c = mp_avx2::loadPixels8(job.source + 3 * (row + kx));
                cr = _mm256_add_ps(cr, _mm256_mul_ps(_mm256_cvtepi32_ps(c.r), w));
                cg = _mm256_add_ps(cg, _mm256_mul_ps(_mm256_cvtepi32_ps(c.g), w));
                cb = _mm256_add_ps(cb, _mm256_mul_ps(_mm256_cvtepi32_ps(c.b), w));
            }
            if constexpr (detail) {
                const __m256 brighter = _mm256_castsi256_ps(_mm256_cmpgt_epi32(Ln, L0));
                const __m256 root = _mm256_xor_ps(_mm256_i32gather_ps(MP_SqrtLUT, ad, 4), _mm256_and_ps(brighter, sign));
                det = _mm256_add_ps(det, _mm256_mul_ps(root, w));
            }
            if constexpr (difference)
                diffs = _mm256_add_ps(diffs, _mm256_mul_ps(_mm256_cvtepi32_ps(delta), w));
        }
    }
    alignas(32) float lanes[8][8];
    _mm256_store_ps(lanes[0], d);
    _mm256_store_ps(lanes[1], lum);
    _mm256_store_ps(lanes[2], dist);
    _mm256_store_ps(lanes[3], cr);
    _mm256_store_ps(lanes[4], cg);
    _mm256_store_ps(lanes[5], cb);
    _mm256_store_ps(lanes[6], det);
    _mm256_store_ps(lanes[7], diffs);
    for (int i = 0; i < 8; ++i) {
        sums[i].d = lanes[0][i];
        sums[i].lum = lanes[1][i];
        sums[i].dist = lanes[2][i];
        sums[i].r = lanes[3][i];
        sums[i].g = lanes[4][i];
        sums[i].b = lanes[5][i];
        sums[i].det = lanes[6][i];
        sums[i].diff = lanes[7][i];
    }
}
