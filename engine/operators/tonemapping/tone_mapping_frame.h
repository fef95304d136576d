#pragma once

// The walk and the per-pixel chain that every local tone-mapping member
// shares, written once. A member is a small policy struct:
//
//   Sums      which sums beyond Σd, Σ Ln·d and Σ |L0 - Ln|·d it gathers
//             (MP_TM_COLOUR_SUMS, MP_TM_DETAIL_SUMS, MP_TM_DIFFERENCE_SUMS)
//   tone()    the tone factor: colore from color0b and the sums
//   centreFromPixel   the masked and wide workers take lum0 from the pixel's
//             weighted channels instead of the luminance plane
//   curveFromFloat(kind)  the worker reads the intensity curve at
//             trunc(lum0 x 65535) instead of at L0 (one lower for the 512
//             values the float round trip loses)
//   fixedUnitWeights  the 3 x 3 worker uses constant spatial weights
//
// and runs in three workers: masked (layer method, opacity or geometry; any
// radius), wide (r > 1) and unit (r = 1, the 3 x 3 neighbourhood).
//
// Tables read (all complete before the main pass): MP_RangeWeightLUT (the
// reciprocal table 1 / (i / 65535 + 0.001)), MP_CurveLUT (the intensity
// curve), MP_TonePowerLUT, MP_EdgeProtectLUT, the kernel weight table and
// the member's own table in MP_SharedFloatTable1.

#include "engine/filters/curve_tables_64k.h"
#include "engine/filters/masked_worker.h"
#include "engine/float_to_int.h"
#include "engine/lookup_tables.h"
#include "engine/operators/denoise/kernel_window.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/spline_curve8.h"
#include "engine/params.h"
#include "engine/shared_tables.h"

#include <cmath>
#include <cstdlib>
#include <type_traits>

enum class MP_TMKind { Masked, Wide, Unit };

enum : int {
    MP_TM_BASE_SUMS = 0,
    MP_TM_COLOUR_SUMS = 1,      // Σ Rn·d, Σ Gn·d, Σ Bn·d of the source
    MP_TM_DETAIL_SUMS = 2,      // Σ sgn · sqrt(|L0 - Ln| / 65535) · d, sgn -1 where Ln > L0
    MP_TM_DIFFERENCE_SUMS = 4,  // Σ (L0 - Ln) · d
};

// The record of a tone-mapping run: the kernel window's job (window,
// strength s, luminance plane, source, output) plus the chain's constants.
struct MP_TMJob : MP_KernelWindowJob {
    float threshold = 0.01f;   // highlight compression sets in above lum0 = 1 - threshold
    float detail = 0.0f;       // rows 3 and 4: stored, read by no worker
    float microdetail = 0.0f;
    bool edgeProtect = false;  // tmedgeprotectmul >= 0.001
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    // The 3 x 3 worker's vector path takes each row's luminance from the
    // source as it widens the row, and no plane is filled. Only for a pass
    // that writes elsewhere than the source, so every row it reads is the
    // input.
    bool luminanceFromSource = false;
    // The intensity curve's spline (row 5, as MP_CurveLUT is filled from
    // it): the 3 x 3 worker's lanes evaluate it where they would gather the
    // table.
    MP_SplineCurve8 curve;
};

// The table that meanlog (T), lummeangrad (H) and the local pass (K) fill.
constexpr float* MP_TMMemberTable = MP_SharedFloatTable1;

struct MP_TMSums {
    float d = 0.0f, lum = 0.0f, dist = 0.0f;
    float r = 0.0f, g = 0.0f, b = 0.0f;
    float det = 0.0f, diff = 0.0f;
};

// What the tone factor sees of the centre pixel.
struct MP_TMCentre {
    float3 color0;   // the source pixel
    float lum0;      // its luminance, 0..1
    int L0;          // its luminance in 16-bit units, for the differences
    int curveIndex;  // where the intensity curve is read
};

