#pragma once

// AVX2 kernels of the 16-bit box blurs with 32-bit sums, used when the
// processor has AVX2 (chosen once at run time). They compute exactly what
// the scalar code computes: the same window sums, the same fixed-point
// normalisation, lane by lane. Included by box_blur.cpp only.

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

namespace boxblur_avx2 {

// Whether the processor has AVX2, and the switch between these kernels and
// the SSE2/scalar ones (on by default where available; tests run both).
bool available();
void setEnabled(bool enabled);

enum class Rule {
    RGB48,    // min((s x f) >> 24, 65535), 64-bit product
    Grey16,   // ((s >> 8) x f) >> 8, logical shifts
    Signed16  // the same with arithmetic shifts
};

// Kept defined: other AVX2 headers define the same, and one unit may hold several.
#define MP_AVX2 __attribute__((target("avx2")))

template <Rule R>
MP_AVX2 inline __m256i normalise8(__m256i s, __m256i f)
{
    if constexpr (R == Rule::RGB48) {
        const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(s, f), 24);
        const __m256i odd = _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(s, 32), f), 24);
        const __m256i v = _mm256_blend_epi32(even, _mm256_slli_epi64(odd, 32), 0xAA);
        return _mm256_min_epu32(v, _mm256_set1_epi32(65535));
    } else if constexpr (R == Rule::Grey16) {
        return _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(s, 8), f), 8);
    } else {
        return _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(s, 8), f), 8);
    }
}

// Eight 16-bit elements widened to 32-bit lanes.
template <Rule R>
MP_AVX2 inline __m256i widen8(const void* p)
{
    const __m128i x = _mm_loadu_si128(static_cast<const __m128i*>(p));
    if constexpr (R == Rule::Signed16)
        return _mm256_cvtepi16_epi32(x);
    else
        return _mm256_cvtepu16_epi32(x);
}

// Sixteen normalised values narrowed to 16-bit elements, in order.
template <Rule R>
MP_AVX2 inline __m256i narrow16(__m256i a, __m256i b)
{
    const __m256i packed = R == Rule::Signed16 ? _mm256_packs_epi32(a, b) : _mm256_packus_epi32(a, b);
    return _mm256_permute4x64_epi64(packed, 0xD8);
}

// out[i] = norm(s[i]); s[i] += add[i] - sub[i] for the leading multiple of
// 16 elements of [0, n); returns how many were done.
template <Rule R, class E>
MP_AVX2 size_t verticalStep(uint32_t* s, E* out, const E* add, const E* sub, size_t n, int32_t factor)
{
    const __m256i f = _mm256_set1_epi32(factor);
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        __m256i s0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        __m256i s1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i + 8));
        const __m256i o = narrow16<R>(normalise8<R>(s0, f), normalise8<R>(s1, f));
        s0 = _mm256_sub_epi32(_mm256_add_epi32(s0, widen8<R>(add + i)), widen8<R>(sub + i));
        s1 = _mm256_sub_epi32(_mm256_add_epi32(s1, widen8<R>(add + i + 8)), widen8<R>(sub + i + 8));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), o);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(s + i), s0);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(s + i + 8), s1);
    }
    return i;
}

// out[i] = norm(upper[i] - lower[i]) from two views into a row of prefix
// sums, for the leading multiple of 16 elements of [0, n); returns how many.
template <Rule R, class E>
MP_AVX2 size_t windowSums(const uint32_t* upper, const uint32_t* lower, E* out, size_t n, int32_t factor)
{
    const __m256i f = _mm256_set1_epi32(factor);
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m256i s0 = _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + i)),
                                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower + i)));
        const __m256i s1 = _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + i + 8)),
                                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower + i + 8)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            narrow16<R>(normalise8<R>(s0, f), normalise8<R>(s1, f)));
    }
    return i;
}


}  // namespace boxblur_avx2
