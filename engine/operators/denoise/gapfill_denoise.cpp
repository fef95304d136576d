/*
 * Runs the passes back and forth between two full-size buffers, so a pass reads the finished
 * result of the one before it and never its own output. The first pass reads the source itself.
 * Within a pass each band works out the luminance of three neighbouring rows, fills the output row
 * with medians and then settles it pixel by pixel. Threshold, mean share and the curve table are
 * shared by all bands, so the driver sets them before it starts a pass. A masked job adds one
 * blend against the untouched source, and the destination is written last, by a single copy.
 */
#include "engine/operators/denoise/gapfill_denoise.h"

#include "engine/filters/geometry_sets.h"
#include "engine/filters/median_3x3.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kMaxPasses = 10;

struct GapfillJob : MP_OperatorJob {
    float threshold = 0.0f;            // Tj of the pass
    float meanShare = 0.0f;            // Wj of the pass
    int32_t* luminanceRows = nullptr;  // three rows of width values per band of a wave
    const uint16_t* passResult = nullptr;  // the last pass output, for the final blend
};

// One pass over a row: medians into the output row first, then each pixel
// reads its medians back before it overwrites them.
template <bool Wrap, bool Geometry>
void gapfillWorker(TaskFuncParams task)
{
    const GapfillJob& job = MP_JobOf<GapfillJob>(task);
    const MP_Params* params = task.params;
    const int width = job.width;
    const int64_t stride = (int64_t)width * 3;
    // Luminance weights in 14-bit fixed point: a weight of 0.3 becomes 4915, and the shift by 14
    // in the row loop takes the factor out again.
    const int64_t wr = MP_TruncToInt(params->lumr * 16384.0f);
    const int64_t wg = MP_TruncToInt(params->lumg * 16384.0f);
    const int64_t wb = MP_TruncToInt(params->lumb * 16384.0f);
    const float T = job.threshold;
    // The floor follows the threshold until it reaches its cap: T = 0.04 gives 0.01, while T = 0.2
    // would give 0.05 and is held at 0.02. With T = 0 no deviation lies below the threshold, so
    // the pass replaces nothing.
    const float floor = std::min(0.25f * T, 0.02f);
    const float W = job.meanShare;
    // Each band owns three rows picked by its task index, so the bands of a wave do not write into
    // each other's luminance. The index has to stay below the band count the driver allocated for.
    int32_t* lum = job.luminanceRows + (int64_t)task.taskIndex * 3 * width;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* rows[3];
        const int32_t* lumRows[3];
        // All three rows are worked out anew for each y. Nothing carries over from the row above,
        // so a band can start at any row.
        for (int j = 0; j < 3; ++j) {
            rows[j] = job.source + MP_NeighbourRow(y - 1 + j, job.height) * stride;
            int32_t* l = lum + (int64_t)j * width;
            for (int x = 0; x < width; ++x) {
                const uint16_t* p = rows[j] + 3 * (int64_t)x;
                l[x] = (int32_t)((wr * p[0] + wg * p[1] + wb * p[2]) >> 14);
            }
            lumRows[j] = l;
        }
        uint16_t* d = job.destination + y * stride;
        // The output row doubles as storage for the medians. This needs a destination separate
        // from the input, because the rows below still read this input row as a neighbour.
        MP_MedianRow<Wrap>(rows[0], rows[1], rows[2], width, d);
        const uint16_t* s = rows[1];
        for (int x = 0; x < width; ++x) {
            const uint16_t* o = s + 3 * (int64_t)x;
            uint16_t* out = d + 3 * (int64_t)x;
            const float3 c = MP_PixelToFloat(o);
            // Only a geometry opacity of exactly zero or less rules a pixel out here. A partial
            // opacity counts as full, since the passes do not mix by it.
            bool replace = true;
            if constexpr (Geometry)
                replace = MP_calcGeometryMethodOpacity(x, y, width, job.height, 5, params) > 0.0f;
            const int cols[3] = {MP_NeighbourColumn(x - 1, width, Wrap), x, MP_NeighbourColumn(x + 1, width, Wrap)};
            // The centre luminance comes from floats and the window's from fixed point, so the two
            // can differ slightly by rounding even in a flat window. The value also picks the
            // curve entry below.
            const int32_t e = MP_TruncToInt((c.y * params->lumg + c.x * params->lumr + c.z * params->lumb) * 65535.0f);
            if (replace) {
                int64_t largest = 0;
                for (int j = 0; j < 3; ++j)
                    for (int i = 0; i < 3; ++i)
                        largest = std::max(largest, std::abs((int64_t)lumRows[j][cols[i]] - e));
                const float dev = (float)largest * MP_FLOAT_PIXEL_UNIT;
                // With T = 0.08 the floor is 0.02: a largest deviation of 0.05 is replaced, 0.01
                // counts as smooth and 0.08 or more as an edge.
                replace = dev < T && dev >= floor;
            }
            if (!replace) {
                // The input colour has to be written back, because the output still holds the
                // median and would otherwise keep it.
                MP_StoreFloatPixel(out, c);
                continue;
            }
            // Nine samples of at most 65535 add up to 589815, well inside 32 bits. The centre
            // pixel is one of the nine.
            int32_t S[3] = {0, 0, 0};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    const uint16_t* n = rows[j] + 3 * (int64_t)cols[i];
                    S[0] += n[0];
                    S[1] += n[1];
                    S[2] += n[2];
                }
            const float k = MP_CurveLUT[(uint16_t)e];
            const float v[3] = {c.x, c.y, c.z};
            for (int ch = 0; ch < 3; ++ch) {
                // The output still holds the median at this point. For a median of 30000, a window
                // sum of 279000 (mean 31000) and W = 0.25 the mix is 30250; with k = 0.5 and a
                // pixel of 28000 the result is about 29125.
                const float mix = (float)out[ch] * (1.0f - W) * MP_FLOAT_PIXEL_UNIT +
                                  (float)S[ch] * W * MP_FLOAT_PIXEL_UNIT * 0.11111111f;
                out[ch] = (uint16_t)MP_TruncToU16(((1.0f - k) * v[ch] + mix * k) * 65535.0f);
            }
        }
    }
}

