#pragma once

// Eight texels of an 8-bit RGB texture row at a time, for the drivers that
// blend a texture channel between two texel rows once per picture row.
// Only code compiled for AVX2 may call these.

#include "engine/operators/frame/rgb48_avx2.h"

#include <cstdint>

// Channel `channel` of the eight texels from `texels` (8-bit RGB), one in
// each 32-bit lane. Reads bytes 0 .. 27 from `texels`: ten texels or more
// must follow it in the row's memory.
MP_AVX2 inline __m256i MP_TexelChannel8(const uint8_t* texels, int channel)
{
    const auto c = (char)channel;
    const __m128i pick = _mm_setr_epi8(c, -1, -1, -1, (char)(c + 3), -1, -1, -1, (char)(c + 6), -1, -1, -1,
                                       (char)(c + 9), -1, -1, -1);
    const __m128i low = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(texels)), pick);
    const __m128i high = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + 12)), pick);
    return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
}

// (a x (16384 - weight) + b x weight) >> shift of channel `channel` of the
// eight texels from `top` and `bottom`, in 32-bit integer arithmetic as the
// scalar rows do it; `widen` shifts each value left first (8 turns 8-bit
// values into 16-bit ones).
MP_AVX2 inline __m256i MP_BlendTexelRows8(const uint8_t* top, const uint8_t* bottom, int channel, int weight,
                                          int widen, int shift)
{
    const __m256i a = _mm256_slli_epi32(MP_TexelChannel8(top, channel), widen);
    const __m256i b = _mm256_slli_epi32(MP_TexelChannel8(bottom, channel), widen);
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(a, _mm256_set1_epi32(16384 - weight)),
                                              _mm256_mullo_epi32(b, _mm256_set1_epi32(weight))),
                             shift);
}
