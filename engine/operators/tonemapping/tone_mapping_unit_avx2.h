#pragma once

// The 3 x 3 worker for eight interior pixels at once: the sums and the chain
// in eight lanes, the tone factor too for the members that have an
// eight-lane form (tone8, without powers or exponentials: meandiff and the
// local pass), the others take theirs one lane at a time. Every lane runs
// the one-pixel worker's operations in the same order (pairs of opposite
// neighbours, then the chain), with table reads as gathers, so the bits are
// the same. The lanes read their neighbours from rows widened to floats once
// a row and their weights from edges weighed once for both ends; both give
// the values the one-pixel worker computes.

#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/shared/shared_workers.h"

#include <cmath>
#include <vector>

// Included by tone_mapping_frame.h after MP_TMJob and the scalar chain.

MP_AVX2 inline __m256i MP_TMIndex16x8(__m256 v)
{
    return _mm256_and_si256(mp_avx2::truncToInt(v), _mm256_set1_epi32(0xFFFF));
}

MP_AVX2 inline __m256 MP_TMGather(const float* table, __m256i index)
{
    return _mm256_i32gather_ps(table, index, 4);
}

// The three rows around an output row as float planes: the luminance and,
// for members with colour sums, the source channels, each at column 0. A
// source row is widened once and read by the three output rows around it,
// where every lane would otherwise widen its nine neighbours itself; the
// widening is exact, so the sums see the same values.
struct MP_TMUnitRows {
    const float* lum[3];  // up, mid, down
    const float* r[3];
    const float* g[3];
    const float* b[3];
    // The weights w of the edges between two neighbours and their weighted
    // distances |Ln - Lm| x w, which both ends share (the range weight of
    // |d| and the spatial weight are the same seen from either end): each
    // edge is weighed once where every pixel would weigh it again.
    // Across the row, edge x joins x and x + 1; between rows (index 0 the
    // rows up and mid, 1 mid and down) vertical edge x joins x above and x
    // below, falling edge x joins x above and x + 1 below, rising edge x
    // joins x + 1 above and x below.
    const float* acrossW;
    const float* acrossD;
    const float* verticalW[2];
    const float* verticalD[2];
    const float* fallingW[2];
    const float* fallingD[2];
    const float* risingW[2];
    const float* risingD[2];
};

#include "engine/operators/tonemapping/tone_mapping_unit_lanes.h"

// The luminance of a row computed as it is widened: the plane's weights and
// a line for the columns past the last group of eight.
struct MP_TMRowLuminance {
    const MP_Params* params;
    uint16_t* line;
    int wr, wg, wb;
};

// Row `row` of the luminance L and, with Colour, of the source into the
// planes at `to` (luminance, then r, g, b, `stride` floats apart), from
// column `from` on. With Colour and `own`, the luminance comes from the
// source pixels loaded for the colours, in MP_LuminanceRow's steps (with
// weights in its eight-lane range every grouping gives the same values),
// and L is not read.
template <bool Colour>
MP_AVX2 void MP_TMWidenRow(const MP_TMJob& job, int row, const uint16_t* L, float* to, int64_t stride,
                           const MP_TMRowLuminance* own = nullptr, int from = 0)
{
    const int w = job.width;
    const uint16_t* src = job.source + (int64_t)row * w * 3;
    float* r = Colour ? to + stride : nullptr;
    float* g = Colour ? to + 2 * stride : nullptr;
    float* b = Colour ? to + 3 * stride : nullptr;
    int x = from;
    for (; x + 8 <= w; x += 8) {
        if constexpr (Colour) {
            const mp_avx2::Channels8 c = mp_avx2::loadPixels8(src + 3 * x);
            __m256i lum;
            if (own) {
                const __m256i sum = _mm256_add_epi32(
                    _mm256_add_epi32(_mm256_mullo_epi32(_mm256_set1_epi32(own->wr), c.r),
                                     _mm256_mullo_epi32(_mm256_set1_epi32(own->wg), c.g)),
                    _mm256_mullo_epi32(_mm256_set1_epi32(own->wb), c.b));
                lum = _mm256_min_epu32(_mm256_srli_epi32(sum, 14), _mm256_set1_epi32(65535));
            } else {
                lum = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(L + x)));
            }
            _mm256_storeu_ps(to + x, _mm256_cvtepi32_ps(lum));
            _mm256_storeu_ps(r + x, _mm256_cvtepi32_ps(c.r));
            _mm256_storeu_ps(g + x, _mm256_cvtepi32_ps(c.g));
            _mm256_storeu_ps(b + x, _mm256_cvtepi32_ps(c.b));
        } else {
            _mm256_storeu_ps(to + x, _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(
                                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(L + x)))));
        }
    }
    const int tail = x;
    const bool ownTail = Colour && own && x < w;
    if (ownTail)
        MP_LuminanceRow(own->params, src + 3 * x, own->line, w - x);
    for (; x < w; ++x) {
        to[x] = ownTail ? (float)own->line[x - tail] : (float)L[x];
        if constexpr (Colour) {
            r[x] = (float)src[3 * x];
            g[x] = (float)src[3 * x + 1];
            b[x] = (float)src[3 * x + 2];
        }
    }
}