// The sums normalised: n = 1 / Σd x the float unit.
struct MP_TMStats {
    float inv;      // 1 / Σd
    float lumsum;   // weighted mean luminance, 0..1
    float lumdist;  // weighted mean |L0 - Ln|, 0..1
};

inline int MP_TMIndex16(float v)
{
    return MP_TruncToInt(v) & 0xFFFF;
}

inline float3 MP_TMScale(float3 c, float k)
{
    return float3{c.x * k, c.y * k, c.z * k};
}

// Chain step 2: above the threshold each channel moves towards its tone power
// by t = (lum0 - (1 - v)) / v.
inline float3 MP_TMCompressHighlights(const MP_TMJob& job, float3 c, float lum0)
{
    const float v = job.threshold;
    const float g = lum0 - (1.0f - v);
    if (!(g > 0.0f))
        return c;
    const float t = g / v;
    auto channel = [&](float x) { return t * MP_TonePowerLUT[MP_TMIndex16(x * 65535.0f)] + (1.0f - t) * x; };
    return float3{channel(c.x), channel(c.y), channel(c.z)};
}

// Chain steps 4 and 5: brightness damping and dark compression against the
// compressed colour b, then the edge protection by the mean difference.
inline float3 MP_TMDampAndProtect(const MP_TMJob& job, const MP_TMCentre& c, float3 b, float3 e, float lumdist)
{
    const float Q = mp_blend::clamp01(job.lumg * e.y + job.lumr * e.x + job.lumb * e.z);
    const float a = 1.0f - MP_TM_DAMPBRIGHTNESS * Q;
    float h = (0.5f - c.lum0) * 2.0f;
    h = h * h * h;
    const float e6 = h * h;
    const float ke = (1.0f - e6) * a;
    const float kb = (1.0f - a) * (1.0f - e6) + e6;
    float3 res{ke * e.x + kb * b.x, ke * e.y + kb * b.y, ke * e.z + kb * b.z};
    if (job.edgeProtect) {
        const float p = MP_EdgeProtectLUT[MP_TMIndex16(lumdist * job.strength * 65535.0f)];
        res = float3{p * res.x + (1.0f - p) * b.x, p * res.y + (1.0f - p) * b.y, p * res.z + (1.0f - p) * b.z};
    }
    return res;
}

// The centre of pixel (x, y) for the masked and wide workers.
template <class M, MP_TMKind K>
inline MP_TMCentre MP_TMCentreOf(const MP_TMJob& job, float3 color0, int planeL0)
{
    MP_TMCentre c;
    c.color0 = color0;
    if constexpr (M::centreFromPixel && K != MP_TMKind::Unit) {
        c.lum0 = job.lumr * color0.x + job.lumg * color0.y + job.lumb * color0.z;
        const int L = MP_TruncToInt(c.lum0 * 65535.0f);
        // Weights from a preset need not sum to 1: keep the differences inside the tables.
        c.L0 = L < 0 ? 0 : (L > 65535 ? 65535 : L);
        c.curveIndex = c.L0;
    } else {
        c.L0 = planeL0;
        c.lum0 = (float)planeL0 * MP_FLOAT_PIXEL_UNIT;
        c.curveIndex = M::curveFromFloat(K) ? MP_TMIndex16(c.lum0 * 65535.0f) : planeL0;
    }
    return c;
}

// One sample of the neighbourhood: weight w, luminance Ln, source index i.
template <class M>
inline void MP_TMAddSample(MP_TMSums& s, const MP_TMJob& job, int L0, int Ln, float w, int64_t i)
{
    const int ad = std::abs(L0 - Ln);
    s.d += w;
    s.lum += (float)Ln * w;
    s.dist += (float)ad * w;
    if constexpr ((M::Sums & MP_TM_COLOUR_SUMS) != 0) {
        const uint16_t* n = job.source + 3 * i;
        s.r += (float)n[0] * w;
        s.g += (float)n[1] * w;
        s.b += (float)n[2] * w;
    }
    if constexpr ((M::Sums & MP_TM_DETAIL_SUMS) != 0)
        s.det += (Ln > L0 ? -MP_SqrtLUT[ad] : MP_SqrtLUT[ad]) * w;
    if constexpr ((M::Sums & MP_TM_DIFFERENCE_SUMS) != 0)
        s.diff += (float)(L0 - Ln) * w;
}

