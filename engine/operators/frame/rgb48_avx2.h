#pragma once

// AVX2 building blocks of the vector worker forms: eight interleaved 16-bit
// RGB pixels in and out of three channel registers, the float convention's
// store, table reads, and min, max and select in the forms that give the
// scalar code's results bit for bit. Only code compiled for AVX2 (functions
// marked MP_AVX2) may call these, and only after MP_OperatorVectorPath().

#include <immintrin.h>

#include <cstdint>
#include <type_traits>

#define MP_AVX2 __attribute__((target("avx2")))

namespace mp_avx2 {

// std::min(a, b) is b < a ? b : a, which minps gives with the operands swapped.
MP_AVX2 inline __m256 stdMin(__m256 a, __m256 b) { return _mm256_min_ps(b, a); }
MP_AVX2 inline __m256 stdMax(__m256 a, __m256 b) { return _mm256_max_ps(b, a); }

MP_AVX2 inline __m256 select(__m256 mask, __m256 whenTrue, __m256 whenFalse)
{
    return _mm256_blendv_ps(whenFalse, whenTrue, mask);
}

// Clamped to [0, 1] (NaN gives 0), times 65535, truncated: MP_FloatToChannel.
MP_AVX2 inline __m256i toChannel(__m256 v)
{
    v = _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(1.0f));
    return _mm256_cvttps_epi32(_mm256_mul_ps(v, _mm256_set1_ps(65535.0f)));
}

// MP_TruncToInt: NaN gives 0, values from 2^31 saturate (cvtt already gives
// INT_MIN below -2^31).
MP_AVX2 inline __m256i truncToInt(__m256 v)
{
    const __m256i t = _mm256_cvttps_epi32(_mm256_and_ps(v, _mm256_cmp_ps(v, v, _CMP_ORD_Q)));
    const __m256i high = _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_set1_ps(2147483648.0f), _CMP_GE_OQ));
    return _mm256_blendv_epi8(t, _mm256_set1_epi32(0x7FFFFFFF), high);
}

// The truncated index of v x 65535 into a 65,536-entry table, clamped to the
// table (NaN and values below 0 give entry 0).
MP_AVX2 inline __m256i unitIndex(__m256 v)
{
    __m256 x = _mm256_mul_ps(v, _mm256_set1_ps(65535.0f));
    x = _mm256_min_ps(_mm256_max_ps(x, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f));
    return _mm256_cvttps_epi32(x);
}

// table[index] of eight lanes by eight plain loads, the same values as a
// gather. On the AMD processors measured the average denoise (nine reads a
// pixel) and the gradation rows run faster on these, highlight recover on
// gathers; measure both.
MP_AVX2 inline __m256 readTable8(const float* table, __m256i index)
{
    const __m128i low = _mm256_castsi256_si128(index);
    const __m128i high = _mm256_extracti128_si256(index, 1);
    const uint64_t a = (uint64_t)_mm_cvtsi128_si64(low), b = (uint64_t)_mm_extract_epi64(low, 1);
    const uint64_t c = (uint64_t)_mm_cvtsi128_si64(high), d = (uint64_t)_mm_extract_epi64(high, 1);
    return _mm256_setr_ps(table[(int32_t)a], table[(int32_t)(a >> 32)], table[(int32_t)b], table[(int32_t)(b >> 32)],
                          table[(int32_t)c], table[(int32_t)(c >> 32)], table[(int32_t)d], table[(int32_t)(d >> 32)]);
}

// The same for a table of 32- or 16-bit integers (16-bit entries widened
// without sign).
template <class Entry>
MP_AVX2 inline __m256i readIntTable8(const Entry* table, __m256i index)
{
    static_assert(std::is_same_v<Entry, uint32_t> || std::is_same_v<Entry, uint16_t>);
    const __m128i low = _mm256_castsi256_si128(index);
    const __m128i high = _mm256_extracti128_si256(index, 1);
    const uint64_t a = (uint64_t)_mm_cvtsi128_si64(low), b = (uint64_t)_mm_extract_epi64(low, 1);
    const uint64_t c = (uint64_t)_mm_cvtsi128_si64(high), d = (uint64_t)_mm_extract_epi64(high, 1);
    return _mm256_setr_epi32((int)table[(int32_t)a], (int)table[(int32_t)(a >> 32)], (int)table[(int32_t)b],
                             (int)table[(int32_t)(b >> 32)], (int)table[(int32_t)c], (int)table[(int32_t)(c >> 32)],
                             (int)table[(int32_t)d], (int)table[(int32_t)(d >> 32)]);
}

