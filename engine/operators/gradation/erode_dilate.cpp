// Erode and dilate: passes, each moving a pixel towards
// the weighted mean of the darker (erode) or brighter (dilate) pixels of its
// 3 x 3 window, then the layer method and geometry against the source.

#include "engine/float_to_int.h"
#include "engine/operators/colour/colour_params.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/gradation/column_tables.h"
#include "engine/operators/gradation/window_operators.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The window weights of offsets (dx, dy), |dx|, |dy| <= 1: row 1 + dy.
struct ErodeJob : MP_OperatorJob {
    float weights[3][3] = {};
    float strength = 1.0f;            // of the current pass
    const int32_t* wrap = nullptr;    // panorama column table, or null
    const uint16_t* effect = nullptr;  // final stage: the last pass's result
    char* rings = nullptr;              // the row ring of every band of a round
    int64_t ringBytes = 0;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

// One pixel of a pass: the reference form, and the form at the picture's
// edges and across the panorama wrap.
template <bool Dilate>
inline void erodeDilatePixel(const ErodeJob& job, const uint16_t* const planeRows[3], int x, int y, int y0, int y1)
{
    const int W = job.width;
    const float e = job.strength, keep = 1.0f - e;
    const uint16_t* c = job.source + ((int64_t)y * W + x) * 3;
    const int a = MP_TruncToInt(job.lumr * (float)c[0] + job.lumg * (float)c[1] + job.lumb * (float)c[2]);
    float s = 0.0f, sum0 = 0.0f, sum1 = 0.0f, sum2 = 0.0f;
    int columns[3];
    int n = 0;
    if (job.wrap) {
        for (int dx = -1; dx <= 1; ++dx)
            columns[n++] = job.wrap[W + x + dx];
    } else {
        for (int dx = std::max(-1, -x); dx <= std::min(1, W - 1 - x); ++dx)
            columns[n++] = x + dx;
    }
    for (int yy = y0; yy <= y1; ++yy) {
        const uint16_t* plane = planeRows[yy - y + 1];
        const uint16_t* row = job.source + (int64_t)yy * W * 3;
        const float* weights = job.weights[yy - y + 1];
        for (int i = 0; i < n; ++i) {
            const int xx = columns[i];
            const int p = plane[xx];
            if (Dilate ? p > a : p < a) {
                // The weight of the column's offset, also across the wrap.
                const float w = weights[job.wrap ? i : xx - x + 1];
                const uint16_t* q = row + 3 * (int64_t)xx;
                s += w;
                sum0 += w * (float)q[0];
                sum1 += w * (float)q[1];
                sum2 += w * (float)q[2];
            }
        }
    }
    uint16_t* d = job.destination + ((int64_t)y * W + x) * 3;
    if (s > 0.0f) {
        const float t = MP_CurveLUT[std::clamp(a, 0, 65535)];
        const float share = t / s, rest = 1.0f - t;
        const float sums[3] = {sum0, sum1, sum2};
        for (int k = 0; k < 3; ++k) {
            const float v = (rest * (float)c[k] + sums[k] * share) * e + keep * (float)c[k];
            d[k] = (uint16_t)MP_TruncToU16(v);
        }
    } else {
        d[0] = c[0];
        d[1] = c[1];
        d[2] = c[2];
    }
}

// The rows a band's window reads, built as the band walks down: three slots
// (row yy in slot yy mod 3), each the row's luminance plane (the integer rule
// of MP_LuminanceRow) and, for the vector form, its three channels as floats.
struct RowRing {
    uint16_t* planes = nullptr;  // 3 x width
    float* floats = nullptr;     // 3 slots x 3 channels x width
    int width = 0;
    int loaded[3] = {-1, -1, -1};
    const uint16_t* plane(int row) const { return planes + (int64_t)(row % 3) * width; }
    const float* channel(int row, int c) const { return floats + ((int64_t)(row % 3) * 3 + c) * width; }
};

MP_AVX2 void loadFloatRow(RowRing* rows, const uint16_t* source, int row)
{
    const int W = rows->width;
    float* out[3];
    for (int c = 0; c < 3; ++c)
        out[c] = rows->floats + ((int64_t)(row % 3) * 3 + c) * W;
    const uint16_t* s = source + (int64_t)row * W * 3;
    int x = 0;
    for (; x + 8 <= W; x += 8) {
        const mp_avx2::Channels8 p = mp_avx2::loadPixels8(s + 3 * (int64_t)x);
        _mm256_storeu_ps(out[0] + x, _mm256_cvtepi32_ps(p.r));
        _mm256_storeu_ps(out[1] + x, _mm256_cvtepi32_ps(p.g));
        _mm256_storeu_ps(out[2] + x, _mm256_cvtepi32_ps(p.b));
    }
    for (; x < W; ++x)
        for (int c = 0; c < 3; ++c)
            out[c][x] = (float)s[3 * (int64_t)x + c];
}

// Pixels x .. x + 7 of row y, every window column inside the picture: the
// operations of erodeDilatePixel lane by lane. A neighbour that does not
// count adds +0, which leaves every sum as it was.
template <bool Dilate>
MP_AVX2 __attribute__((flatten)) void erodeDilatePixels8(const ErodeJob& job, const RowRing& rows, int x, int y,
                                                         int y0, int y1)
{
    const int64_t W = job.width;
    const __m256 c0 = _mm256_loadu_ps(rows.channel(y, 0) + x), c1 = _mm256_loadu_ps(rows.channel(y, 1) + x),
                 c2 = _mm256_loadu_ps(rows.channel(y, 2) + x);
    const __m256i a = mp_avx2::truncToInt(_mm256_add_ps(
        _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(job.lumr), c0), _mm256_mul_ps(_mm256_set1_ps(job.lumg), c1)),
        _mm256_mul_ps(_mm256_set1_ps(job.lumb), c2)));
    __m256 s = _mm256_setzero_ps(), sum0 = s, sum1 = s, sum2 = s;
    for (int yy = y0; yy <= y1; ++yy) {
        const uint16_t* plane = rows.plane(yy) + x;
        const float* r = rows.channel(yy, 0) + x;
        const float* g = rows.channel(yy, 1) + x;
        const float* b = rows.channel(yy, 2) + x;
        const float* weights = job.weights[yy - y + 1];
#pragma GCC unroll 3
        for (int dx = -1; dx <= 1; ++dx) {
            const __m256i p =
                _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(plane + dx)));
            const __m256 counts = _mm256_castsi256_ps(Dilate ? _mm256_cmpgt_epi32(p, a) : _mm256_cmpgt_epi32(a, p));
            const __m256 w = _mm256_and_ps(counts, _mm256_set1_ps(weights[dx + 1]));
            s = _mm256_add_ps(s, w);
            sum0 = _mm256_add_ps(sum0, _mm256_mul_ps(w, _mm256_loadu_ps(r + dx)));
            sum1 = _mm256_add_ps(sum1, _mm256_mul_ps(w, _mm256_loadu_ps(g + dx)));
            sum2 = _mm256_add_ps(sum2, _mm256_mul_ps(w, _mm256_loadu_ps(b + dx)));
        }
    }
    const __m256i index = _mm256_min_epi32(_mm256_max_epi32(a, _mm256_setzero_si256()), _mm256_set1_epi32(65535));
    const __m256 t = _mm256_i32gather_ps(MP_CurveLUT, index, 4);
    const __m256 share = _mm256_div_ps(t, s), rest = _mm256_sub_ps(_mm256_set1_ps(1.0f), t);
    const __m256 e = _mm256_set1_ps(job.strength), keep = _mm256_set1_ps(1.0f - job.strength);
    const __m256 moved = _mm256_cmp_ps(s, _mm256_setzero_ps(), _CMP_GT_OQ);
    const __m256 centre[3] = {c0, c1, c2}, sums[3] = {sum0, sum1, sum2};
    __m256i out[3];
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k) {
        __m256 v = _mm256_add_ps(
            _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(rest, centre[k]), _mm256_mul_ps(sums[k], share)), e),
            _mm256_mul_ps(keep, centre[k]));
        v = _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f));
        out[k] = _mm256_cvttps_epi32(mp_avx2::select(moved, v, centre[k]));
    }
    mp_avx2::storePixels8(job.destination + (y * W + x) * 3, out[0], out[1], out[2]);
}

