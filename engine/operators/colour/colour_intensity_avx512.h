#pragma once

// The colour intensity and vibrance pixel sixteen at a time on processors
// with AVX-512: colour_avx2::effect8's steps in the same order on wider
// registers, compare masks in place of compare vectors, so the bits are
// those of the eight-lane form. Included by colour_intensity.cpp only, after
// colour_intensity_avx2.h.
//
// The four table reads are gathers: on the Zen 5 measured (one thread, 4K
// noise) plain loads for two of them, or the mask curve computed from its
// pieces as colour temperature does, ran slower.

#include "engine/operators/frame/rgb48_avx512.h"

// GCC 12 warns of the undefined start register inside the AVX-512
// intrinsics themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"

namespace colour_avx512 {

struct Pixels16 {
    __m512 r, g, b;
};

using mp_avx512::select;
using mp_avx512::stdMax;
using mp_avx512::stdMin;

MP_AVX512 inline __m512 lift(__m512i v)
{
    const __m512 c = _mm512_mul_ps(_mm512_cvtepi32_ps(v), _mm512_set1_ps(0.000015259022f));
    return _mm512_add_ps(_mm512_mul_ps(c, _mm512_set1_ps(0.999f)), _mm512_set1_ps(0.001f));
}

MP_AVX512 inline Pixels16 load16(const uint16_t* s)
{
    const mp_avx512::Channels16 c = mp_avx512::loadPixels16(s);
    return Pixels16{lift(c.r), lift(c.g), lift(c.b)};
}

template <ColourLook L>
MP_AVX512 inline __m512 keep(const Pixels16& c, float s)
{
    const __m512 zero = _mm512_setzero_ps();
    const __m512 one = _mm512_set1_ps(1.0f);
    const __m512 mx = stdMax(c.r, stdMax(c.g, c.b));
    const __m512 mn = stdMin(c.r, stdMin(c.g, c.b));
    __m512 d = _mm512_sub_ps(mx, mn);
    d = select(_mm512_cmp_ps_mask(d, zero, _CMP_LE_OQ), _mm512_set1_ps(0.001f), d);
    const __mmask16 nonzero = _mm512_cmp_ps_mask(mx, zero, _CMP_NEQ_UQ);
    const __mmask16 red = _mm512_cmp_ps_mask(mx, c.r, _CMP_EQ_OQ);
    const __mmask16 green = (__mmask16)(~red & _mm512_cmp_ps_mask(mx, c.g, _CMP_EQ_OQ));
    const __m512 num = select(red, _mm512_sub_ps(c.g, c.b),
                              select(green, _mm512_sub_ps(c.b, c.r), _mm512_sub_ps(c.r, c.g)));
    const __m512 offset = select(red, zero, select(green, _mm512_set1_ps(2.0f), _mm512_set1_ps(4.0f)));
    __m512 H = _mm512_mul_ps(_mm512_set1_ps(60.0f), _mm512_add_ps(_mm512_div_ps(num, d), offset));
    H = select(_mm512_cmp_ps_mask(H, zero, _CMP_LT_OQ), _mm512_add_ps(H, _mm512_set1_ps(360.0f)), H);
    H = _mm512_maskz_mov_ps(nonzero, H);
    const __m512 S = _mm512_maskz_mov_ps(nonzero, _mm512_div_ps(d, mx));

    const __m512 fromOrange = select(_mm512_cmp_ps_mask(H, _mm512_set1_ps(30.0f), _CMP_LT_OQ),
                                     _mm512_add_ps(H, _mm512_set1_ps(150.0f)),
                                     _mm512_abs_ps(_mm512_sub_ps(_mm512_set1_ps(210.0f), H)));
    const __m512 fh = _mm512_div_ps(fromOrange, _mm512_set1_ps(180.0f));
    __m512 F;
    if (s >= 0.5f) {
        F = _mm512_sub_ps(one, _mm512_div_ps(_mm512_add_ps(_mm512_sqrt_ps(fh), S), _mm512_set1_ps(2.0f)));
    } else {
        const __m512 fade = _mm512_add_ps(_mm512_mul_ps(_mm512_set1_ps(0.6f), _mm512_mul_ps(S, S)),
                                          _mm512_set1_ps(0.4f * s));
        F = _mm512_sub_ps(one, fade);
    }
    if constexpr (L == ColourLook::SmartVibrance)
        F = _mm512_mul_ps(F, s >= 0.5f ? _mm512_sub_ps(one, S) : S);
    return F;
}

MP_AVX512 inline __m512 mix(__m512 lifted, __m512 curved, __m512 w, __m512 rest, __m512 scale)
{
    const __m512 target = stdMin(_mm512_set1_ps(1.0f), _mm512_mul_ps(curved, scale));
    return _mm512_add_ps(_mm512_mul_ps(rest, lifted), _mm512_mul_ps(w, target));
}

template <ColourLook L>
MP_AVX512 inline Pixels16 effect16(const Pixels16& c, const colour_avx2::Constants& k)
{
    const __m512 zero = _mm512_setzero_ps();
    const __m512 one = _mm512_set1_ps(1.0f);
    const __m512 l = _mm512_add_ps(
        _mm512_add_ps(_mm512_mul_ps(_mm512_set1_ps(k.lumr), c.r), _mm512_mul_ps(_mm512_set1_ps(k.lumg), c.g)),
        _mm512_mul_ps(_mm512_set1_ps(k.lumb), c.b));
    const __m512 Lr = _mm512_i32gather_ps(mp_avx512::unitIndex16(c.r), k.curve, 4);
    const __m512 Lg = _mm512_i32gather_ps(mp_avx512::unitIndex16(c.g), k.curve, 4);
    const __m512 Lb = _mm512_i32gather_ps(mp_avx512::unitIndex16(c.b), k.curve, 4);
    const __m512 sum = _mm512_add_ps(_mm512_add_ps(Lr, Lg), Lb);
    const __m512 ratio = _mm512_div_ps(_mm512_add_ps(_mm512_add_ps(c.r, c.g), c.b), sum);
    const __m512 scale = select(_mm512_cmp_ps_mask(sum, zero, _CMP_GT_OQ), ratio, one);
    const __m512 w = _mm512_i32gather_ps(mp_avx512::unitIndex16(l), k.mask, 4);
    const __m512 rest = _mm512_sub_ps(one, w);
    Pixels16 i{mix(c.r, Lr, w, rest, scale), mix(c.g, Lg, w, rest, scale), mix(c.b, Lb, w, rest, scale)};
    if constexpr (L != ColourLook::Intensity) {
        const __m512 F = keep<L>(c, k.strength);
        const __m512 G = _mm512_sub_ps(one, F);
        i.r = _mm512_add_ps(_mm512_mul_ps(F, i.r), _mm512_mul_ps(G, c.r));
        i.g = _mm512_add_ps(_mm512_mul_ps(F, i.g), _mm512_mul_ps(G, c.g));
        i.b = _mm512_add_ps(_mm512_mul_ps(F, i.b), _mm512_mul_ps(G, c.b));
    }
    return i;
}

// colour_avx2::plainRun sixteen pixels a step: returns how many it wrote (a
// multiple of 16).
template <ColourLook L>
MP_AVX512 int plainRun(const uint16_t* s, uint16_t* d, int n, const colour_avx2::Constants& k)
{
    int x = 0;
    for (; x + 16 <= n; x += 16, s += 48, d += 48) {
        const Pixels16 result = effect16<L>(load16(s), k);
        mp_avx512::storeFloatPixels16(d, result.r, result.g, result.b);
    }
    return x;
}

}  // namespace colour_avx512

#pragma GCC diagnostic pop
