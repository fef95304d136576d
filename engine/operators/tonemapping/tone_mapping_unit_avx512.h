#pragma once

// The 3 x 3 worker for sixteen interior pixels at once, on processors with
// AVX-512: the eight-lane form's operations in the same order on twice the
// lanes, so the bits are the same; the 32 vector registers also hold the
// sums and the chain's constants that the eight-lane form spills. Members
// opt in with vectorUnit16 and tone16 (meandiff). The sixteen-lane edge
// weights serve every member.

// Included by tone_mapping_frame.h after tone_mapping_unit_avx2.h.

// GCC 12 warns of the undefined start register inside the AVX-512
// intrinsics themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"

#define MP_TM_AVX512 __attribute__((target("avx2,avx512f,avx512vl,avx512dq,avx512bw")))

// True where the sixteen-lane forms run: the AVX2 spans run and the
// processor has the AVX-512 foundation, word and quadword sets.
inline bool MP_TMWideLanes()
{
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                            __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512bw");
    return has && MP_OperatorVectorPath();
}

struct MP_TMFloat16 {
    __m512 x, y, z;
};

// What tone16 sees of sixteen pixels (MP_TMLanes8 on twice the lanes).
struct MP_TMLanes16 {
    __m512 lum0;
    __m512 d, lum, dist;
    __m512 r, g, b;
    __m512 inv, lumsum, lumdist;
};

// mp_avx2::truncToInt on sixteen lanes: NaN gives 0, values from 2^31 saturate.
MP_TM_AVX512 inline __m512i MP_TMTruncToInt16(__m512 v)
{
    const __m512i t = _mm512_cvttps_epi32(_mm512_maskz_mov_ps(_mm512_cmp_ps_mask(v, v, _CMP_ORD_Q), v));
    return _mm512_mask_mov_epi32(t, _mm512_cmp_ps_mask(v, _mm512_set1_ps(2147483648.0f), _CMP_GE_OQ),
                                 _mm512_set1_epi32(0x7FFFFFFF));
}

MP_TM_AVX512 inline __m512 MP_TMGather16(const float* table, __m512i index)
{
    return _mm512_i32gather_ps(index, table, 4);
}

// MP_TMWeighEdges sixteen edges a step; the rest as there.
MP_TM_AVX512 inline void MP_TMWeighEdges16(const float* a, const float* b, int n, float spatial, float* weight,
                                           float* dist)
{
    const __m512 sp = _mm512_set1_ps(spatial);
    const __m512 unit = _mm512_set1_ps(MP_FLOAT_PIXEL_UNIT);
    const __m512 offset = _mm512_set1_ps(0.001f);
    const __m512 one = _mm512_set1_ps(1.0f);
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        const __m512 d = _mm512_abs_ps(_mm512_sub_ps(_mm512_loadu_ps(a + x), _mm512_loadu_ps(b + x)));
        const __m512 range = _mm512_div_ps(one, _mm512_add_ps(_mm512_mul_ps(d, unit), offset));
        const __m512 w = _mm512_mul_ps(sp, range);
        _mm512_storeu_ps(weight + x, w);
        _mm512_storeu_ps(dist + x, _mm512_mul_ps(d, w));
    }
    MP_TMWeighEdges(a + x, b + x, n - x, spatial, weight + x, dist + x);
}

// MP_TMWidenRow with Colour and its own luminance, sixteen pixels a step:
// one permutation a channel takes the sixteen words out of the 48 the
// pixels span.
MP_TM_AVX512 inline void MP_TMWidenOwnRow16(const MP_TMJob& job, int row, float* to, int64_t stride,
                                            const MP_TMRowLuminance& own)
{
    const int w = job.width;
    const uint16_t* src = job.source + (int64_t)row * w * 3;
    float* r = to + stride;
    float* g = to + 2 * stride;
    float* b = to + 3 * stride;
    const __m512i pickR =
        _mm512_zextsi256_si512(_mm256_setr_epi16(0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45));
    const __m512i pickG = _mm512_add_epi16(pickR, _mm512_set1_epi16(1));
    const __m512i pickB = _mm512_add_epi16(pickR, _mm512_set1_epi16(2));
    const __m512i wr = _mm512_set1_epi32(own.wr), wg = _mm512_set1_epi32(own.wg), wb = _mm512_set1_epi32(own.wb);
    int x = 0;
    for (; x + 16 <= w; x += 16) {
        const __m512i low = _mm512_loadu_si512(src + 3 * x);
        const __m512i high =
            _mm512_zextsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 3 * x + 32)));
        auto channel = [&](__m512i pick) MP_TM_AVX512 __attribute__((always_inline)) {
            return _mm512_cvtepu16_epi32(_mm512_castsi512_si256(_mm512_permutex2var_epi16(low, pick, high)));
        };
        const __m512i cr = channel(pickR), cg = channel(pickG), cb = channel(pickB);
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

