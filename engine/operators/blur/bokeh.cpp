#include "engine/operators/blur/bokeh.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/filters/polar_warp.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/resample/region_resample.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"
#include "engine/texture_store.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

#define BOKEH_EMPHASIS_LUT MP_SharedFloatTable1
#define BOKEH_HIGHLIGHT_LUT MP_SharedFloatTable2
#define BOKEH_BASE_LUT MP_SharedFloatTable3

constexpr int kBlendRow = 6;
constexpr int kGeometryRow = 7;
constexpr int kMaskThreshold = 9;
// Larger windows (presets) take the reference gather rather than pads of
// thousands of columns.
constexpr int kBokehFastWindowLimit = 2048;

// The planes of the working copy, row by row: each working row holds one
// row of `pitch` floats per plane, so the rows a window visits lie together.
// R, G, B (0..65535) and the emphasis weight E feed every texel; the fast
// gather adds W = 255 x E and W x R, W x G, W x B, the terms a texel of full
// mask weight adds, formed once per pixel instead of once per texel.
enum BokehPlane { kBokehR, kBokehG, kBokehB, kBokehE, kBokehW, kBokehWR, kBokehWG, kBokehWB };

// A run of texels of one window row with one mask value: columns kx0..kx1.
struct BokehTapRun {
    int kx0, kx1;
    float m;
    bool full;  // m is 255: the W planes hold the terms
};

// A window row of the fast gather: its runs [runBegin, runEnd).
struct BokehTapRow {
    int ky;
    int runBegin, runEnd;
};

struct BokehJob : MP_OperatorJob {
    int sw = 1, sh = 1;  // working size
    int tw = 0, th = 0;  // shape size
    float bs = 0.0f;     // window scale: tw x bs working pixels
    float emphasis = 0.0f;
    float d = 0.0f;      // saturation: 0 keeps, 1 grey, -1 doubles
    float light = 0.0f;  // L
    const uint16_t* smallSource = nullptr;
    uint16_t* smallResult = nullptr;
    const uint8_t* mask = nullptr;
    // Column halves of the finishing sample cells, one a full-size column.
    const mp_sampler_detail::Cell* columnCells = nullptr;
    // The planes (BokehPlane), `planes` of them a row; column 0 of a row
    // lies `pad` floats into it, the columns beyond the copy hold zeros.
    float* plane = nullptr;
    int64_t pitch = 0;
    int planes = 4;
    int pad = 0;
    int lumWeights[3] = {0, 0, 0};
    bool gatherGeometry = false;  // the working-size sets are active
    // The fast gather: every small pixel has the window of side fastS,
    // visited as the runs below (vector blocks of 16 or 32 pixels); 0 when off.
    int fastS = 0;
    bool wide = false;  // AVX-512 blocks of 32 pixels
    const BokehTapRow* tapRows = nullptr;
    int tapRowCount = 0;
    const BokehTapRun* tapRuns = nullptr;

    const float* planeRow(int y, int k) const { return plane + ((int64_t)y * planes + k) * pitch + pad; }
};

void bokehBlurTableWorker(TaskFuncParams task)
{
    const float e = MP_JobOf<BokehJob>(task).emphasis;
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        BOKEH_EMPHASIS_LUT[i] = powf((float)i * MP_FLOAT_PIXEL_UNIT, e);
}

void bokehLightTablesWorker(TaskFuncParams task)
{
    const float p = MP_JobOf<BokehJob>(task).emphasis;  // p[3][0]
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float x = (float)i * MP_FLOAT_PIXEL_UNIT;
        BOKEH_EMPHASIS_LUT[i] = powf(x, 8.0f * p);
        BOKEH_HIGHLIGHT_LUT[i] = powf(x, 9.0f * p + 1.0f);
        BOKEH_BASE_LUT[i] = powf(x, 1.5f * p + 1.0f);
    }
}

void bokehPlaneWorker(TaskFuncParams task)
{
    const BokehJob& job = MP_JobOf<BokehJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        float* rows = const_cast<float*>(job.planeRow(y, 0)) - job.pad;
        // The pads read as texels of no weight and no colour.
        for (int k = 0; k < job.planes; ++k) {
            float* row = rows + k * job.pitch;
            std::fill(row, row + job.pad, 0.0f);
            std::fill(row + job.pad + job.sw, row + job.pitch, 0.0f);
        }
        float* out = rows + job.pad;
        const int64_t n = job.pitch;
        for (int x = 0; x < job.sw; ++x) {
            const uint16_t* c = job.smallSource + ((int64_t)y * job.sw + x) * 3;
            // Weights from a preset may sum above 1: the index stays in the table.
            const int64_t l = ((int64_t)c[0] * job.lumWeights[0] + (int64_t)c[1] * job.lumWeights[1] +
                               (int64_t)c[2] * job.lumWeights[2]) >> 14;
            const float e = BOKEH_EMPHASIS_LUT[std::clamp<int64_t>(l, 0, 65535)];
            out[x] = (float)c[0];
            out[n + x] = (float)c[1];
            out[2 * n + x] = (float)c[2];
            out[3 * n + x] = e;
            if (job.planes > kBokehW) {
                // The products a full texel forms, in its order.
                const float w = 255.0f * e;
                out[4 * n + x] = w;
                out[5 * n + x] = w * (float)c[0];
                out[6 * n + x] = w * (float)c[1];
                out[7 * n + x] = w * (float)c[2];
            }
        }
    }
}