// MP_TMWeighEdgeLanes eight edges a step, the rest one at a time.
MP_AVX2 inline void MP_TMWeighEdges(const float* a, const float* b, int n, float spatial, float* weight, float* dist)
{
    int x = MP_TMWeighEdgeLanes<MP_TMWidth<8>>(a, b, n, spatial, weight, dist);
    for (; x < n; ++x) {
        const float d = std::fabs(a[x] - b[x]);
        const float w = spatial * MP_RangeWeightLUT[(int)d];
        weight[x] = w;
        dist[x] = d * w;
    }
}

#include "engine/operators/tonemapping/tone_mapping_unit_avx512.h"

// Three widened rows a thread, each kept while an output row still needs
// it, the edges of two row pairs (kept for the next output row, whose upper
// pair is this one's lower) and of the row across.
struct MP_TMRowCache {
    float* slots = nullptr;
    float* edges = nullptr;  // two pairs of six rows, then the two rows across
    int64_t stride = 0;      // floats between planes
    int planes = 1;
    int rowIn[3] = {-1, -1, -1};
    int pairIn[2][2] = {{-1, -1}, {-1, -1}};
    float wd = 0.0f, wg = 0.0f;
    bool wideLanes = false;  // the edges sixteen at a time
    // Set when the rows' luminance comes from the source
    // (job.luminanceFromSource); ownWeights when the eight-lane sum applies.
    const MP_Params* luminanceParams = nullptr;
    uint16_t* luminanceLine = nullptr;
    bool ownWeights = false;
    MP_TMRowLuminance own{};
};

template <class M>
inline void MP_TMInitRowCache(MP_TMRowCache* cache, const MP_TMJob& job, const MP_Params* params, float wd, float wg)
{
    const int width = job.width;
    cache->wd = wd;
    cache->wg = wg;
    cache->wideLanes = MP_OperatorWideLanes();
    // One buffer a thread, grown as needed: a fresh one every task would
    // fault its pages in again.
    static thread_local std::vector<float> buffer;
    static thread_local std::vector<uint16_t> line;
    if (job.luminanceFromSource) {
        if (line.size() < (size_t)width)
            line.resize((size_t)width);
        cache->luminanceParams = params;
        cache->luminanceLine = line.data();
        cache->own.params = params;
        cache->own.line = line.data();
        cache->ownWeights = (M::Sums & MP_TM_COLOUR_SUMS) != 0 &&
                            MP_LuminanceWeights(params, &cache->own.wr, &cache->own.wg, &cache->own.wb);
    }
    cache->planes = (M::Sums & MP_TM_COLOUR_SUMS) != 0 ? 4 : 1;
    cache->stride = ((int64_t)width + 15) & ~(int64_t)15;
    const size_t need = (size_t)((3 * cache->planes + 14) * cache->stride);
    if (buffer.size() < need)
        buffer.resize(need);
    cache->slots = buffer.data();
    cache->edges = cache->slots + 3 * cache->planes * cache->stride;
}

