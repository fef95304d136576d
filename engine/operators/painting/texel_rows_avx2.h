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

// Sixteen float-convention results stored as mp_avx2::storeFloatPixels16
// stores them, but around the cache: `d` lies on 16 bytes. For a scratch
// plane that only a final copy reads, whose lines need not be read before
// they are written.
MP_AVX2 inline void MP_StreamFloatPixels16(uint16_t* d, const __m256 first[3], const __m256 second[3])
{
    using namespace mp_avx2;
    const __m256i r = shuffle32(packWords16(toChannelUnclampedBelow(first[0]), toChannelUnclampedBelow(second[0])),
                                kToBlend[0]);
    const __m256i g = shuffle32(packWords16(toChannelUnclampedBelow(first[1]), toChannelUnclampedBelow(second[1])),
                                kToBlend[1]);
    const __m256i b = shuffle32(packWords16(toChannelUnclampedBelow(first[2]), toChannelUnclampedBelow(second[2])),
                                kToBlend[2]);
    const __m256i block[3] = {_mm256_blend_epi16(_mm256_blend_epi16(r, g, kBlend[0][0]), b, kBlend[0][1]),
                              _mm256_blend_epi16(_mm256_blend_epi16(r, g, kBlend[1][0]), b, kBlend[1][1]),
                              _mm256_blend_epi16(_mm256_blend_epi16(r, g, kBlend[2][0]), b, kBlend[2][1])};
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(d + 8 * k), _mm256_castsi256_si128(block[k]));
        _mm_stream_si128(reinterpret_cast<__m128i*>(d + 24 + 8 * k), _mm256_extracti128_si256(block[k], 1));
    }
}