// One row of a window: mask row, texture stepping and the window columns
// kx0..kx1 it visits (unclipped).
struct BokehWindowRow {
    const uint8_t* mask;
    int kx0, kx1;
};

// Row ky of the window of side S, texture stepping `step`: false when the
// row visits no texel.
inline bool bokehWindowRowAt(const BokehJob& job, int S, int step, int ky, BokehWindowRow* out)
{
    const int tw = job.tw, th = job.th;
    const float rowScale = (float)th * (1.0f / (float)S);
    const uint8_t* firstExtent = job.mask + (int64_t)th * tw;
    const uint8_t* lastExtent = firstExtent + tw;
    const int tr = std::min((int)((float)ky * rowScale), th - 1);
    const int first = firstExtent[tr];
    if (first >= tw)
        return false;
    const int last = lastExtent[tr];
    // Window columns whose texture column (kx x step) >> 16 lies in first..last.
    out->mask = job.mask + (int64_t)tr * tw;
    out->kx0 = (int)((((int64_t)first << 16) + step - 1) / step);
    out->kx1 = std::min(S - 1, (int)(((((int64_t)last + 1) << 16) - 1) / step));
    return true;
}

inline int bokehWindowStep(const BokehJob& job, int S)
{
    const float q = (float)job.tw / (float)S;
    // Windows beyond 65,536 texels a texel (presets) still step forward.
    return std::max(1, (int)(q * 65536.0f));
}

// The rows of the window of side S whose top is `top`, clipped to the
// working copy; row(ky, BokehWindowRow) is called for each visited one.
template <class Row>
inline void forEachWindowRow(const BokehJob& job, int top, int S, Row&& row)
{
    const int step = bokehWindowStep(job, S);
    const int ky0 = std::max(0, -top), ky1 = std::min(S, job.sh - top);
    for (int ky = ky0; ky < ky1; ++ky) {
        BokehWindowRow w;
        if (bokehWindowRowAt(job, S, step, ky, &w))
            row(ky, w, step);
    }
}

// The shaped, weighted mean of the window of side S around small pixel
// (x, y): sums[0..2] and the total weight. This is the reference the fast
// gather keeps to the bit.
void gatherWindow(const BokehJob& job, int x, int y, int S, float sums[3], float* total)
{
    const int half = S / 2;
    const int top = y - half, left = x - half;
    const int64_t n = job.pitch;
    float r = 0.0f, g = 0.0f, b = 0.0f, t = 0.0f;
    forEachWindowRow(job, top, S, [&](int ky, const BokehWindowRow& w, int step) {
        const int kx0 = std::max(w.kx0, -left);
        const int kx1 = std::min(w.kx1, job.sw - 1 - left);
        const float* p = job.planeRow(top + ky, 0) + left;
        int64_t fixed = (int64_t)kx0 * step;
        for (int kx = kx0; kx <= kx1; ++kx, fixed += step) {
            const float weight = (float)w.mask[fixed >> 16] * p[3 * n + kx];
            t += weight;
            r += weight * p[kx];
            g += weight * p[n + kx];
            b += weight * p[2 * n + kx];
        }
    });
    sums[0] = r;
    sums[1] = g;
    sums[2] = b;
    *total = t;
}

// The runs of the window of side S, built once per run. A texel of mask 0
// adds +0 to sums that are never -0, so it is left out when every emphasis
// weight is finite (0 x inf would add NaN).
void buildBokehTaps(const BokehJob& job, int S, bool skipZero, std::vector<BokehTapRow>* rows,
                     std::vector<BokehTapRun>* runs)
{
    const int step = bokehWindowStep(job, S);
    for (int ky = 0; ky < S; ++ky) {
        BokehWindowRow w;
        if (!bokehWindowRowAt(job, S, step, ky, &w))
            continue;
        BokehTapRow row{ky, (int)runs->size(), 0};
        for (int kx = w.kx0; kx <= w.kx1;) {
            const uint8_t m = w.mask[((int64_t)kx * step) >> 16];
            int end = kx;
            while (end + 1 <= w.kx1 && w.mask[((int64_t)(end + 1) * step) >> 16] == m)
                ++end;
            if (m != 0 || !skipZero)
                runs->push_back(BokehTapRun{kx, end, (float)m, m == 255});
            kx = end + 1;
        }
        row.runEnd = (int)runs->size();
        rows->push_back(row);
    }
}

#define BOKEH_AVX512 __attribute__((target("avx512f")))

// Texel kx's lanes cut from the aligned blocks: a[k .. 15], b[0 .. k - 1].
template <int K>
BOKEH_AVX512 inline __m512 bokehShifted(__m512 a, __m512 b)
{
    return _mm512_castsi512_ps(_mm512_maskz_alignr_epi32(0xFFFF, _mm512_castps_si512(b), _mm512_castps_si512(a), K));
}

