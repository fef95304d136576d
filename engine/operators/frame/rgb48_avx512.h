#pragma once

// Sixteen interleaved 16-bit RGB pixels in and out of three channel
// registers on processors with AVX-512 (the foundation, word and quadword
// sets with VL), stores around the cache for 4K frames, and sixteen table
// entries by plain loads. Only functions marked MP_AVX512 may call these,
// and only where MP_OperatorWideLanes() is true.

#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/rgb48_avx2.h"

#include <immintrin.h>

#include <cstdint>

#define MP_AVX512 __attribute__((target("avx2,avx512f,avx512vl,avx512dq,avx512bw")))

// GCC 12 warns of the undefined start register inside the AVX-512
// intrinsics themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"

namespace mp_avx512 {

// Word permutations between sixteen interleaved pixels (48 words) and three
// planes of sixteen 32-bit lanes. toPlanes[c] puts channel c of pixel p
// (word 3p + c of the two loads) in the low word of lane p and word 63,
// which the second load leaves zero, in its high word: one permutation a
// channel, no widening. toPixels puts word j of the pixels from plane j % 3:
// red and green packed (packus keeps the 128-bit lanes: red of pixel p at
// word 8 (p / 4) + p % 4, green four words on), blue's lanes as the second
// source (word 32 + 2p).
struct WordOrder {
    alignas(64) uint16_t toPlanes[3][32] = {};
    alignas(64) uint16_t toPixels[2][32] = {};
    constexpr WordOrder()
    {
        for (int c = 0; c < 3; ++c)
            for (int p = 0; p < 16; ++p) {
                toPlanes[c][2 * p] = (uint16_t)(3 * p + c);
                toPlanes[c][2 * p + 1] = 63;
            }
        for (int j = 0; j < 48; ++j) {
            const int p = j / 3, c = j % 3;
            toPixels[j / 32][j % 32] = (uint16_t)(c == 2 ? 32 + 2 * p : 8 * (p / 4) + 4 * c + p % 4);
        }
    }
};
inline constexpr WordOrder kWordOrder;

struct Channels16 {
    __m512i r, g, b;
};

// The channels of sixteen pixels as 32-bit integers; reads the 96 bytes of
// the pixels and nothing beyond.
MP_AVX512 inline Channels16 loadPixels16(const uint16_t* s)
{
    const __m512i low = _mm512_loadu_si512(s);
    const __m512i high = _mm512_zextsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 32)));
    auto plane = [&](int c) MP_AVX512 __attribute__((always_inline)) {
        return _mm512_permutex2var_epi16(low, _mm512_load_si512(kWordOrder.toPlanes[c]), high);
    };
    return Channels16{plane(0), plane(1), plane(2)};
}

// The 48 words of sixteen pixels from channel lanes of values 0 .. 65535:
// words 0 .. 31 in front, 32 .. 47 in back.
MP_AVX512 inline void pixelWords16(__m512i r, __m512i g, __m512i b, __m512i* front, __m256i* back)
{
    const __m512i redGreen = _mm512_packus_epi32(r, g);
    *front = _mm512_permutex2var_epi16(redGreen, _mm512_load_si512(kWordOrder.toPixels[0]), b);
    *back = _mm512_castsi512_si256(
        _mm512_permutex2var_epi16(redGreen, _mm512_load_si512(kWordOrder.toPixels[1]), b));
}

// Stores sixteen pixels from channel lanes of values 0 .. 65535.
MP_AVX512 inline void storePixels16(uint16_t* d, __m512i r, __m512i g, __m512i b)
{
    __m512i front;
    __m256i back;
    pixelWords16(r, g, b, &front, &back);
    _mm512_storeu_si512(d, front);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 32), back);
}

