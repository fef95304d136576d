#pragma once

// AVX2 form of the black and white stretch tables: in place of the table
// look-up it computes the entry the table holds for each value, with the
// table fill's own operations in the same order (single precision, no fused
// multiply-add), so both give the same bits. Interleaved RGB values go in
// registers of eight whose lanes repeat the channel pattern, so each channel
// keeps its own levels without shuffles. Only after MP_OperatorVectorPath().

#include "engine/operators/frame/rgb48_avx2.h"

#include <cmath>
#include <cstdint>

namespace bw_avx2 {

// One register of eight values: the entries of the table, or with Half the
// mean of entry and value. Without Clamp the clamp to [0, 1] is left to the
// saturating pack: the same result wherever x x 65535 stays inside the int
// range, which the caller makes sure of.
template <bool Divide, bool Half, bool Clamp>
MP_AVX2 inline __m256i stretch8(__m256i v, __m256 black, __m256 factor)
{
    __m256 x = _mm256_sub_ps(mp_avx2::channelToFloat(v), black);
    x = Divide ? _mm256_div_ps(x, factor) : _mm256_mul_ps(x, factor);
    if constexpr (!Clamp)
        return _mm256_cvttps_epi32(_mm256_mul_ps(x, _mm256_set1_ps(65535.0f)));
    __m256i t = mp_avx2::toChannel(x);
    if constexpr (Half)
        t = _mm256_srli_epi32(_mm256_add_epi32(t, v), 1);
    return t;
}

// Sixteen values: one load, two registers of eight, one store.
template <bool Divide, bool Half, bool Clamp>
MP_AVX2 inline void stretch16(const uint16_t* s, uint16_t* d, __m256 blackLow, __m256 factorLow, __m256 blackHigh,
                              __m256 factorHigh)
{
    const __m256i raw = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
    const __m256i low =
        stretch8<Divide, Half, Clamp>(_mm256_cvtepu16_epi32(_mm256_castsi256_si128(raw)), blackLow, factorLow);
    const __m256i high =
        stretch8<Divide, Half, Clamp>(_mm256_cvtepu16_epi32(_mm256_extracti128_si256(raw, 1)), blackHigh, factorHigh);
    // packus interleaves the 128-bit lanes: put the four quarters back in order.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_permute4x64_epi64(_mm256_packus_epi32(low, high), 0xD8));
}

template <bool Divide, bool Half, bool Clamp>
MP_AVX2 inline int64_t stretchValues(const uint16_t* s, uint16_t* d, int64_t n, const __m256 b[3], const __m256 f[3])
{
    int64_t i = 0;
    for (; i + 48 <= n; i += 48) {
        // Registers of eight values 0 .. 5 start with channels 0, 2, 1, 0, 2, 1.
        stretch16<Divide, Half, Clamp>(s + i, d + i, b[0], f[0], b[1], f[1]);
        stretch16<Divide, Half, Clamp>(s + i + 16, d + i + 16, b[2], f[2], b[0], f[0]);
        stretch16<Divide, Half, Clamp>(s + i + 32, d + i + 32, b[1], f[1], b[2], f[2]);
    }
    for (; i + 24 <= n; i += 24) {
        for (int k = 0; k < 3; ++k) {
            const __m256i v = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 8 * k)));
            const __m256i t = stretch8<Divide, Half, Clamp>(v, b[k], f[k]);
            const __m128i out = _mm_packus_epi32(_mm256_castsi256_si128(t), _mm256_extracti128_si256(t, 1));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 8 * k), out);
        }
    }
    return i;
}

// Per channel: entry = trunc(clamp((v x unit - black) op factor, 0, 1) x 65535),
// op a multiply or, with Divide, a division. Half gives (entry + v) >> 1.
// Values [0, n) of s, n a multiple of 3 from a pixel start; returns how many
// were written (a multiple of 24), the rest is left to the table. Sixteen
// values a load and a store; the eight-value registers repeat the channel
// pattern every three.
template <bool Divide, bool Half>
MP_AVX2 inline int64_t stretchSpan(const uint16_t* s, uint16_t* d, int64_t n, const float black[3],
                                   const float factor[3])
{
    __m256 b[3], f[3];
    for (int k = 0; k < 3; ++k) {
        alignas(32) float lane[2][8];
        for (int j = 0; j < 8; ++j) {
            lane[0][j] = black[(8 * k + j) % 3];
            lane[1][j] = factor[(8 * k + j) % 3];
        }
        b[k] = _mm256_load_ps(lane[0]);
        f[k] = _mm256_load_ps(lane[1]);
    }
    // |x| <= (1 + |black|) x |factor| (or / |range|) for every value: far
    // inside the int range, the pack's saturation is the clamp.
    bool bounded = !Half;
    for (int c = 0; c < 3; ++c) {
        const float reach = Divide ? (1.0f + std::fabs(black[c])) / std::fabs(factor[c])
                                   : (1.0f + std::fabs(black[c])) * std::fabs(factor[c]);
        bounded = bounded && reach < 16384.0f;
    }
    if (bounded)
        return stretchValues<Divide, Half, false>(s, d, n, b, f);
    return stretchValues<Divide, Half, true>(s, d, n, b, f);
}

}  // namespace bw_avx2