// The full run q .. end of the AVX-512 gather, adding the W planes' terms to
// the accumulators in the same order. A misaligned 64-byte load reads two
// cache lines, so the lanes of each texel are cut from aligned blocks.
BOKEH_AVX512 __attribute__((noinline)) void bokehFullRun32(const float* q, const float* end, int64_t n, void* t0p,
                                                           void* t1p, void* r0p, void* r1p, void* g0p, void* g1p,
                                                           void* b0p, void* b1p)
{
    __m512* acc[8] = {(__m512*)t0p, (__m512*)t1p, (__m512*)r0p, (__m512*)r1p,
                      (__m512*)g0p, (__m512*)g1p, (__m512*)b0p, (__m512*)b1p};
    __m512 t0 = *acc[0], t1 = *acc[1], r0 = *acc[2], r1 = *acc[3], g0 = *acc[4], g1 = *acc[5], b0 = *acc[6],
           b1 = *acc[7];
    // The planes' rows lie a multiple of 16 floats apart: one shift for all.
    int shift = (int)(((uintptr_t)q >> 2) & 15);
    const float* a = q - shift;
    const float* w = a + kBokehW * n;
    const float* wr = a + kBokehWR * n;
    const float* wg = a + kBokehWG * n;
    const float* wb = a + kBokehWB * n;
    __m512 w0 = _mm512_load_ps(w), w1 = _mm512_load_ps(w + 16), w2 = _mm512_load_ps(w + 32);
    __m512 r0a = _mm512_load_ps(wr), r1a = _mm512_load_ps(wr + 16), r2a = _mm512_load_ps(wr + 32);
    __m512 g0a = _mm512_load_ps(wg), g1a = _mm512_load_ps(wg + 16), g2a = _mm512_load_ps(wg + 32);
    __m512 b0a = _mm512_load_ps(wb), b1a = _mm512_load_ps(wb + 16), b2a = _mm512_load_ps(wb + 32);
    int64_t count = end - q + 1;
    for (;;) {
        switch (shift) {
#define BOKEH_FULL_STEP(K)                                                                                             \
    case K:                                                                                                            \
        t0 = _mm512_add_ps(t0, bokehShifted<K>(w0, w1));                                                               \
        t1 = _mm512_add_ps(t1, bokehShifted<K>(w1, w2));                                                               \
        r0 = _mm512_add_ps(r0, bokehShifted<K>(r0a, r1a));                                                             \
        r1 = _mm512_add_ps(r1, bokehShifted<K>(r1a, r2a));                                                             \
        g0 = _mm512_add_ps(g0, bokehShifted<K>(g0a, g1a));                                                             \
        g1 = _mm512_add_ps(g1, bokehShifted<K>(g1a, g2a));                                                             \
        b0 = _mm512_add_ps(b0, bokehShifted<K>(b0a, b1a));                                                             \
        b1 = _mm512_add_ps(b1, bokehShifted<K>(b1a, b2a));                                                             \
        if (--count == 0)                                                                                              \
            goto done;                                                                                                 \
        [[fallthrough]];
            BOKEH_FULL_STEP(0)
            BOKEH_FULL_STEP(1)
            BOKEH_FULL_STEP(2)
            BOKEH_FULL_STEP(3)
            BOKEH_FULL_STEP(4)
            BOKEH_FULL_STEP(5)
            BOKEH_FULL_STEP(6)
            BOKEH_FULL_STEP(7)
            BOKEH_FULL_STEP(8)
            BOKEH_FULL_STEP(9)
            BOKEH_FULL_STEP(10)
            BOKEH_FULL_STEP(11)
            BOKEH_FULL_STEP(12)
            BOKEH_FULL_STEP(13)
            BOKEH_FULL_STEP(14)
            BOKEH_FULL_STEP(15)
#undef BOKEH_FULL_STEP
        default:
            break;
        }
        // The next sixteen texels: the blocks move on by one.
        w += 16, wr += 16, wg += 16, wb += 16;
        w0 = w1, w1 = w2, w2 = _mm512_load_ps(w + 32);
        r0a = r1a, r1a = r2a, r2a = _mm512_load_ps(wr + 32);
        g0a = g1a, g1a = g2a, g2a = _mm512_load_ps(wg + 32);
        b0a = b1a, b1a = b2a, b2a = _mm512_load_ps(wb + 32);
        shift = 0;
    }
done:
    *acc[0] = t0, *acc[1] = t1, *acc[2] = r0, *acc[3] = r1, *acc[4] = g0, *acc[5] = g1, *acc[6] = b0, *acc[7] = b1;
}