// MP_TMUnitSums8 on sixteen lanes, for members with colour sums only.
template <class M>
MP_TM_AVX512 inline __attribute__((always_inline)) MP_TMLanes16 MP_TMUnitSums16(const MP_TMUnitRows& rows, int x,
                                                                               float wc, __m512* centreL)
{
    static_assert(M::Sums == MP_TM_COLOUR_SUMS, "the sixteen-lane sums gather the colour sums alone");
    const __m512 L0f = _mm512_loadu_ps(rows.lum[1] + x);
    *centreL = L0f;
    MP_TMLanes16 s;
    {
        const __m512 w0 = _mm512_set1_ps(wc * MP_RangeWeightLUT[0]);
        s.d = w0;
        s.lum = _mm512_mul_ps(L0f, w0);
        s.dist = _mm512_setzero_ps();
        s.r = _mm512_mul_ps(_mm512_loadu_ps(rows.r[1] + x), w0);
        s.g = _mm512_mul_ps(_mm512_loadu_ps(rows.g[1] + x), w0);
        s.b = _mm512_mul_ps(_mm512_loadu_ps(rows.b[1] + x), w0);
    }
    auto pair = [&](int ra, int xa, int rb, int xb, const float* wA, const float* dA, const float* wB,
                    const float* dB) MP_TM_AVX512 __attribute__((always_inline)) {
        const __m512 La = _mm512_loadu_ps(rows.lum[ra] + xa), Lb = _mm512_loadu_ps(rows.lum[rb] + xb);
        const __m512 wa = _mm512_loadu_ps(wA), wb = _mm512_loadu_ps(wB);
        auto add = [&](__m512 acc, __m512 va, __m512 vb) MP_TM_AVX512 __attribute__((always_inline)) {
            return _mm512_add_ps(acc, _mm512_add_ps(_mm512_mul_ps(va, wa), _mm512_mul_ps(vb, wb)));
        };
        s.d = _mm512_add_ps(s.d, _mm512_add_ps(wa, wb));
        s.lum = add(s.lum, La, Lb);
        s.dist = _mm512_add_ps(s.dist, _mm512_add_ps(_mm512_loadu_ps(dA), _mm512_loadu_ps(dB)));
        s.r = add(s.r, _mm512_loadu_ps(rows.r[ra] + xa), _mm512_loadu_ps(rows.r[rb] + xb));
        s.g = add(s.g, _mm512_loadu_ps(rows.g[ra] + xa), _mm512_loadu_ps(rows.g[rb] + xb));
        s.b = add(s.b, _mm512_loadu_ps(rows.b[ra] + xa), _mm512_loadu_ps(rows.b[rb] + xb));
    };
    pair(1, x - 1, 1, x + 1, rows.acrossW + x - 1, rows.acrossD + x - 1, rows.acrossW + x, rows.acrossD + x);
    pair(0, x, 2, x, rows.verticalW[0] + x, rows.verticalD[0] + x, rows.verticalW[1] + x, rows.verticalD[1] + x);
    pair(0, x - 1, 2, x + 1, rows.fallingW[0] + x - 1, rows.fallingD[0] + x - 1, rows.fallingW[1] + x,
         rows.fallingD[1] + x);
    pair(0, x + 1, 2, x - 1, rows.risingW[0] + x, rows.risingD[0] + x, rows.risingW[1] + x - 1,
         rows.risingD[1] + x - 1);
    return s;
}