// The sums of the stepped kernel walk around (x, y).
template <class M, bool Interior>
inline MP_TMSums MP_TMWalk(const MP_TMJob& job, int x, int y, int L0)
{
    MP_TMSums s;
    if constexpr ((M::Sums & MP_TM_COLOUR_SUMS) != 0)
        s.r = s.g = s.b = 0.01f;
    const uint16_t* plane = job.luminancePlane;
    MP_ForKernelWindow<Interior>(job.window, x, y, [&](int kx, int ky, int64_t i) {
        const int Ln = plane[i];
        const float w = MP_RangeWeightLUT[std::abs(L0 - Ln)] * MP_KernelWeightCentre[ky * MP_KERNEL_TABLE_SIDE + kx];
        MP_TMAddSample<M>(s, job, L0, Ln, w, i);
    });
    return s;
}

inline MP_TMStats MP_TMStatsOf(const MP_TMSums& s)
{
    MP_TMStats t;
    t.inv = 1.0f / s.d;
    const float n = t.inv * MP_FLOAT_PIXEL_UNIT;
    t.lumsum = s.lum * n;
    t.lumdist = s.dist * n;
    return t;
}

#include "engine/operators/tonemapping/tone_mapping_unit_avx2.h"
#include "engine/operators/tonemapping/tone_mapping_walk_avx2.h"

// Steps 2 to 6 from the neighbourhood sums: the unclamped output colour.
template <class M, MP_TMKind K>
inline float3 MP_TMChain(const MP_TMJob& job, const MP_TMCentre& c, const MP_TMSums& s)
{
    const float3 color0 = c.color0;
    const float3 b = MP_TMCompressHighlights(job, color0, c.lum0);
    float3 e = b;
    float lumdist = 0.0f;
    // A walk that met no sample (a stepped grid that misses a narrow image)
    // has no mean: the pixel keeps its compressed colour.
    if (s.d > 0.0f) {
        const MP_TMStats t = MP_TMStatsOf(s);
        lumdist = t.lumdist;
        e = M::template tone<K>(job, c, b, s, t);
    }
    const float3 res = MP_TMDampAndProtect(job, c, b, e, lumdist);
    const float gS = MP_CurveLUT[c.curveIndex];
    return float3{gS * res.x + (1.0f - gS) * color0.x, gS * res.y + (1.0f - gS) * color0.y,
                  gS * res.z + (1.0f - gS) * color0.z};
}

// Steps 1 to 6 for the masked and wide workers: the unclamped output colour.
template <class M, MP_TMKind K, bool Interior>
inline float3 MP_TMPixel(const MP_TMJob& job, int x, int y, float3 color0)
{
    const int planeL0 = job.luminancePlane[(int64_t)y * job.width + x];
    const MP_TMCentre c = MP_TMCentreOf<M, K>(job, color0, planeL0);
    return MP_TMChain<M, K>(job, c, MP_TMWalk<M, Interior>(job, x, y, c.L0));
}