// Table read at unitIndex(v).
MP_AVX2 inline __m256 lookupUnit(const float* table, __m256 v)
{
    return _mm256_i32gather_ps(table, unitIndex(v), 4);
}

// floor(n / 9) of values 0 <= n < 2^21 (32-bit lanes): n x ceil(2^35 / 9)
// >> 35, whose error stays below the 1/9 that would change the floor.
MP_AVX2 inline __m256i divideBy9(__m256i n)
{
    const __m256i magic = _mm256_set1_epi32((int)3817748708u);
    const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(n, magic), 35);
    const __m256i odd = _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(n, 32), magic), 35);
    return _mm256_blend_epi32(even, _mm256_slli_epi64(odd, 32), 0xAA);
}

// The loops over three channels or blocks below are unrolled: left as
// loops (GCC at -O2), their registers go through the stack on every call.

// Byte shuffles between eight interleaved RGB pixels (three 16-byte blocks)
// and the three channels. kToPlanes[c][k] moves the values of block k that
// belong to channel c into place; -1 bytes are zero, so the three parts are
// joined by an or. kToPixels[k][c] is the way back: channel c's values of
// block k.
alignas(16) inline constexpr int8_t kToPlanes[3][3][16] = {
    {{0, 1, 6, 7, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     {-1, -1, -1, -1, -1, -1, 2, 3, 8, 9, 14, 15, -1, -1, -1, -1},
     {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 4, 5, 10, 11}},
    {{2, 3, 8, 9, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     {-1, -1, -1, -1, -1, -1, 4, 5, 10, 11, -1, -1, -1, -1, -1, -1},
     {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 1, 6, 7, 12, 13}},
    {{4, 5, 10, 11, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     {-1, -1, -1, -1, 0, 1, 6, 7, 12, 13, -1, -1, -1, -1, -1, -1},
     {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, 3, 8, 9, 14, 15}}};
alignas(16) inline constexpr int8_t kToPixels[3][3][16] = {
    {{0, 1, -1, -1, -1, -1, 2, 3, -1, -1, -1, -1, 4, 5, -1, -1},
     {-1, -1, 0, 1, -1, -1, -1, -1, 2, 3, -1, -1, -1, -1, 4, 5},
     {-1, -1, -1, -1, 0, 1, -1, -1, -1, -1, 2, 3, -1, -1, -1, -1}},
    {{-1, -1, 6, 7, -1, -1, -1, -1, 8, 9, -1, -1, -1, -1, 10, 11},
     {-1, -1, -1, -1, 6, 7, -1, -1, -1, -1, 8, 9, -1, -1, -1, -1},
     {4, 5, -1, -1, -1, -1, 6, 7, -1, -1, -1, -1, 8, 9, -1, -1}},
    {{-1, -1, -1, -1, 12, 13, -1, -1, -1, -1, 14, 15, -1, -1, -1, -1},
     {10, 11, -1, -1, -1, -1, 12, 13, -1, -1, -1, -1, 14, 15, -1, -1},
     {-1, -1, 10, 11, -1, -1, -1, -1, 12, 13, -1, -1, -1, -1, 14, 15}}};

MP_AVX2 inline __m128i shuffle(__m128i v, const int8_t* mask)
{
    return _mm_shuffle_epi8(v, _mm_load_si128(reinterpret_cast<const __m128i*>(mask)));
}

// The channels of eight interleaved 16-bit RGB pixels, as 32-bit integers.
struct Channels8 {
    __m256i r, g, b;
};

MP_AVX2 inline Channels8 loadPixels8(const uint16_t* s)
{
    __m128i block[3];
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k)
        block[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8 * k));
    __m256i plane[3];
#pragma GCC unroll 3
    for (int c = 0; c < 3; ++c) {
        const __m128i v = _mm_or_si128(_mm_or_si128(shuffle(block[0], kToPlanes[c][0]), shuffle(block[1], kToPlanes[c][1])),
                                       shuffle(block[2], kToPlanes[c][2]));
        plane[c] = _mm256_cvtepu16_epi32(v);
    }
    return Channels8{plane[0], plane[1], plane[2]};
}

// Channel c of eight interleaved 16-bit RGB pixels, as 32-bit integers.
MP_AVX2 inline __m256i loadChannel8(const uint16_t* s, int c)
{
    __m128i v = _mm_setzero_si128();
    for (int k = 0; k < 3; ++k)
        v = _mm_or_si128(v, shuffle(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8 * k)), kToPlanes[c][k]));
    return _mm256_cvtepu16_epi32(v);
}

// Stores eight pixels from three channel registers of values 0 .. 65535.
MP_AVX2 inline void storePixels8(uint16_t* d, __m256i r, __m256i g, __m256i b)
{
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
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 8 * k), block);
    }
}

