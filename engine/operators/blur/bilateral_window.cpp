/*
 * Computes the bilateral means of eight neighbouring interior pixels, with AVX2 on x86 and with
 * eight scalar calls elsewhere. Because all eight windows lie inside the image sideways, they
 * share the same row and column offsets and need no clipping.
 */
#include "engine/operators/blur/bilateral_window.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MP_HAVE_AVX2_MEANS 1
#endif

#if defined(MP_HAVE_AVX2_MEANS)
// Eight pixels side by side, each lane summing its own samples in the
// scalar order with the same single-precision products and sums, so every
// lane ends on the bits mean<true> gives.
__attribute__((target("avx2"))) void MP_BilateralInteriorMeans8(const MP_BilateralWindow& w, int x, int y,
                                                                 float means[8])
{
    const __m256i own = _mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i*)(w.luminance + (int64_t)y * w.width + x)));
    __m256 sum = _mm256_setzero_ps();
    __m256 total = _mm256_setzero_ps();
    const int dy1 = w.lastRow(y);
    for (int dy = w.firstRow(y); dy <= dy1; dy += w.step) {
        const uint16_t* row = w.luminance + (int64_t)(y + dy) * w.width + x;
        // Points at the centre column of kernel row dy, so a negative dx is a valid index.
        const float* kernel = w.kernelWeight + dy * 1001;
        const int H = w.halfWidth(dy);
        for (int dx = -H; dx <= H; dx += w.step) {
            const __m256i n = _mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i*)(row + dx)));
            // Each lane looks up its own difference n - own, which may be negative because
            // rangeWeight points into the middle of its table.
            const __m256 range = _mm256_i32gather_ps(w.rangeWeight, _mm256_sub_epi32(n, own), 4);
            const __m256 weight = _mm256_mul_ps(range, _mm256_set1_ps(kernel[dx]));
            sum = _mm256_add_ps(sum, _mm256_mul_ps(_mm256_cvtepi32_ps(n), weight));
            total = _mm256_add_ps(total, weight);
        }
    }
    // A lane whose weights sum to 0 takes the pixel's own luminance instead of the invalid
    // quotient, as mean does.
    const __m256 any = _mm256_cmp_ps(total, _mm256_setzero_ps(), _CMP_GT_OQ);
    _mm256_storeu_ps(means, _mm256_blendv_ps(_mm256_cvtepi32_ps(own), _mm256_div_ps(sum, total), any));
}
#else
void MP_BilateralInteriorMeans8(const MP_BilateralWindow& w, int x, int y, float means[8])
{
    const int64_t row = (int64_t)y * w.width;
    for (int j = 0; j < 8; ++j)
        means[j] = w.mean<true>(x + j, y, w.luminance[row + x + j]);
}
#endif