// The gather of the 2 x Lanes pixels x0 .. of row y through the runs: lane
// j adds pixel x0 + j's terms in the reference's order. Columns beyond the
// copy add +0, which leaves a sum as it is. Two groups of Lanes run side by
// side so that the additions do not wait on each other. Written with vector
// extensions and inlined into the AVX2 and AVX-512 forms below, which give
// it their instructions.
template <int Lanes>
__attribute__((always_inline)) inline void bokehGatherTaps(const BokehJob& job, int x0, int y, float (*sums)[2 * Lanes],
                                                           float* total)
{
    typedef float V __attribute__((vector_size(Lanes * 4)));
    typedef float VU __attribute__((vector_size(Lanes * 4), aligned(4), may_alias));
    const int S = job.fastS;
    const int half = S / 2;
    const int top = y - half, left = x0 - half;
    const int ky0 = std::max(0, -top), ky1 = std::min(S, job.sh - top);
    const int64_t n = job.pitch;
    V r0 = {}, g0 = {}, b0 = {}, t0 = {}, r1 = {}, g1 = {}, b1 = {}, t1 = {};
    for (int k = 0; k < job.tapRowCount; ++k) {
        const BokehTapRow& row = job.tapRows[k];
        if (row.ky < ky0)
            continue;
        if (row.ky >= ky1)
            break;
        const float* p = job.planeRow(top + row.ky, 0) + left;
        for (int j = row.runBegin; j < row.runEnd; ++j) {
            const BokehTapRun& run = job.tapRuns[j];
            const float* q = p + run.kx0;
            const float* end = p + run.kx1;
            if constexpr (Lanes == 16) {
                if (run.full) {
                    bokehFullRun32(q, end, n, &t0, &t1, &r0, &r1, &g0, &g1, &b0, &b1);
                    continue;
                }
            }
            if (run.full) {
                for (; q <= end; ++q) {
                    t0 += *(const VU*)(q + kBokehW * n);
                    t1 += *(const VU*)(q + kBokehW * n + Lanes);
                    r0 += *(const VU*)(q + kBokehWR * n);
                    r1 += *(const VU*)(q + kBokehWR * n + Lanes);
                    g0 += *(const VU*)(q + kBokehWG * n);
                    g1 += *(const VU*)(q + kBokehWG * n + Lanes);
                    b0 += *(const VU*)(q + kBokehWB * n);
                    b1 += *(const VU*)(q + kBokehWB * n + Lanes);
                }
                continue;
            }
            const float m = run.m;
            for (; q <= end; ++q) {
                const V w0 = m * *(const VU*)(q + kBokehE * n);
                const V w1 = m * *(const VU*)(q + kBokehE * n + Lanes);
                t0 += w0;
                t1 += w1;
                r0 += w0 * *(const VU*)q;
                r1 += w1 * *(const VU*)(q + Lanes);
                g0 += w0 * *(const VU*)(q + n);
                g1 += w1 * *(const VU*)(q + n + Lanes);
                b0 += w0 * *(const VU*)(q + 2 * n);
                b1 += w1 * *(const VU*)(q + 2 * n + Lanes);
            }
        }
    }
    *(VU*)sums[0] = r0;
    *(VU*)(sums[0] + Lanes) = r1;
    *(VU*)sums[1] = g0;
    *(VU*)(sums[1] + Lanes) = g1;
    *(VU*)sums[2] = b0;
    *(VU*)(sums[2] + Lanes) = b1;
    *(VU*)total = t0;
    *(VU*)(total + Lanes) = t1;
}

MP_AVX2 void bokehGatherTaps16(const BokehJob& job, int x0, int y, float sums[3][16], float total[16])
{
    bokehGatherTaps<8>(job, x0, y, sums, total);
}

BOKEH_AVX512 void bokehGatherTaps32(const BokehJob& job, int x0, int y, float sums[3][32], float total[32])
{
    bokehGatherTaps<16>(job, x0, y, sums, total);
}

// Columns are handed out in blocks of sixteen, block n + k x N to task n
// (the AVX-512 gather: blocks of 32).
constexpr int kColumnBlock = 16;
constexpr int kBokehWideBlock = 32;


// The fast gather of the task's column blocks of `Block` pixels over rows
// [rowBegin, rowEnd): a block walks down the rows, so the window rows it
// reads stay in the cache. store(first, count, sums, total) stores the
// block's small pixels first .. first + count - 1 (count is Block inside).
template <int Block, class Gather, class Store>
void bokehGatherBlocks(const BokehJob& job, const TaskFuncParams& task, Gather&& gather, Store&& store)
{
    for (int x0 = task.taskIndex * Block; x0 < job.sw; x0 += task.taskCount * Block)
        for (int y = task.rowBegin; y < task.rowEnd; ++y) {
            float sums[3][Block], total[Block];
            gather(job, x0, y, sums, total);
            store((int64_t)y * job.sw + x0, std::min(Block, job.sw - x0), sums, total);
        }
}

template <class Store>
void bokehGatherFast(const BokehJob& job, const TaskFuncParams& task, Store&& store)
{
    if (job.wide)
        bokehGatherBlocks<kBokehWideBlock>(job, task, bokehGatherTaps32, store);
    else
        bokehGatherBlocks<kColumnBlock>(job, task, bokehGatherTaps16, store);
}

// Stores the gathered mean of a small pixel (its source colour c when no
// weight met the window), mixed with c by the geometry weight.
void storeGathered(const BokehJob& job, int64_t i, float3 c, float gw, const float sums[3], float total)
{
    float3 result = c;
    if (total > 0.0f)
        result = float3{sums[0] * MP_FLOAT_PIXEL_UNIT / total, sums[1] * MP_FLOAT_PIXEL_UNIT / total,
                        sums[2] * MP_FLOAT_PIXEL_UNIT / total};
    if (gw < 1.0f)
        result = float3{(1.0f - gw) * c.x + gw * result.x, (1.0f - gw) * c.y + gw * result.y,
                        (1.0f - gw) * c.z + gw * result.z};
    MP_StoreFloatPixel(job.smallResult + i, result);
}

