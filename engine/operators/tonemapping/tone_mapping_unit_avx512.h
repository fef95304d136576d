#pragma once

// The 3 x 3 worker for sixteen interior pixels at once, on processors with
// AVX-512: the body of tone_mapping_unit_lanes.h on sixteen lanes, so the
// bits are those of the eight-lane form; the 32 vector registers also hold
// the sums and the chain's constants that the eight-lane form spills.
// Members opt in with vectorUnit16 and tone16 (meandiff). The sixteen-lane
// edge weights serve every member.

// Included by tone_mapping_frame.h after tone_mapping_unit_avx2.h.

#include "engine/operators/frame/rgb48_avx512.h"

// GCC 12 warns of the undefined start register inside the AVX-512
// intrinsics themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"

// MP_TMWeighEdges sixteen edges a step; the rest as there.
MP_AVX512 inline void MP_TMWeighEdges16(const float* a, const float* b, int n, float spatial, float* weight,
                                           float* dist)
{
    const int x = MP_TMWeighEdgeLanes<MP_TMWidth<16>>(a, b, n, spatial, weight, dist);
    MP_TMWeighEdges(a + x, b + x, n - x, spatial, weight + x, dist + x);
}

// MP_TMWidenRow with Colour and its own luminance, sixteen pixels a step:
// one permutation a channel takes the sixteen words out of the 48 the
// pixels span.
MP_AVX512 inline void MP_TMWidenOwnRow16(const MP_TMJob& job, int row, float* to, int64_t stride,
                                            const MP_TMRowLuminance& own)
{
    const int w = job.width;
    const uint16_t* src = job.source + (int64_t)row * w * 3;
    float* r = to + stride;
    float* g = to + 2 * stride;
    float* b = to + 3 * stride;
    const __m512i wr = _mm512_set1_epi32(own.wr), wg = _mm512_set1_epi32(own.wg), wb = _mm512_set1_epi32(own.wb);
    int x = 0;
    for (; x + 16 <= w; x += 16) {
        const mp_avx512::Channels16 pixels = mp_avx512::loadPixels16(src + 3 * x);
        const __m512i cr = pixels.r, cg = pixels.g, cb = pixels.b;
        const __m512i sum = _mm512_add_epi32(
            _mm512_add_epi32(_mm512_mullo_epi32(wr, cr), _mm512_mullo_epi32(wg, cg)), _mm512_mullo_epi32(wb, cb));
        const __m512i lum = _mm512_min_epu32(_mm512_srli_epi32(sum, 14), _mm512_set1_epi32(65535));
        _mm512_storeu_ps(to + x, _mm512_cvtepi32_ps(lum));
        _mm512_storeu_ps(r + x, _mm512_cvtepi32_ps(cr));
        _mm512_storeu_ps(g + x, _mm512_cvtepi32_ps(cg));
        _mm512_storeu_ps(b + x, _mm512_cvtepi32_ps(cb));
    }
    MP_TMWidenRow<true>(job, row, nullptr, to, stride, &own, x);
}

// MP_TMUnit8 on sixteen lanes, for members with colour sums only.
template <class M>
MP_AVX512 inline __attribute__((always_inline)) void MP_TMUnit16(const MP_TMJob& job, const MP_TMUnitRows& rows,
                                                                   int x, float wc, uint16_t* outRow)
{
    static_assert(M::Sums == MP_TM_COLOUR_SUMS, "the sixteen-lane sums gather the colour sums alone");
    using W = MP_TMWidth<16>;
    const MP_TMFloat16 c0 = MP_TMUnitCentre<W>(rows, x);
    MP_TMLanes16 s;
    W::I L0;
    MP_TMFloat16 b;
    MP_TMUnitFront<W, M>(job, rows, x, wc, c0, &s, &L0, &b);
    const MP_TMFloat16 e = M::tone16(job, s, b);
    const MP_TMFloatsOf<W::I> out = MP_TMUnitBack<W>(job, s, L0, c0, b, e);
    mp_avx512::storePixels16(outRow + 3 * x, (__m512i)out.x, (__m512i)out.y, (__m512i)out.z);
}

// Groups of sixteen from x while the group's right neighbours lie before
// `end`, then one group ending at `end` that overlaps the last: a group reads
// only the widened rows and edges, never the output, so the pixels it
// computes again get the same bytes. Returns the first column left over.
template <class M>
MP_AVX512 int MP_TMUnitRun16(const MP_TMJob& job, const MP_TMUnitRows& rows, int x, int end, float wc,
                                uint16_t* outRow)
{
    const int first = x;
    for (; x + 16 <= end; x += 16)
        MP_TMUnit16<M>(job, rows, x, wc, outRow);
    if (x < end && x > first) {
        MP_TMUnit16<M>(job, rows, end - 16, wc, outRow);
        x = end;
    }
    return x;
}

#pragma GCC diagnostic pop