// The masked tail between the source and the last pass output.
void gapfillBlendWorker(TaskFuncParams task)
{
    const GapfillJob& job = MP_JobOf<GapfillJob>(task);
    const int64_t stride = (int64_t)job.width * 3;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* result = job.passResult + y * stride;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + y * stride, 3, job.destination + y * stride, 3,
                     [&](int x, float3) { return MP_PixelToFloat(result + 3 * (int64_t)x); });
    }
}

// Wrapping and geometry are settled once per run, so the pixel loop carries no test for either.
TaskFunc passWorker(bool wrap, bool geometry)
{
    if (geometry)
        return wrap ? gapfillWorker<true, true> : gapfillWorker<false, true>;
    return wrap ? gapfillWorker<true, false> : gapfillWorker<false, false>;
}

}  // namespace

int MP_calcPixelDeNoiseGapfill(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // A NaN or an infinity would otherwise reach the integer conversion of the pass count or the
    // thresholds.
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0]}))
        return MP_KeepInput(width, height, source, destination);
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    uint16_t* scratch = (uint16_t*)MP_GetBuffer(imageBytes);
    MP_OperatorPlane second(imageBytes);
    const int bands = MP_OperatorBands();
    // Sized by bands and not by image height, since each wave reuses the rows of the one before.
    MP_OperatorPlane luminanceRows((uint64_t)bands * 3 * MP_ImageBytes(width, 1, sizeof(int32_t)));
    if (!scratch || !second || !luminanceRows)
        return MP_OUTOFMEMORY;
    GapfillJob job;
    job.width = width;
    job.height = height;
    job.radius = 1;
    job.luminanceRows = luminanceRows.as<int32_t>();
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    const int threads = MP_UI_GetIdealThreadCount();
    // The passes look up the curve for each replaced pixel, so the table must be complete before
    // the first one starts.
    MP_RunTablePass(MP_MT_CalcSplineLUTRow3B, &job, params, threads);
    // A pass count from a preset is kept to the 1..10 the slider gives.
    const int N = std::clamp(MP_TruncToInt(params->p[1][0] * 9.0f + 0.1f), 0, kMaxPasses - 1) + 1;
    const TaskFunc worker = passWorker(MP_UI_GetPanoramaMode() != 0, params->geometry_needed != 0);
    const int waves = MP_MainPassWaves(height, (float)(threads * 64));
    uint16_t* buffers[2] = {scratch, second.as<uint16_t>()};
    const uint16_t* input = source;
    for (int j = 0; j < N; ++j) {
        job.source = input;
        job.destination = buffers[j % 2];
        // For T = 0.2 and four passes the thresholds are 0.2, 0.15, 0.1 and 0.05. The last pass
        // runs at T / N and not at zero; the mean share falls in the same way.
        job.threshold = (float)(N - j) * params->p[0][0] / (float)N;
        job.meanShare = (float)(N - j) * params->p[2][0] / (float)N;
        MP_RunMainPass(worker, &job, params, height, waves, bands, MP_PROGRESS_NEVER);
        MP_ReportOperatorProgress((float)(j + 1) / (float)N);
        input = job.destination;
    }
    const uint16_t* result = input;
    if (job.masked) {
        // The blend goes to the free buffer, so a cancel during it leaves the
        // destination as it was.
        job.source = source;
        job.passResult = result;
        // The last pass wrote buffer (N - 1) % 2, so N % 2 is the other one. After three passes
        // the result lies in the scratch and the blend goes to the second buffer.
        job.destination = buffers[N % 2];
        MP_RunMainPass(gapfillBlendWorker, &job, params, height, waves, bands, MP_PROGRESS_NEVER);
        result = job.destination;
    }
    MP_CopyScratchToDestination(result, destination, imageBytes);
    return MP_SUCCESS;
}