// storeGathered at geometry weight 1 for the eight small pixels from
// `first` on: the same operations lane by lane.
MP_AVX2 void bokehStoreGathered8(const BokehJob& job, int64_t first, const float* r, const float* g, const float* b,
                            const float* total)
{
    const mp_avx2::Channels8 c = mp_avx2::loadPixels8(job.smallSource + first * 3);
    const __m256 t = _mm256_loadu_ps(total);
    const __m256 unit = _mm256_set1_ps(MP_FLOAT_PIXEL_UNIT);
    const __m256 any = _mm256_cmp_ps(t, _mm256_setzero_ps(), _CMP_GT_OQ);
    const __m256 mr = _mm256_div_ps(_mm256_mul_ps(_mm256_loadu_ps(r), unit), t);
    const __m256 mg = _mm256_div_ps(_mm256_mul_ps(_mm256_loadu_ps(g), unit), t);
    const __m256 mb = _mm256_div_ps(_mm256_mul_ps(_mm256_loadu_ps(b), unit), t);
    mp_avx2::storeFloatPixels8(job.smallResult + first * 3, _mm256_blendv_ps(mp_avx2::channelToFloat(c.r), mr, any),
                               _mm256_blendv_ps(mp_avx2::channelToFloat(c.g), mg, any),
                               _mm256_blendv_ps(mp_avx2::channelToFloat(c.b), mb, any));
}

void bokehGatherMaskedWorker(TaskFuncParams task)
{
    const BokehJob& job = MP_JobOf<BokehJob>(task);
    if (job.fastS > 0) {
        // Without geometry every pixel has the full window.
        bokehGatherFast(job, task, [&](int64_t first, int count, const auto& sums, const float* total) {
            int j = 0;
            for (; j + 8 <= count; j += 8)
                bokehStoreGathered8(job, first + j, sums[0] + j, sums[1] + j, sums[2] + j, total + j);
            for (; j < count; ++j) {
                const int64_t i = (first + j) * 3;
                const float lane[3] = {sums[0][j], sums[1][j], sums[2][j]};
                storeGathered(job, i, MP_PixelToFloat(job.smallSource + i), 1.0f, lane, total[j]);
            }
        });
        return;
    }
    for (int y = task.rowBegin; y < task.rowEnd; ++y)
        for (int x0 = task.taskIndex * kColumnBlock; x0 < job.sw; x0 += task.taskCount * kColumnBlock)
            for (int x = x0; x < std::min(x0 + kColumnBlock, job.sw); ++x) {
                const int64_t i = ((int64_t)y * job.sw + x) * 3;
                const float3 c = MP_PixelToFloat(job.smallSource + i);
                const float gw = job.gatherGeometry
                                     ? MP_calcGeometryMethodOpacity(x, y, job.sw, job.sh, kGeometryRow, task.params)
                                     : 1.0f;
                const int S = MP_TruncToInt((float)job.tw * gw * gw * job.bs) & ~1;
                if (S < 2) {
                    MP_StoreFloatPixel(job.smallResult + i, c);
                    continue;
                }
                float sums[3], total;
                gatherWindow(job, x, y, S, sums, &total);
                storeGathered(job, i, c, gw, sums, total);
            }
}

// The plain gather's store: the integer mean, or the small pixel itself.
void storePlainGathered(const BokehJob& job, int64_t i, const float sums[3], float total)
{
    uint16_t* out = job.smallResult + i;
    if (total > 0.0f) {
        out[0] = (uint16_t)MP_TruncToU16(sums[0] / total);
        out[1] = (uint16_t)MP_TruncToU16(sums[1] / total);
        out[2] = (uint16_t)MP_TruncToU16(sums[2] / total);
    } else {
        std::memcpy(out, job.smallSource + i, 6);
    }
}

void bokehGatherWorker(TaskFuncParams task)
{
    const BokehJob& job = MP_JobOf<BokehJob>(task);
    if (job.fastS > 0) {
        bokehGatherFast(job, task, [&](int64_t first, int count, const auto& sums, const float* total) {
            for (int j = 0; j < count; ++j) {
                const float lane[3] = {sums[0][j], sums[1][j], sums[2][j]};
                storePlainGathered(job, (first + j) * 3, lane, total[j]);
            }
        });
        return;
    }
    const int S = MP_TruncToInt((float)job.tw * job.bs);
    for (int y = task.rowBegin; y < task.rowEnd; ++y)
        for (int x = task.taskIndex * kColumnBlock; x < job.sw; x += task.taskCount * kColumnBlock)
            for (int k = x; k < std::min(x + kColumnBlock, job.sw); ++k) {
                float sums[3] = {0.0f, 0.0f, 0.0f}, total = 0.0f;
                // A window of no pixels keeps the small pixel.
                if (S >= 1)
                    gatherWindow(job, k, y, S, sums, &total);
                storePlainGathered(job, ((int64_t)y * job.sw + k) * 3, sums, total);
            }
}

