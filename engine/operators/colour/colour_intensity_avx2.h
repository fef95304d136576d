#pragma once

// AVX2 kernels of the colour intensity and vibrance pixel, eight pixels at a
// time, used when the processor has AVX2 (chosen once at run time). They
// compute exactly what the scalar ColourPixel computes: the same operations
// in the same order, single precision, no fused multiply-add; min and max
// take their operands in the order that gives std::min and std::max results,
// and the selects replace the scalar branches. Included by
// colour_intensity.cpp only.

#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/pixel_math.h"

#include <cstdint>

enum class ColourLook { Intensity, Vibrance, SmartVibrance };

namespace colour_avx2 {

using mp_avx2::select;
using mp_avx2::stdMax;
using mp_avx2::stdMin;

struct Constants {
    float lumr, lumg, lumb;
    float strength;
    const float* curve;  // log-power table
    const float* mask;   // mask curve table
};

struct Pixels8 {
    __m256 r, g, b;
};

// The 16-bit channel to float, times 0.999 plus 0.001.
MP_AVX2 inline __m256 lift(__m256i v)
{
    const __m256 c = _mm256_mul_ps(_mm256_cvtepi32_ps(v), _mm256_set1_ps(0.000015259022f));
    return _mm256_add_ps(_mm256_mul_ps(c, _mm256_set1_ps(0.999f)), _mm256_set1_ps(0.001f));
}

// Eight interleaved 16-bit RGB pixels, lifted.
MP_AVX2 inline Pixels8 load8(const uint16_t* s)
{
    const mp_avx2::Channels8 c = mp_avx2::loadPixels8(s);
    return Pixels8{lift(c.r), lift(c.g), lift(c.b)};
}

// How much of the intensity change a pixel takes (ColourPixel::keep).
template <ColourLook L>
MP_AVX2 inline __m256 keep(const Pixels8& c, float s)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 mx = stdMax(c.r, stdMax(c.g, c.b));
    const __m256 mn = stdMin(c.r, stdMin(c.g, c.b));
    __m256 d = _mm256_sub_ps(mx, mn);
    d = select(_mm256_cmp_ps(d, zero, _CMP_LE_OQ), _mm256_set1_ps(0.001f), d);
    const __m256 nonzero = _mm256_cmp_ps(mx, zero, _CMP_NEQ_UQ);
    const __m256 red = _mm256_cmp_ps(mx, c.r, _CMP_EQ_OQ);
    const __m256 green = _mm256_andnot_ps(red, _mm256_cmp_ps(mx, c.g, _CMP_EQ_OQ));
    const __m256 num = select(red, _mm256_sub_ps(c.g, c.b),
                              select(green, _mm256_sub_ps(c.b, c.r), _mm256_sub_ps(c.r, c.g)));
    const __m256 offset = select(red, zero, select(green, _mm256_set1_ps(2.0f), _mm256_set1_ps(4.0f)));
    __m256 H = _mm256_mul_ps(_mm256_set1_ps(60.0f), _mm256_add_ps(_mm256_div_ps(num, d), offset));
    H = select(_mm256_cmp_ps(H, zero, _CMP_LT_OQ), _mm256_add_ps(H, _mm256_set1_ps(360.0f)), H);
    H = select(nonzero, H, zero);
    const __m256 S = select(nonzero, _mm256_div_ps(d, mx), zero);

    const __m256 absMask = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
    const __m256 fromOrange = select(_mm256_cmp_ps(H, _mm256_set1_ps(30.0f), _CMP_LT_OQ),
                                     _mm256_add_ps(H, _mm256_set1_ps(150.0f)),
                                     _mm256_and_ps(_mm256_sub_ps(_mm256_set1_ps(210.0f), H), absMask));
    const __m256 fh = _mm256_div_ps(fromOrange, _mm256_set1_ps(180.0f));
    __m256 F;
    if (s >= 0.5f) {
        F = _mm256_sub_ps(one, _mm256_div_ps(_mm256_add_ps(_mm256_sqrt_ps(fh), S), _mm256_set1_ps(2.0f)));
    } else {
        const __m256 fade = _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(0.6f), _mm256_mul_ps(S, S)),
                                          _mm256_set1_ps(0.4f * s));
        F = _mm256_sub_ps(one, fade);
    }
    if constexpr (L == ColourLook::SmartVibrance)
        F = _mm256_mul_ps(F, s >= 0.5f ? _mm256_sub_ps(one, S) : S);
    return F;
}