template <bool Dilate>
void erodeDilateRows(const TaskFuncParams& task)
{
    const ErodeJob& job = MP_JobOf<ErodeJob>(task);
    const int W = job.width, H = job.height;
    RowRing rows;
    rows.width = W;
    // Floats first: every ring starts a multiple of 64 bytes into the block,
    // so its floats keep their alignment.
    rows.floats = reinterpret_cast<float*>(job.rings + task.taskIndex * job.ringBytes);
    rows.planes = reinterpret_cast<uint16_t*>(rows.floats + 9 * (int64_t)W);
    // Luminance weights from a preset far out of range leave the vector form:
    // their sums need not fit its integer conversion.
    auto usual = [](float w) { return w >= -4.0f && w <= 4.0f; };
    const bool vector =
        MP_OperatorVectorPath() && usual(job.lumr) && usual(job.lumg) && usual(job.lumb) && W >= 10;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int y0 = std::max(0, y - 1), y1 = std::min(y + 1, H - 1);
        const uint16_t* planeRows[3] = {nullptr, nullptr, nullptr};
        for (int yy = y0; yy <= y1; ++yy) {
            if (rows.loaded[yy % 3] != yy) {
                const uint16_t* source = job.source + (int64_t)yy * W * 3;
                MP_LuminanceRow(task.params, source, rows.planes + (int64_t)(yy % 3) * W, W);
                if (vector)
                    loadFloatRow(&rows, job.source, yy);
                rows.loaded[yy % 3] = yy;
            }
            planeRows[yy - y + 1] = rows.plane(yy);
        }
        int x = 0;
        if (vector) {
            erodeDilatePixel<Dilate>(job, planeRows, 0, y, y0, y1);
            for (x = 1; x + 8 <= W - 1; x += 8)
                erodeDilatePixels8<Dilate>(job, rows, x, y, y0, y1);
        }
        for (; x < W; ++x)
            erodeDilatePixel<Dilate>(job, planeRows, x, y, y0, y1);
    }
}