// The wide worker: the border columns and a ragged rest one pixel at a time,
// the columns whose window lies inside the image eight at a time on the
// vector path. Each group reads its eight source pixels before it writes them.
template <class M>
void MP_TMWideWorker(TaskFuncParams task)
{
    const MP_TMJob& job = MP_JobOf<MP_TMJob>(task);
    const int w = job.width;
    const bool vector = MP_OperatorVectorPath();
    int left = 0, right = 0;
    MP_KernelWindowInterior(job.window, &left, &right);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* srcRow = job.source + (int64_t)y * w * 3;
        uint16_t* outRow = job.destination + (int64_t)y * w * 3;
        auto one = [&](int x, auto interior) {
            MP_StoreFloatPixel(outRow + 3 * x, MP_TMPixel<M, MP_TMKind::Wide, decltype(interior)::value>(
                                                   job, x, y, MP_PixelToFloat(srcRow + 3 * x)));
        };
        int x = 0;
        for (; x < left; ++x)
            one(x, std::false_type{});
        if (vector) {
            for (; x + 8 <= right; x += 8) {
                MP_TMCentre c[8];
                alignas(32) int L0[8];
                for (int i = 0; i < 8; ++i) {
                    c[i] = MP_TMCentreOf<M, MP_TMKind::Wide>(job, MP_PixelToFloat(srcRow + 3 * (x + i)),
                                                             job.luminancePlane[(int64_t)y * w + x + i]);
                    L0[i] = c[i].L0;
                }
                MP_TMSums sums[8];
                MP_TMWalk8<M>(job, x, y, L0, sums);
                for (int i = 0; i < 8; ++i)
                    MP_StoreFloatPixel(outRow + 3 * (x + i), MP_TMChain<M, MP_TMKind::Wide>(job, c[i], sums[i]));
            }
        }
        for (; x < right; ++x)
            one(x, std::true_type{});
        for (; x < w; ++x)
            one(x, std::false_type{});
    }
}

template <class M>
void MP_TMMaskedWorker(TaskFuncParams task)
{
    const MP_TMJob& job = MP_JobOf<MP_TMJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * job.width * 3;
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, s, 3, d, 3, [&](int x, float3 o) {
            return MP_TMPixel<M, MP_TMKind::Masked, false>(job, x, y, o);
        });
    }
}

// The 3 x 3 worker's chain from the sums of its pixel, the curve mixed in
// 16-bit units.
template <class M>
inline void MP_TMUnitChain(const MP_TMJob& job, int L0, const uint16_t* src, const MP_TMSums& s, uint16_t* out)
{
    MP_TMCentre c;
    c.color0 = MP_PixelToFloat(src);
    c.L0 = L0;
    c.lum0 = (float)L0 * MP_FLOAT_PIXEL_UNIT;
    c.curveIndex = L0;
    const float3 b = MP_TMCompressHighlights(job, c.color0, c.lum0);
    const MP_TMStats t = MP_TMStatsOf(s);
    const float3 e = M::template tone<MP_TMKind::Unit>(job, c, b, s, t);
    const float3 res = MP_TMDampAndProtect(job, c, b, e, t.lumdist);
    const float g = 65535.0f * MP_CurveLUT[L0];
    out[0] = (uint16_t)MP_TruncToU16((65535.0f - g) * c.color0.x + g * res.x);
    out[1] = (uint16_t)MP_TruncToU16((65535.0f - g) * c.color0.y + g * res.y);
    out[2] = (uint16_t)MP_TruncToU16((65535.0f - g) * c.color0.z + g * res.z);
}