// MP_TMUnit8 on sixteen lanes.
template <class M>
MP_TM_AVX512 inline __attribute__((always_inline)) void MP_TMUnit16(const MP_TMJob& job, const MP_TMUnitRows& rows,
                                                                   int x, float wc, uint16_t* outRow)
{
    __m512 L0f;
    MP_TMLanes16 s = MP_TMUnitSums16<M>(rows, x, wc, &L0f);
    const __m512i L0 = _mm512_cvttps_epi32(L0f);
    const __m512 unit = _mm512_set1_ps(MP_FLOAT_PIXEL_UNIT);
    const __m512 one = _mm512_set1_ps(1.0f);
    const __m512 zero = _mm512_setzero_ps();
    const __m512 to16 = _mm512_set1_ps(65535.0f);
    const MP_TMFloat16 c0{_mm512_mul_ps(_mm512_loadu_ps(rows.r[1] + x), unit),
                          _mm512_mul_ps(_mm512_loadu_ps(rows.g[1] + x), unit),
                          _mm512_mul_ps(_mm512_loadu_ps(rows.b[1] + x), unit)};
    s.lum0 = _mm512_mul_ps(L0f, unit);

    // Highlight compression.
    MP_TMFloat16 b = c0;
    {
        const __m512 v = _mm512_set1_ps(job.threshold);
        const __m512 g = _mm512_sub_ps(s.lum0, _mm512_set1_ps(1.0f - job.threshold));
        const __mmask16 above = _mm512_cmp_ps_mask(g, zero, _CMP_GT_OQ);
        if (above != 0) {
            const __m512 t = _mm512_div_ps(g, v);
            const __m512 u = _mm512_sub_ps(one, t);
            auto channel = [&](__m512 c) MP_TM_AVX512 __attribute__((always_inline)) {
                const __m512 p = _mm512_mask_i32gather_ps(c, above, _mm512_cvttps_epi32(_mm512_mul_ps(c, to16)),
                                                          MP_TonePowerLUT, 4);
                return _mm512_mask_blend_ps(above, c, _mm512_add_ps(_mm512_mul_ps(t, p), _mm512_mul_ps(u, c)));
            };
            b = MP_TMFloat16{channel(c0.x), channel(c0.y), channel(c0.z)};
        }
    }
    s.inv = _mm512_div_ps(one, s.d);
    const __m512 n = _mm512_mul_ps(s.inv, unit);
    s.lumsum = _mm512_mul_ps(s.lum, n);
    s.lumdist = _mm512_mul_ps(s.dist, n);
    const MP_TMFloat16 e = M::tone16(job, s, b);

    // Brightness damping and dark compression, edge protection.
    const __m512 q = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(_mm512_set1_ps(job.lumg), e.y),
                                                 _mm512_mul_ps(_mm512_set1_ps(job.lumr), e.x)),
                                   _mm512_mul_ps(_mm512_set1_ps(job.lumb), e.z));
    const __m512 Q = _mm512_min_ps(_mm512_max_ps(q, zero), one);
    const __m512 a = _mm512_sub_ps(one, _mm512_mul_ps(_mm512_set1_ps(MP_TM_DAMPBRIGHTNESS), Q));
    __m512 h = _mm512_mul_ps(_mm512_sub_ps(_mm512_set1_ps(0.5f), s.lum0), _mm512_set1_ps(2.0f));
    h = _mm512_mul_ps(_mm512_mul_ps(h, h), h);
    const __m512 e6 = _mm512_mul_ps(h, h);
    const __m512 ke = _mm512_mul_ps(_mm512_sub_ps(one, e6), a);
    const __m512 kb = _mm512_add_ps(_mm512_mul_ps(_mm512_sub_ps(one, a), _mm512_sub_ps(one, e6)), e6);
    auto mix = [&](__m512 ec, __m512 bc) MP_TM_AVX512 __attribute__((always_inline)) {
        return _mm512_add_ps(_mm512_mul_ps(ke, ec), _mm512_mul_ps(kb, bc));
    };
    MP_TMFloat16 res{mix(e.x, b.x), mix(e.y, b.y), mix(e.z, b.z)};
    if (job.edgeProtect) {
        const __m512i index = _mm512_and_si512(
            MP_TMTruncToInt16(_mm512_mul_ps(_mm512_mul_ps(s.lumdist, _mm512_set1_ps(job.strength)), to16)),
            _mm512_set1_epi32(0xFFFF));
        const __m512 p = MP_TMGather16(MP_EdgeProtectLUT, index);
        const __m512 u = _mm512_sub_ps(one, p);
        auto protect = [&](__m512 rc, __m512 bc) MP_TM_AVX512 __attribute__((always_inline)) {
            return _mm512_add_ps(_mm512_mul_ps(p, rc), _mm512_mul_ps(u, bc));
        };
        res = MP_TMFloat16{protect(res.x, b.x), protect(res.y, b.y), protect(res.z, b.z)};
    }

    // The intensity curve in 16-bit units.
    const __m512 g = _mm512_mul_ps(to16, MP_TMGather16(MP_CurveLUT, L0));
    const __m512 keep = _mm512_sub_ps(to16, g);
    auto channel = [&](__m512 cc, __m512 rc) MP_TM_AVX512 __attribute__((always_inline)) {
        const __m512 v = _mm512_add_ps(_mm512_mul_ps(keep, cc), _mm512_mul_ps(g, rc));
        return _mm512_cvttps_epi32(_mm512_min_ps(_mm512_max_ps(v, zero), to16));
    };
    const __m512i r = channel(c0.x, res.x), gg = channel(c0.y, res.y), bb = channel(c0.z, res.z);
    mp_avx2::storePixels8(outRow + 3 * x, _mm512_castsi512_si256(r), _mm512_castsi512_si256(gg),
                          _mm512_castsi512_si256(bb));
    mp_avx2::storePixels8(outRow + 3 * (x + 8), _mm512_extracti64x4_epi64(r, 1), _mm512_extracti64x4_epi64(gg, 1),
                          _mm512_extracti64x4_epi64(bb, 1));
}

// Groups of sixteen from x while the group's right neighbours lie before
// `end`, then one group ending at `end` that overlaps the last: a group reads
// only the widened rows and edges, never the output, so the pixels it
// computes again get the same bytes. Returns the first column left over.
template <class M>
MP_TM_AVX512 int MP_TMUnitRun16(const MP_TMJob& job, const MP_TMUnitRows& rows, int x, int end, float wc,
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