// A 16-bit channel in the float convention (x MP_FLOAT_PIXEL_UNIT).
MP_AVX2 inline __m256 channelToFloat(__m256i v)
{
    return _mm256_mul_ps(_mm256_cvtepi32_ps(v), _mm256_set1_ps(0.000015259022f));
}

// Eight float-convention results stored as pixels (MP_StoreFloatPixel).
MP_AVX2 inline void storeFloatPixels8(uint16_t* d, __m256 r, __m256 g, __m256 b)
{
    storePixels8(d, toChannel(r), toChannel(g), toChannel(b));
}


// Sixteen interleaved pixels a step, for spans that are bound by the shuffles
// of the eight-pixel form: each 128-bit lane holds eight pixels (lane 0 the
// first eight), the channel of every 16-bit position comes from one of the
// three blocks by word blends, and one byte shuffle a channel puts the
// pixels in order. Lane order is pixel order throughout.
//
// In a lane's block k (words 8k .. 8k + 7 of its 24), word j belongs to
// channel (8k + j) mod 3. The blends take, for channel c, each word j from
// the block where it is channel c: kBlend[c][0] marks the words from block 1,
// kBlend[c][1] those from block 2 (the rest come from block 0). The blended
// channel holds the pixels in the order kBlendOrder[c], which kFromBlend
// undoes and kToBlend makes again before a store.
inline constexpr int kBlend[3][2] = {{0x92, 0x24}, {0x24, 0x49}, {0x49, 0x92}};
alignas(32) inline constexpr int8_t kFromBlend[3][32] = {
    {0, 1, 6, 7, 12, 13, 2, 3, 8, 9, 14, 15, 4, 5, 10, 11, 0, 1, 6, 7, 12, 13, 2, 3, 8, 9, 14, 15, 4, 5, 10, 11},
    {2, 3, 8, 9, 14, 15, 4, 5, 10, 11, 0, 1, 6, 7, 12, 13, 2, 3, 8, 9, 14, 15, 4, 5, 10, 11, 0, 1, 6, 7, 12, 13},
    {4, 5, 10, 11, 0, 1, 6, 7, 12, 13, 2, 3, 8, 9, 14, 15, 4, 5, 10, 11, 0, 1, 6, 7, 12, 13, 2, 3, 8, 9, 14, 15}};
alignas(32) inline constexpr int8_t kToBlend[3][32] = {
    {0, 1, 6, 7, 12, 13, 2, 3, 8, 9, 14, 15, 4, 5, 10, 11, 0, 1, 6, 7, 12, 13, 2, 3, 8, 9, 14, 15, 4, 5, 10, 11},
    {10, 11, 0, 1, 6, 7, 12, 13, 2, 3, 8, 9, 14, 15, 4, 5, 10, 11, 0, 1, 6, 7, 12, 13, 2, 3, 8, 9, 14, 15, 4, 5},
    {4, 5, 10, 11, 0, 1, 6, 7, 12, 13, 2, 3, 8, 9, 14, 15, 4, 5, 10, 11, 0, 1, 6, 7, 12, 13, 2, 3, 8, 9, 14, 15}};

MP_AVX2 inline __m256i shuffle32(__m256i v, const int8_t* mask)
{
    return _mm256_shuffle_epi8(v, _mm256_load_si256(reinterpret_cast<const __m256i*>(mask)));
}

// The three channels of sixteen pixels as 16-bit values in pixel order.
struct Words16 {
    __m256i r, g, b;
};

MP_AVX2 inline Words16 loadWords16(const uint16_t* s)
{
    const __m256i b0 = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(s + 24), reinterpret_cast<const __m128i*>(s));
    const __m256i b1 =
        _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(s + 32), reinterpret_cast<const __m128i*>(s + 8));
    const __m256i b2 =
        _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(s + 40), reinterpret_cast<const __m128i*>(s + 16));
    const __m256i r = _mm256_blend_epi16(_mm256_blend_epi16(b0, b1, kBlend[0][0]), b2, kBlend[0][1]);
    const __m256i g = _mm256_blend_epi16(_mm256_blend_epi16(b0, b1, kBlend[1][0]), b2, kBlend[1][1]);
    const __m256i b = _mm256_blend_epi16(_mm256_blend_epi16(b0, b1, kBlend[2][0]), b2, kBlend[2][1]);
    return Words16{shuffle32(r, kFromBlend[0]), shuffle32(g, kFromBlend[1]), shuffle32(b, kFromBlend[2])};
}