// The 3 x 3 worker. Rows are clamped (also in panorama mode); the border
// columns take their outer neighbour clamped, or wrapped in panorama mode.
// Opposite neighbours are summed in pairs, so that exchanging their values
// cannot change the centre's result by rounding.
template <class M>
void MP_TMUnitWorker(TaskFuncParams task)
{
    const MP_TMJob& job = MP_JobOf<MP_TMJob>(task);
    const int w = job.width;
    const int h = job.height;
    const int panorama = job.window.panorama;
    const float* W = MP_KernelWeightCentre;
    const float wc = M::fixedUnitWeights ? 1.0f : W[0];
    const float wd = M::fixedUnitWeights ? 0.999985f : W[-MP_KERNEL_TABLE_SIDE];
    const float wg = M::fixedUnitWeights ? 0.999969f : W[-MP_KERNEL_TABLE_SIDE - 1];
    // The local pass without edge protection weighs by the signed table, in
    // which +d and -d hold the same entry.
    const bool signedTable = M::fixedUnitWeights && !job.edgeProtect;
    const uint16_t* plane = job.luminancePlane;
    const bool vector = job.luminanceFromSource || MP_OperatorVectorPath();
    const bool wide = vector && MP_OperatorWideLanes();
    MP_TMRowCache cache;
    if (vector)
        MP_TMInitRowCache<M>(&cache, job, task.params, wd, wg);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int rowIndex[3] = {MP_NeighbourRow(y - 1, h), y, MP_NeighbourRow(y + 1, h)};
        const int64_t up = (int64_t)rowIndex[0] * w;
        const int64_t mid = (int64_t)y * w;
        const int64_t down = (int64_t)rowIndex[2] * w;
        const uint16_t* srcRow = job.source + mid * 3;
        uint16_t* outRow = job.destination + mid * 3;
        // The vector path reads the luminance from the widened rows (whole
        // numbers, exact in floats), the other from the plane.
        MP_TMUnitRows rows{};
        if (vector)
            MP_TMRowsOf<M>(&cache, job, rowIndex, &rows);
        auto lum = [&](int k, int64_t rowStart, int x) __attribute__((always_inline)) {
            return vector ? (int)rows.lum[k][x] : (int)plane[rowStart + x];
        };
        for (int x = 0; x < w; ++x) {
            // Eight interior pixels at a time where all their neighbours lie
            // inside, from the widened rows and weighed edges around y.
            if (vector && x >= 1 && x + 8 <= w - 1) {
                if constexpr (M::vectorUnit16)
                    if (wide)
                        x = MP_TMUnitRun16<M>(job, rows, x, w - 1, wc, outRow);
                x = MP_TMUnitRun8<M>(job, rows, x, w - 1, wc, srcRow, outRow);
            }
            const int xl = x > 0 ? x - 1 : MP_NeighbourColumn(-1, w, panorama);
            const int xr = x < w - 1 ? x + 1 : MP_NeighbourColumn(w, w, panorama);
            const int L0 = lum(1, mid, x);
            auto weight = [&](int Ln, float spatial) __attribute__((always_inline)) {
                return signedTable ? spatial * MP_DiffReciprocalLUT[65536 + L0 - Ln]
                                   : spatial * MP_RangeWeightLUT[std::abs(L0 - Ln)];
            };
            MP_TMSums s;
            MP_TMAddSample<M>(s, job, L0, L0, wc * MP_RangeWeightLUT[0], mid + x);
            // Neighbours a in row ka and b in row kb (0 up, 1 mid, 2 down).
            auto pair = [&](int ka, int xa, int kb, int xb, float spatial) __attribute__((always_inline)) {
                const int64_t start[3] = {up, mid, down};
                const int La = lum(ka, start[ka], xa), Lb = lum(kb, start[kb], xb);
                MP_TMSums a, bb;
                MP_TMAddSample<M>(a, job, L0, La, weight(La, spatial), start[ka] + xa);
                MP_TMAddSample<M>(bb, job, L0, Lb, weight(Lb, spatial), start[kb] + xb);
                s.d += a.d + bb.d;
                s.lum += a.lum + bb.lum;
                s.dist += a.dist + bb.dist;
                s.r += a.r + bb.r;
                s.g += a.g + bb.g;
                s.b += a.b + bb.b;
                s.det += a.det + bb.det;
                s.diff += a.diff + bb.diff;
            };
            pair(1, xl, 1, xr, wd);
            pair(0, x, 2, x, wd);
            pair(0, xl, 2, xr, wg);
            pair(0, xr, 2, xl, wg);

            MP_TMUnitChain<M>(job, L0, srcRow + 3 * x, s, outRow + 3 * x);
        }
    }
}

// The worker of a run: masked when the job needs the layer and geometry
// tail, else the 3 x 3 worker at r = 1 and the wide worker above.
template <class M>
TaskFunc MP_TMWorkerOf(const MP_TMJob& job)
{
    if (job.masked)
        return MP_TMMaskedWorker<M>;
    return job.window.radius == 1 ? MP_TMUnitWorker<M> : MP_TMWideWorker<M>;
}