// The rows up, mid and down (clamped indices, possibly equal) widened.
template <class M>
MP_AVX2 void MP_TMRowsOf(MP_TMRowCache* cache, const MP_TMJob& job, const int rows[3], MP_TMUnitRows* out)
{
    const float* at[3];
    for (int k = 0; k < 3; ++k) {
        int slot = -1;
        for (int j = 0; j < 3; ++j)
            if (cache->rowIn[j] == rows[k])
                slot = j;
        if (slot < 0) {
            // A slot that holds none of the three rows.
            for (int j = 0; j < 3 && slot < 0; ++j)
                if (cache->rowIn[j] != rows[0] && cache->rowIn[j] != rows[1] && cache->rowIn[j] != rows[2])
                    slot = j;
            // The plane's row, or the same values computed here from the
            // source row the colours are widened from (in the widening
            // itself where the eight-lane sum applies).
            const uint16_t* L = cache->luminanceLine;
            if (!cache->luminanceParams)
                L = job.luminancePlane + (int64_t)rows[k] * job.width;
            else if (!cache->ownWeights)
                MP_LuminanceRow(cache->luminanceParams, job.source + (int64_t)rows[k] * job.width * 3,
                                cache->luminanceLine, job.width);
            float* to = cache->slots + slot * cache->planes * cache->stride;
            if (cache->ownWeights && cache->wideLanes)
                MP_TMWidenOwnRow16(job, rows[k], to, cache->stride, cache->own);
            else
                MP_TMWidenRow<(M::Sums & MP_TM_COLOUR_SUMS) != 0>(job, rows[k], L, to, cache->stride,
                                                                   cache->ownWeights ? &cache->own : nullptr);
            cache->rowIn[slot] = rows[k];
        }
        at[k] = cache->slots + slot * cache->planes * cache->stride;
    }
    for (int k = 0; k < 3; ++k) {
        out->lum[k] = at[k];
        const bool colour = cache->planes == 4;
        out->r[k] = colour ? at[k] + cache->stride : nullptr;
        out->g[k] = colour ? at[k] + 2 * cache->stride : nullptr;
        out->b[k] = colour ? at[k] + 3 * cache->stride : nullptr;
    }

    const int w = job.width;
    const int64_t st = cache->stride;
    for (int k = 0; k < 2; ++k) {
        const int a = rows[k], b = rows[k + 1];
        int slot = -1;
        for (int j = 0; j < 2; ++j)
            if (cache->pairIn[j][0] == a && cache->pairIn[j][1] == b)
                slot = j;
        if (slot < 0) {
            // The slot that does not hold the other pair.
            const int other = 1 - k;
            const int oa = rows[other], ob = rows[other + 1];
            slot = cache->pairIn[0][0] == oa && cache->pairIn[0][1] == ob ? 1 : 0;
            float* e = cache->edges + slot * 6 * st;
            const float* la = out->lum[k];
            const float* lb = out->lum[k + 1];
            const auto weigh = cache->wideLanes ? MP_TMWeighEdges16 : MP_TMWeighEdges;
            weigh(la, lb, w, cache->wd, e, e + st);
            weigh(la, lb + 1, w - 1, cache->wg, e + 2 * st, e + 3 * st);
            weigh(la + 1, lb, w - 1, cache->wg, e + 4 * st, e + 5 * st);
            cache->pairIn[slot][0] = a;
            cache->pairIn[slot][1] = b;
        }
        const float* e = cache->edges + slot * 6 * st;
        out->verticalW[k] = e;
        out->verticalD[k] = e + st;
        out->fallingW[k] = e + 2 * st;
        out->fallingD[k] = e + 3 * st;
        out->risingW[k] = e + 4 * st;
        out->risingD[k] = e + 5 * st;
    }
    float* across = cache->edges + 12 * st;
    (cache->wideLanes ? MP_TMWeighEdges16 : MP_TMWeighEdges)(out->lum[1], out->lum[1] + 1, w - 1, cache->wd, across,
                                                            across + st);
    out->acrossW = across;
    out->acrossD = across + st;
}