// The sample cell of full-size row y in the small result: its rows and
// vertical weight (the columns are those of column 0).
mp_sampler_detail::Cell bokehRowCell(const BokehJob& job, int y)
{
    return mp_sampler_detail::clampCell(0.0f, (float)y * (float)job.sh / (float)job.height, job.sw, job.sh);
}

// The bokeh colour of full-size pixel (x, y), y's cell `row`: the small
// result sampled back, its saturation set by d. The sample is the bilinear
// one; its column halves come from the table built once per run.
float3 bokehColour(const BokehJob& job, int x, const mp_sampler_detail::Cell& row)
{
    using namespace mp_sampler_detail;
    const Cell& column = job.columnCells[x];
    const Cell k{column.x0, column.x1, row.y0, row.y1, column.wx, row.wy};
    const float3 b{toFloat(blend16(job.smallResult, k, 0)), toFloat(blend16(job.smallResult, k, 1)),
                   toFloat(blend16(job.smallResult, k, 2))};
    const float grey = (b.x + b.y + b.z) * 0.3333f * job.d;
    return float3{(1.0f - job.d) * b.x + grey, (1.0f - job.d) * b.y + grey, (1.0f - job.d) * b.z + grey};
}

float lightChannel(float base, float highlight, float e, float L)
{
    return (1.0f - L) * base + L * (e + e * highlight + (1.0f - e) * base);
}

// The finishing pixels of one row, the task's runs of columns, through
// the masked sequence of the blend row. effect(x, c, gw) gives the effect
// colour before the blend.
template <class Effect>
void finishRow(const BokehJob& job, const TaskFuncParams& task, int y, Effect&& effect)
{
    const int64_t rowOffset = (int64_t)y * job.width * 3;
    const int N = task.taskCount;
    const uint16_t* src = job.source + rowOffset;
    uint16_t* dst = job.destination + rowOffset;
    float3 o[MP_MASKED_RUN], e[MP_MASKED_RUN];
    float w[MP_MASKED_RUN];
    // Runs of neighbouring pixels, run n + k x N to task n: no two tasks
    // write into one cache line but at the ends of runs.
    for (int x0 = task.taskIndex * MP_MASKED_RUN; x0 < job.width; x0 += N * MP_MASKED_RUN) {
        const int n = std::min(MP_MASKED_RUN, job.width - x0);
        for (int i = 0; i < n; ++i) {
            const int x = x0 + i;
            w[i] = job.tail.geometryNeeded
                       ? MP_calcGeometryMethodOpacity(x, y, job.width, job.height, kGeometryRow, job.tail.params)
                       : 1.0f;
            if (w[i] > 0.0f) {
                o[i] = MP_PixelToFloat(src + (int64_t)x * 3);
                e[i] = effect(x, o[i], w[i]);
            }
        }
        job.tail.blend(n, o, e, w, job.tail.opacity, src + (int64_t)x0 * 3, 3, dst + (int64_t)x0 * 3, 3);
    }
}

void bokehBlurFinishWorker(TaskFuncParams task)
{
    const BokehJob& job = MP_JobOf<BokehJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const mp_sampler_detail::Cell row = bokehRowCell(job, y);
        finishRow(job, task, y, [&](int x, float3 c, float gw) {
            const float3 b = bokehColour(job, x, row);
            // The weight enters here and again in the blend.
            return float3{b.x * gw + (1.0f - gw) * c.x, b.y * gw + (1.0f - gw) * c.y, b.z * gw + (1.0f - gw) * c.z};
        });
    }
}

void bokehLightFinishMaskedWorker(TaskFuncParams task)
{
    const BokehJob& job = MP_JobOf<BokehJob>(task);
    const float L = job.light;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const mp_sampler_detail::Cell row = bokehRowCell(job, y);
        finishRow(job, task, y, [&](int x, float3 c, float gw) {
            const float3 b = bokehColour(job, x, row);
            float out[3];
            const float cs[3] = {c.x, c.y, c.z}, bs[3] = {b.x, b.y, b.z};
            for (int k = 0; k < 3; ++k) {
                const int v = MP_TruncToInt(cs[k] * 65535.0f) & 0xFFFF;
                const float base = BOKEH_BASE_LUT[v];
                const float e = (1.0f - gw) * base + gw * bs[k];
                out[k] = std::min(1.0f, lightChannel(base, BOKEH_HIGHLIGHT_LUT[v], e, L));
            }
            return float3{out[0], out[1], out[2]};
        });
    }
}

void bokehLightFinishWorker(TaskFuncParams task)
{
    const BokehJob& job = MP_JobOf<BokehJob>(task);
    const float L = job.light;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const mp_sampler_detail::Cell row = bokehRowCell(job, y);
        const int64_t rowOffset = (int64_t)y * job.width * 3;
        // Runs of neighbouring pixels as in finishRow.
        for (int x0 = task.taskIndex * MP_MASKED_RUN; x0 < job.width; x0 += task.taskCount * MP_MASKED_RUN)
            for (int x = x0; x < std::min(x0 + MP_MASKED_RUN, job.width); ++x) {
                const uint16_t* s = job.source + rowOffset + (int64_t)x * 3;
                uint16_t* d = job.destination + rowOffset + (int64_t)x * 3;
                const float3 b = bokehColour(job, x, row);
                const float bs[3] = {b.x, b.y, b.z};
                uint16_t out[3];
                for (int k = 0; k < 3; ++k)
                    out[k] =
                        MP_FloatToChannel(lightChannel(BOKEH_BASE_LUT[s[k]], BOKEH_HIGHLIGHT_LUT[s[k]], bs[k], L));
                std::memcpy(d, out, 6);
            }
    }
}