MP_AVX2 inline void storeWords16(uint16_t* d, __m256i r, __m256i g, __m256i b)
{
    r = shuffle32(r, kToBlend[0]);
    g = shuffle32(g, kToBlend[1]);
    b = shuffle32(b, kToBlend[2]);
    // Block k takes word j from channel (8k + j) mod 3: the masks of the load
    // read the other way round.
    const __m256i b0 = _mm256_blend_epi16(_mm256_blend_epi16(r, g, kBlend[0][0]), b, kBlend[0][1]);
    const __m256i b1 = _mm256_blend_epi16(_mm256_blend_epi16(r, g, kBlend[1][0]), b, kBlend[1][1]);
    const __m256i b2 = _mm256_blend_epi16(_mm256_blend_epi16(r, g, kBlend[2][0]), b, kBlend[2][1]);
    _mm256_storeu2_m128i(reinterpret_cast<__m128i*>(d + 24), reinterpret_cast<__m128i*>(d), b0);
    _mm256_storeu2_m128i(reinterpret_cast<__m128i*>(d + 32), reinterpret_cast<__m128i*>(d + 8), b1);
    _mm256_storeu2_m128i(reinterpret_cast<__m128i*>(d + 40), reinterpret_cast<__m128i*>(d + 16), b2);
}

// Sixteen pixels as two groups of eight (pixels 0 .. 7, 8 .. 15), 32-bit
// channels as loadPixels8 gives them.
struct Pixels16 {
    Channels8 half[2];
};

MP_AVX2 inline Channels8 widenWords(const Words16& w, int half)
{
    if (half == 0)
        return Channels8{_mm256_cvtepu16_epi32(_mm256_castsi256_si128(w.r)),
                         _mm256_cvtepu16_epi32(_mm256_castsi256_si128(w.g)),
                         _mm256_cvtepu16_epi32(_mm256_castsi256_si128(w.b))};
    return Channels8{_mm256_cvtepu16_epi32(_mm256_extracti128_si256(w.r, 1)),
                     _mm256_cvtepu16_epi32(_mm256_extracti128_si256(w.g, 1)),
                     _mm256_cvtepu16_epi32(_mm256_extracti128_si256(w.b, 1))};
}

MP_AVX2 inline Pixels16 loadPixels16(const uint16_t* s)
{
    const Words16 w = loadWords16(s);
    return Pixels16{{widenWords(w, 0), widenWords(w, 1)}};
}

// 32-bit values of pixels 0 .. 7 and 8 .. 15 as sixteen 16-bit values in
// pixel order, saturated to 0 .. 65535.
MP_AVX2 inline __m256i packWords16(__m256i first, __m256i second)
{
    return _mm256_permute4x64_epi64(_mm256_packus_epi32(first, second), 0xD8);
}

// Stores sixteen pixels from two groups of eight channel registers; values
// outside 0 .. 65535 saturate.
MP_AVX2 inline void storePixels16(uint16_t* d, const __m256i first[3], const __m256i second[3])
{
    storeWords16(d, packWords16(first[0], second[0]), packWords16(first[1], second[1]),
                 packWords16(first[2], second[2]));
}

// MP_FloatToChannel before a saturating pack: the pack does the lower clamp,
// and NaN, which min passes through, converts to INT_MIN and packs to 0, as
// the clamp gives it.
MP_AVX2 inline __m256i toChannelUnclampedBelow(__m256 v)
{
    return _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_min_ps(_mm256_set1_ps(1.0f), v), _mm256_set1_ps(65535.0f)));
}

// Sixteen float-convention results stored as pixels (MP_StoreFloatPixel).
MP_AVX2 inline void storeFloatPixels16(uint16_t* d, const __m256 first[3], const __m256 second[3])
{
    const __m256i a[3] = {toChannelUnclampedBelow(first[0]), toChannelUnclampedBelow(first[1]),
                          toChannelUnclampedBelow(first[2])};
    const __m256i b[3] = {toChannelUnclampedBelow(second[0]), toChannelUnclampedBelow(second[1]),
                          toChannelUnclampedBelow(second[2])};
    storePixels16(d, a, b);
}

// Sixteen pixels through a per-pixel worker's effect(const Channels8&,
// __m256 out[3]): loaded, taken eight at a time, stored.
template <class Worker>
MP_AVX2 inline __attribute__((always_inline)) void effectPixels16(const Worker& worker, const uint16_t* s,
                                                                   uint16_t* d)
{
    const Pixels16 p = loadPixels16(s);
    __m256 first[3], second[3];
    worker.effect(p.half[0], first);
    worker.effect(p.half[1], second);
    storeFloatPixels16(d, first, second);
}

}  // namespace mp_avx2
