#pragma once

// Pixel stores that bypass the caches, for a pass that writes a scratch
// image read again only after the pass (the final copy): the lines are not
// fetched before they are written, which saves a third of the pass's memory
// traffic. A worker that streams ends its band with _mm_sfence(), so the
// stores are visible before the pass ends.

#include "engine/operators/frame/rgb48_avx2.h"

#include <cstdint>

namespace mp_avx2 {

// storePixels8, streamed where d is 16-byte aligned.
MP_AVX2 inline void streamPixels8(uint16_t* d, __m256i r, __m256i g, __m256i b)
{
    if ((reinterpret_cast<uintptr_t>(d) & 15) != 0) {
        storePixels8(d, r, g, b);
        return;
    }
    const __m256i channel[3] = {r, g, b};
    __m128i plane[3];
#pragma GCC unroll 3
    for (int c = 0; c < 3; ++c)
        plane[c] = _mm_packus_epi32(_mm256_castsi256_si128(channel[c]), _mm256_extracti128_si256(channel[c], 1));
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k) {
        const __m128i block =
            _mm_or_si128(_mm_or_si128(shuffle(plane[0], kToPixels[k][0]), shuffle(plane[1], kToPixels[k][1])),
                         shuffle(plane[2], kToPixels[k][2]));
        _mm_stream_si128(reinterpret_cast<__m128i*>(d + 8 * k), block);
    }
}

// storeFloatPixels8, streamed as above.
MP_AVX2 inline void streamFloatPixels8(uint16_t* d, __m256 r, __m256 g, __m256 b)
{
    streamPixels8(d, toChannel(r), toChannel(g), toChannel(b));
}

}  // namespace mp_avx2