// storePixels16 around the cache (16-byte streaming stores) when `stream`
// and d lies on 16 bytes, a plain store elsewhere. The band ends with an
// sfence (streamFence) before another thread reads what it wrote.
MP_AVX512 inline void streamPixels16(bool stream, uint16_t* d, __m512i r, __m512i g, __m512i b)
{
    if (!stream || (reinterpret_cast<uintptr_t>(d) & 15) != 0) {
        storePixels16(d, r, g, b);
        return;
    }
    __m512i front;
    __m256i back;
    pixelWords16(r, g, b, &front, &back);
    auto* to = reinterpret_cast<__m128i*>(d);
    _mm_stream_si128(to, _mm512_castsi512_si128(front));
    _mm_stream_si128(to + 1, _mm512_extracti32x4_epi32(front, 1));
    _mm_stream_si128(to + 2, _mm512_extracti32x4_epi32(front, 2));
    _mm_stream_si128(to + 3, _mm512_extracti32x4_epi32(front, 3));
    _mm_stream_si128(to + 4, _mm256_castsi256_si128(back));
    _mm_stream_si128(to + 5, _mm256_extracti128_si256(back, 1));
}

// The first pixel from 1 on whose 16-bit RGB pixel lies on 16 bytes in a
// row at d (an even address): six bytes a pixel meet every even remainder
// within eight pixels.
inline int streamStart(const uint16_t* d)
{
    int at = 1;
    while (((reinterpret_cast<uintptr_t>(d) + 6 * (uintptr_t)at) & 15) != 0 && at < 8)
        ++at;
    return at;
}

inline void streamFence()
{
    _mm_sfence();
}

// From this size a result plane would not stay in the cache for the final
// copy anyway (the frame's streamed copy starts there too), so its stores
// bypass the cache.
inline constexpr uint64_t kStreamFrom = 24 * 1024 * 1024;

// mp_avx2::stdMin, stdMax and select on sixteen lanes: std::min and
// std::max results (the second operand wins where one is NaN), and a
// select by compare mask.
MP_AVX512 inline __m512 stdMin(__m512 a, __m512 b) { return _mm512_min_ps(b, a); }
MP_AVX512 inline __m512 stdMax(__m512 a, __m512 b) { return _mm512_max_ps(b, a); }
MP_AVX512 inline __m512 select(__mmask16 m, __m512 whenTrue, __m512 whenFalse)
{
    return _mm512_mask_blend_ps(m, whenFalse, whenTrue);
}

// mp_avx2::unitIndex on sixteen lanes: the table index of a value 0..1,
// clamped to the table.
MP_AVX512 inline __m512i unitIndex16(__m512 v)
{
    __m512 x = _mm512_mul_ps(v, _mm512_set1_ps(65535.0f));
    x = _mm512_min_ps(_mm512_max_ps(x, _mm512_setzero_ps()), _mm512_set1_ps(65535.0f));
    return _mm512_cvttps_epi32(x);
}

// mp_avx2::toChannel on sixteen lanes: clamped to [0, 1] (NaN gives 0),
// times 65535, truncated.
MP_AVX512 inline __m512i toChannel16(__m512 v)
{
    v = _mm512_min_ps(_mm512_max_ps(v, _mm512_setzero_ps()), _mm512_set1_ps(1.0f));
    return _mm512_cvttps_epi32(_mm512_mul_ps(v, _mm512_set1_ps(65535.0f)));
}

// Sixteen pixels from float-convention channels (mp_avx2::storeFloatPixels8).
MP_AVX512 inline void storeFloatPixels16(uint16_t* d, __m512 r, __m512 g, __m512 b)
{
    storePixels16(d, toChannel16(r), toChannel16(g), toChannel16(b));
}

// Sixteen table entries by plain loads (mp_avx2::readTable8 twice): on a
// varied picture every read waits on the second-level cache, and plain
// loads keep more of them in flight than a gather where several tables are
// read a pixel.
MP_AVX512 inline __m512 readTable16(const float* table, __m512i index)
{
    const __m256 low = mp_avx2::readTable8(table, _mm512_castsi512_si256(index));
    const __m256 high = mp_avx2::readTable8(table, _mm512_extracti64x4_epi64(index, 1));
    return _mm512_insertf32x8(_mm512_castps256_ps512(low), high, 1);
}

}  // namespace mp_avx512

#pragma GCC diagnostic pop