void MP_ErodeWorker(TaskFuncParams task)
{
    erodeDilateRows<false>(task);
}

void MP_DilateWorker(TaskFuncParams task)
{
    erodeDilateRows<true>(task);
}

// The final blend: the source against the last pass's result (the effect
// image), by the layer method, opacity and geometry of rows 3 and 4.
struct ErodeDilateImageRows {
    const ErodeJob& job;
    struct Row {
        static constexpr int kReach = 0;
        const uint16_t* effect;
        float3 operator()(int x, float3) const { return MP_PixelToFloat(effect + 3 * (int64_t)x); }
    };
    Row at(int y) const { return Row{job.effect + (int64_t)y * job.width * 3}; }
};

void MP_ErodeDilateMaskedWorker(TaskFuncParams task)
{
    MP_MaskedRows(task, ErodeDilateImageRows{MP_JobOf<ErodeJob>(task)});
}

int runErodeDilate(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
                   TaskFunc passWorker)
{
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({p[0][0], p[1][0]}) || !MP_CurveRowFinite(params, 2))
        return MP_KeepInput(width, height, source, destination);
    // A negative amount from a preset runs as 0: one pass of strength 0.
    const float amount = 10.0f * std::max(0.0f, p[0][0]);
    const int passes = MP_TruncToInt(amount);
    const float falloff = (p[1][0] * 0.98f * 2.0f + 1.0f) * 0.5f;

    ErodeJob job;
    job.width = width;
    job.height = height;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            job.weights[dy + 1][dx + 1] = std::exp(-falloff * (float)(dx * dx + dy * dy));

    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    // Each band of a round builds the luminance rows its window reads in a
    // ring of its own, so no pass over the whole picture precedes it.
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    const int64_t ringBytes = ((int64_t)width * (9 * 4 + 3 * 2) + 63) / 64 * 64;
    MP_OperatorPlane rings((uint64_t)ringBytes * MP_OperatorBands());
    uint16_t* scratch = static_cast<uint16_t*>(MP_GetBuffer(imageBytes));
    // Passes after the first alternate between the scratch block and a
    // second image; a single pass needs none.
    MP_OperatorPlane working(passes > 0 ? imageBytes : 0);
    MP_OperatorPlane wrap(panorama ? (uint64_t)width * 3 * sizeof(int32_t) : 0);
    if (!rings || !scratch || (passes > 0 && !working) || (panorama && !wrap))
        return MP_OUTOFMEMORY;
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (panorama) {
        MP_FillWrapColumns(wrap.as<int32_t>(), width);
        job.wrap = wrap.as<int32_t>();
    }
    job.rings = rings.as<char>();
    job.ringBytes = ringBytes;
    job.lumr = params->lumr;
    job.lumg = params->lumg;
    job.lumb = params->lumb;
    MP_RunTablePass(MP_MT_CalcSplineLUTRow2, &job, params, std::max(1, MP_UI_GetIdealThreadCount()));

    // The first pass reads the source, which no pass writes; each later one
    // reads the result of the pass before.
    uint16_t* const images[2] = {scratch, working.as<uint16_t>()};
    job.source = source;
    for (int k = 0; k <= passes; ++k) {
        job.destination = images[k % 2];
        job.strength = amount - (float)k > 1.0f ? 1.0f : std::clamp(amount - (float)k, 0.0f, 1.0f);
        MP_RunRounds(passWorker, &job, params, height, MP_WINDOW_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
        // A cancelled pass is incomplete: the destination keeps its input.
        if (MP_UI_GetCancelRequest())
            return MP_SUCCESS;
        job.source = job.destination;
        MP_ReportOperatorProgress((float)(k + 1) / (float)(passes + 1));
    }

    const uint16_t* result = job.source;
    if (job.masked) {
        job.source = source;
        job.destination = destination;
        job.effect = result;
        MP_RunRounds(MP_ErodeDilateMaskedWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
    } else {
        MP_CopyScratchToDestination(result, destination, imageBytes);
    }
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelErode(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params)
{
    return runErodeDilate(width, height, source, destination, params, MP_ErodeWorker);
}

int MP_calcPixelDilate(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    return runErodeDilate(width, height, source, destination, params, MP_DilateWorker);
}