// Passes of about 64 rows a thread over [0, rows): every pass gives all
// bands the same rows and each band its own interleaved blocks of columns,
// which balances windows of varying size and pixels a geometry set leaves. Progress after each pass.
void runInterleavedPasses(TaskFunc worker, BokehJob* job, MP_Params* params, int rows)
{
    const int threads = std::max(1, MP_UI_GetIdealThreadCount());
    const int passes = std::max(1, (int)((float)rows / (float)(threads * 64)));
    const int bands = MP_OperatorBands();
    TaskFuncParams task = MP_OperatorTask(job, params);
    task.taskCount = bands;
    for (int k = 0; k < passes; ++k) {
        const int begin = std::min(rows, (int)((float)k / (float)passes * (float)rows));
        const int end = k == passes - 1 ? rows : std::min(rows, (int)((float)(k + 1) / (float)passes * (float)rows));
        if (end <= begin)
            continue;
        task.rowBegin = begin;
        task.rowEnd = end;
        for (int n = 0; n < bands; ++n) {
            task.taskIndex = n;
            runTask(worker, &task);
        }
        waitForTasks();
        MP_ReportOperatorProgress((float)end / (float)rows);
    }
}

bool usableShape(int slot)
{
    const int tw = MP_GetTextureWidth(slot), th = MP_GetTextureHeight(slot);
    // The extents are bytes and the extent rows hold th entries of a tw row.
    return MP_GetTextureData(slot) && MP_GetTextureBytesPerPixel(slot) == 6 && tw >= 1 && tw <= 255 && th >= 1 &&
           th <= tw;
}