// (1 - w) x lifted + w x min(1, curved x scale)
MP_AVX2 inline __m256 mix(__m256 lifted, __m256 curved, __m256 w, __m256 rest, __m256 scale)
{
    const __m256 target = stdMin(_mm256_set1_ps(1.0f), _mm256_mul_ps(curved, scale));
    return _mm256_add_ps(_mm256_mul_ps(rest, lifted), _mm256_mul_ps(w, target));
}

// The whole pixel formula (ColourPixel::operator()) on eight lifted pixels.
template <ColourLook L>
MP_AVX2 inline Pixels8 effect8(const Pixels8& c, const Constants& k)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 l = _mm256_add_ps(
        _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(k.lumr), c.r), _mm256_mul_ps(_mm256_set1_ps(k.lumg), c.g)),
        _mm256_mul_ps(_mm256_set1_ps(k.lumb), c.b));
    const __m256 Lr = mp_avx2::lookupUnit(k.curve, c.r);
    const __m256 Lg = mp_avx2::lookupUnit(k.curve, c.g);
    const __m256 Lb = mp_avx2::lookupUnit(k.curve, c.b);
    const __m256 sum = _mm256_add_ps(_mm256_add_ps(Lr, Lg), Lb);
    const __m256 ratio = _mm256_div_ps(_mm256_add_ps(_mm256_add_ps(c.r, c.g), c.b), sum);
    const __m256 scale = select(_mm256_cmp_ps(sum, zero, _CMP_GT_OQ), ratio, one);
    const __m256 w = mp_avx2::lookupUnit(k.mask, l);
    const __m256 rest = _mm256_sub_ps(one, w);
    Pixels8 i{mix(c.r, Lr, w, rest, scale), mix(c.g, Lg, w, rest, scale), mix(c.b, Lb, w, rest, scale)};
    if constexpr (L != ColourLook::Intensity) {
        const __m256 F = keep<L>(c, k.strength);
        const __m256 G = _mm256_sub_ps(one, F);
        i.r = _mm256_add_ps(_mm256_mul_ps(F, i.r), _mm256_mul_ps(G, c.r));
        i.g = _mm256_add_ps(_mm256_mul_ps(F, i.g), _mm256_mul_ps(G, c.g));
        i.b = _mm256_add_ps(_mm256_mul_ps(F, i.b), _mm256_mul_ps(G, c.b));
    }
    return i;
}

// Plain pass over n pixels: returns how many it wrote (a multiple of 8);
// the caller finishes the rest. Each group is read before it is written.
template <ColourLook L>
MP_AVX2 int plainRun(const uint16_t* s, uint16_t* d, int n, const Constants& k)
{
    int x = 0;
    for (; x + 8 <= n; x += 8, s += 24, d += 24) {
        const Pixels8 result = effect8<L>(load8(s), k);
        mp_avx2::storeFloatPixels8(d, result.r, result.g, result.b);
    }
    return x;
}

// Lifted colours o and effect colours e of n pixels for the masked pass:
// returns how many it computed (a multiple of 8).
template <ColourLook L>
MP_AVX2 int effectRun(const uint16_t* s, int n, const Constants& k, float3* o, float3* e)
{
    int x = 0;
    alignas(32) float lifted[3][8];
    alignas(32) float effect[3][8];
    for (; x + 8 <= n; x += 8, s += 24) {
        const Pixels8 c = load8(s);
        const Pixels8 result = effect8<L>(c, k);
        _mm256_store_ps(lifted[0], c.r);
        _mm256_store_ps(lifted[1], c.g);
        _mm256_store_ps(lifted[2], c.b);
        _mm256_store_ps(effect[0], result.r);
        _mm256_store_ps(effect[1], result.g);
        _mm256_store_ps(effect[2], result.b);
        for (int i = 0; i < 8; ++i) {
            o[x + i] = float3{lifted[0][i], lifted[1][i], lifted[2][i]};
            e[x + i] = float3{effect[0][i], effect[1][i], effect[2][i]};
        }
    }
    return x;
}

}  // namespace colour_avx2