// The tone factor of the members without an eight-lane form, one lane at a
// time from the lanes' sums, centre and compressed colour: the one-pixel
// chain's inputs, bit for bit.
template <class M>
MP_AVX2 inline MP_TMFloat8 MP_TMToneByLane(const MP_TMJob& job, const MP_TMLanes8& s, __m256i L0, const MP_TMFloat8& c0,
                                           const MP_TMFloat8& b)
{
    alignas(32) float v[17][8];
    const __m256 lanes[17] = {s.d,   s.lum, s.dist, s.r,       s.g,         s.b,    s.det,  s.diff, s.inv,
                              s.lumsum, s.lumdist, s.lum0, c0.x, c0.y, c0.z, b.x, b.y};
    for (int k = 0; k < 17; ++k)
        _mm256_store_ps(v[k], lanes[k]);
    alignas(32) float bz[8];
    alignas(32) int L[8];
    _mm256_store_ps(bz, b.z);
    _mm256_store_si256(reinterpret_cast<__m256i*>(L), L0);
    alignas(32) float e[3][8];
    for (int i = 0; i < 8; ++i) {
        const MP_TMSums sums{v[0][i], v[1][i], v[2][i], v[3][i], v[4][i], v[5][i], v[6][i], v[7][i]};
        const MP_TMStats t{v[8][i], v[9][i], v[10][i]};
        MP_TMCentre c;
        c.color0 = float3{v[12][i], v[13][i], v[14][i]};
        c.lum0 = v[11][i];
        c.L0 = L[i];
        c.curveIndex = L[i];
        const float3 r = M::template tone<MP_TMKind::Unit>(job, c, float3{v[15][i], v[16][i], bz[i]}, sums, t);
        e[0][i] = r.x;
        e[1][i] = r.y;
        e[2][i] = r.z;
    }
    return MP_TMFloat8{_mm256_load_ps(e[0]), _mm256_load_ps(e[1]), _mm256_load_ps(e[2])};
}

template <class M>
MP_AVX2 inline __attribute__((always_inline)) void MP_TMUnit8(const MP_TMJob& job, const MP_TMUnitRows& rows, int x,
                                                             float wc, const uint16_t* srcRow, uint16_t* outRow)
{
    using W = MP_TMWidth<8>;
    MP_TMFloat8 c0;
    if constexpr ((M::Sums & MP_TM_COLOUR_SUMS) != 0) {
        c0 = MP_TMUnitCentre<W>(rows, x);
    } else {
        const __m256 unit = _mm256_set1_ps(MP_FLOAT_PIXEL_UNIT);
        const mp_avx2::Channels8 centre = mp_avx2::loadPixels8(srcRow + 3 * x);
        c0 = MP_TMFloat8{_mm256_mul_ps(_mm256_cvtepi32_ps(centre.r), unit),
                         _mm256_mul_ps(_mm256_cvtepi32_ps(centre.g), unit),
                         _mm256_mul_ps(_mm256_cvtepi32_ps(centre.b), unit)};
    }
    MP_TMLanes8 s;
    W::I L0;
    MP_TMFloat8 b;
    MP_TMUnitFront<W, M>(job, rows, x, wc, c0, &s, &L0, &b);
    MP_TMFloat8 e;
    if constexpr (M::vectorUnit)
        e = M::tone8(job, s, b);
    else
        e = MP_TMToneByLane<M>(job, s, (__m256i)L0, c0, b);
    const MP_TMFloatsOf<W::I> out = MP_TMUnitBack<W>(job, s, L0, c0, b, e);
    mp_avx2::storePixels8(outRow + 3 * x, (__m256i)out.x, (__m256i)out.y, (__m256i)out.z);
}

// Groups of eight from x while the group's right neighbours lie before
// `end`; returns the first column left over. One call a row, so the chain's
// constants are set up once a row and not once a group.
template <class M>
MP_AVX2 int MP_TMUnitRun8(const MP_TMJob& job, const MP_TMUnitRows& rows, int x, int end, float wc,
                          const uint16_t* srcRow, uint16_t* outRow)
{
    for (; x + 8 <= end; x += 8)
        MP_TMUnit8<M>(job, rows, x, wc, srcRow, outRow);
    return x;
}
