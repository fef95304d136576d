#pragma once

// AVX2 form of the black and white stretch tables: in place of the table
// look-up it computes the entry the table holds for each value, with the
// table fill's own operations in the same order (single precision, no fused
// multiply-add), so both give the same bits. Interleaved RGB values go 24 at
// a time, three registers whose lanes repeat the channel pattern, so each
// channel keeps its own levels without shuffles. Only after
// MP_OperatorVectorPath().

#include "engine/operators/frame/rgb48_avx2.h"

#include <cstdint>

namespace bw_avx2 {

// Per channel: entry = trunc(clamp((v x unit - black) op factor, 0, 1) x 65535),
// op a multiply or, with Divide, a division. Half gives (entry + v) >> 1.
// Values [0, n) of s, n a multiple of 3 from a pixel start; returns how many
// were written (a multiple of 24), the rest is left to the table.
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
    int64_t i = 0;
    for (; i + 24 <= n; i += 24) {
        for (int k = 0; k < 3; ++k) {
            const __m256i v = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 8 * k)));
            __m256 x = _mm256_sub_ps(mp_avx2::channelToFloat(v), b[k]);
            x = Divide ? _mm256_div_ps(x, f[k]) : _mm256_mul_ps(x, f[k]);
            __m256i t = mp_avx2::toChannel(x);
            if constexpr (Half)
                t = _mm256_srli_epi32(_mm256_add_epi32(t, v), 1);
            const __m128i out = _mm_packus_epi32(_mm256_castsi256_si128(t), _mm256_extracti128_si256(t, 1));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 8 * k), out);
        }
    }
    return i;
}

}  // namespace bw_avx2