int runBokeh(bool light, int width, int height, unsigned short* source, unsigned short* destination,
             MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0], params->p[3][0], params->p[4][0],
                            params->p[5][0], params->previewscalingfactor}))
        return MP_KeepInput(width, height, source, destination);
    // Shape numbers from a preset stay within the operator's own shapes.
    const int slot = light ? 660 + std::clamp(MP_TruncToInt(params->p[0][0] * 17.0f + 0.05f), 0, 17)
                           : 68 + std::clamp(MP_TruncToInt(params->p[0][0] * 31.0f + 0.05f), 0, 31);
    if (!usableShape(slot))
        return MP_OUTOFMEMORY;
    const int tw = MP_GetTextureWidth(slot), th = MP_GetTextureHeight(slot);
    const float s = MP_ClampFloat(params->p[5][0] * 0.2f + 0.3f, 0.01f, 1.0f);
    // A picture of one or two pixels still has a working pixel.
    const int sw = std::max(1, (int)((float)width * s)), sh = std::max(1, (int)((float)height * s));

    MP_OperatorPlane rotated(MP_ImageBytes(tw, th, 6));
    MP_OperatorPlane mask(MP_ImageBytes(tw, th + 2, 1));
    MP_OperatorPlane smallSource(MP_ImageBytes(sw, sh, 6));
    MP_OperatorPlane smallResult(MP_ImageBytes(sw, sh, 6));
    if (!rotated || !mask || !smallSource || !smallResult)
        return MP_OUTOFMEMORY;
    // An unrotated buffer would make undefined memory the shape.
    if (MP_MT_PolarWarp(tw, th, (const uint16_t*)MP_GetTextureData(slot), rotated.as<uint16_t>(),
                        1.0f - params->p[2][0] - 0.0166f, 0.0f, 0.0f, 0.5f, 0.5f, 0) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_BuildBokehShapeMask(rotated.as<uint16_t>(), mask.as<uint8_t>(), tw, th);
    if (MP_MT_ResampleImage((float)sw, (float)sh, (float)sw, (float)width, (float)height, 0.0f, 0.0f, (float)width,
                            (float)height, source, smallSource.as<uint16_t>()) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    BokehJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.sw = sw;
    job.sh = sh;
    job.tw = tw;
    job.th = th;
    job.bs = s * params->p[1][0] * params->previewscalingfactor * 5.0f;
    job.d = (1.0f - params->p[4][0]) * 2.0f - 1.0f;
    job.light = params->p[3][0];
    job.emphasis = light ? params->p[3][0] : 2.0f * params->p[3][0];
    job.smallSource = smallSource.as<uint16_t>();
    job.smallResult = smallResult.as<uint16_t>();
    job.mask = mask.as<uint8_t>();
    job.lumWeights[0] = MP_TruncToInt(params->lumr * 16384.0f);
    job.lumWeights[1] = MP_TruncToInt(params->lumg * 16384.0f);
    job.lumWeights[2] = MP_TruncToInt(params->lumb * 16384.0f);
    MP_RunTablePass(light ? bokehLightTablesWorker : bokehBlurTableWorker, &job, params,
                    std::max(1, MP_UI_GetIdealThreadCount()));

    // The gather sees the geometry sets at the working size; afterwards the
    // row holds them as prepared for the full size, as after any operator.
    float savedSets[MP_MAX_PARAMETERSETS];
    std::memcpy(savedSets, params->p[kGeometryRow], sizeof savedSets);
    if (MP_MT_PrepareGeometrySets(sw, sh, kGeometryRow, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    job.gatherGeometry = params->geometry_needed != 0;
    MP_ReadMaskedTail(&job.tail, params, kBlendRow);
    const bool maskedGather = !light || MP_NeedsMaskedWorker(job.tail);

    // Every small pixel has the same window unless geometry shrinks it; then
    // the fast gather visits its runs, on planes padded by a window.
    const int S = MP_TruncToInt((float)tw * job.bs) & (maskedGather ? ~1 : ~0);
    bool fast = MP_OperatorVectorPath() && !(maskedGather && job.gatherGeometry) && S >= 1 &&
                S <= kBokehFastWindowLimit;
    std::vector<BokehTapRow> tapRows;
    std::vector<BokehTapRun> tapRuns;
    int64_t pitch = sw;
    if (fast) {
        job.planes = 8;
        job.pad = (S / 2 + 15) & ~15;
        // Rows of an odd number of cache lines spread over the cache sets.
        job.wide = MP_OperatorWideLanes();
        const int block = job.wide ? kBokehWideBlock : kColumnBlock;
        // The AVX-512 full runs read up to 16 floats beyond their last lanes.
        pitch = ((int64_t)job.pad + sw + S - S / 2 + block + (job.wide ? 16 : 0) + 15) & ~(int64_t)15;
        if ((pitch / 16) % 2 == 0)
            pitch += 16;
    }
    job.plane = (float*)MP_GetBuffer((uint64_t)sh * job.planes * pitch * sizeof(float));
    if (!job.plane && fast) {
        // The fast planes take twice the memory: without it the reference gather runs.
        fast = false;
        job.planes = 4;
        job.pad = 0;
        job.wide = false;
        pitch = sw;
        job.plane = (float*)MP_GetBuffer((uint64_t)sh * job.planes * pitch * sizeof(float));
    }
    job.pitch = pitch;
    if (!job.plane) {
        std::memcpy(params->p[kGeometryRow], savedSets, sizeof savedSets);
        return MP_OUTOFMEMORY;
    }
    if (fast) {
        const bool finite = std::all_of(BOKEH_EMPHASIS_LUT, BOKEH_EMPHASIS_LUT + 65536,
                                        [](float e) { return std::isfinite(e); });
        buildBokehTaps(job, S, finite, &tapRows, &tapRuns);
        job.fastS = S;
        job.tapRows = tapRows.data();
        job.tapRowCount = (int)tapRows.size();
        job.tapRuns = tapRuns.data();
    }
    MP_RunRowPass(bokehPlaneWorker, &job, params, sh);
    runInterleavedPasses(maskedGather ? bokehGatherMaskedWorker : bokehGatherWorker, &job, params, sh);

    std::memcpy(params->p[kGeometryRow], savedSets, sizeof savedSets);
    if (MP_PrepareMaskedTail(&job.tail, params, width, height, kBlendRow) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    std::vector<mp_sampler_detail::Cell> columnCells((size_t)width);
    for (int x = 0; x < width; ++x)
        columnCells[(size_t)x] = mp_sampler_detail::clampCell((float)x * ((float)sw / (float)width), 0.0f, sw, sh);
    job.columnCells = columnCells.data();
    TaskFunc finish = bokehBlurFinishWorker;
    if (light)
        finish = MP_NeedsMaskedWorker(job.tail) ? bokehLightFinishMaskedWorker : bokehLightFinishWorker;
    // After a cancel no task starts, so an incomplete small result is never used.
    runInterleavedPasses(finish, &job, params, height);
    return MP_SUCCESS;
}

}  // namespace

void MP_BuildBokehShapeMask(const uint16_t* rotatedShape, uint8_t* shapeMask, int tw, int th)
{
    const int64_t texels = (int64_t)tw * th;
    for (int64_t i = 0; i < texels; ++i)
        shapeMask[texels - 1 - i] = (uint8_t)(rotatedShape[i * 3 + 1] >> 8);
    uint8_t* first = shapeMask + texels;
    uint8_t* last = first + tw;
    for (int row = 0; row < th; ++row) {
        const uint8_t* m = shapeMask + (int64_t)row * tw;
        int a = 0;
        while (a < tw && m[a] < kMaskThreshold)
            ++a;
        int b = tw - 1;
        while (b >= 0 && m[b] < kMaskThreshold)
            --b;
        first[row] = (uint8_t)a;
        last[row] = (uint8_t)(b < 0 ? 0 : b);
    }
}

int MP_calcPixelBokehBlur(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    return runBokeh(false, width, height, source, destination, params);
}

int MP_calcPixelBokehLight(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    return runBokeh(true, width, height, source, destination, params);
}
