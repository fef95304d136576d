#include "engine/operators/denoise/median_denoise.h"

#include "engine/float_to_int.h"
#include "engine/filters/median_3x3.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>

namespace {

struct MedianJob : MP_OperatorJob {
    float amount = 1.0f;
    bool medianOnly = false;  // amount 1 and the curve at 1 everywhere: the mix gives the median
};

// The rows of pixel row y's window and the output row. The medians are
// written into the output row first; the mix then reads them back from there
// before it overwrites them, pixel by pixel (the masked tail run by run).
template <bool Wrap>
const uint16_t* medianRow(const MedianJob& job, int y, uint16_t* out)
{
    const int64_t stride = (int64_t)job.width * 3;
    const uint16_t* row = job.source + y * stride;
    const uint16_t* up = job.source + MP_NeighbourRow(y - 1, job.height) * stride;
    const uint16_t* down = job.source + MP_NeighbourRow(y + 1, job.height) * stride;
    MP_MedianRow<Wrap>(up, row, down, job.width, out);
    return row;
}

// In 16-bit units: the curve index is the luminance of the 16-bit values.
template <bool Wrap>
void denoiseMedianWorker(TaskFuncParams task)
{
    const MedianJob& job = MP_JobOf<MedianJob>(task);
    const MP_Params* params = task.params;
    const float a = job.amount;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        const uint16_t* s = medianRow<Wrap>(job, y, d);
        if (job.medianOnly)
            continue;
        for (int x = 0; x < job.width; ++x, s += 3, d += 3) {
            const float R = s[0], G = s[1], B = s[2];
            const uint16_t L = (uint16_t)MP_TruncToInt(R * params->lumr + G * params->lumg + B * params->lumb);
            const float k = MP_CurveLUT[L];
            // The curve is clamped to [0, 1], and at k = 1 the mix is m
            // exactly, so no pixel needs a branch on k. An amount from a
            // preset outside 0..1 can leave the range: clamp, then truncate.
            for (int c = 0; c < 3; ++c) {
                const float v = s[c];
                const float m = (float)d[c] * a + (1.0f - a) * v;
                d[c] = (uint16_t)(int)std::min(std::max(k * m + (1.0f - k) * v, 0.0f), 65535.0f);
            }
        }
    }
}

// In the float convention, then the masked tail.
template <bool Wrap>
void medianMaskedWorker(TaskFuncParams task)
{
    const MedianJob& job = MP_JobOf<MedianJob>(task);
    const MP_Params* params = task.params;
    const float a = job.amount;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        const uint16_t* s = medianRow<Wrap>(job, y, d);
        MP_MaskedRow(job.tail, y, 0, job.width, s, 3, d, 3, [&](int x, float3 o) {
            const uint16_t* M = d + 3 * (int64_t)x;
            const uint16_t L = (uint16_t)MP_TruncToInt((o.x * params->lumr + o.y * params->lumg +
                                                        o.z * params->lumb) * 65535.0f);
            const float k = MP_CurveLUT[L];
            auto mix = [&](uint16_t median, float v) {
                const float m = (float)median * a * MP_FLOAT_PIXEL_UNIT + (1.0f - a) * v;
                return k < 1.0f ? k * m + (1.0f - k) * v : m;
            };
            return float3{mix(M[0], o.x), mix(M[1], o.y), mix(M[2], o.z)};
        });
    }
}

}  // namespace

int MP_calcPixelDeNoiseMedian(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0]}))
        return MP_KeepInput(width, height, source, destination);
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    uint16_t* result = (uint16_t*)MP_GetBuffer(imageBytes);
    if (!result)
        return MP_OUTOFMEMORY;
    MedianJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = result;
    job.radius = 1;
    job.amount = params->p[0][0];
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_RunTablePass(MP_MT_CalcSplineLUTRow1, &job, params, MP_TablePassBands());
    job.medianOnly = job.amount == 1.0f && std::all_of(MP_CurveLUT, MP_CurveLUT + MP_OPERATOR_LUT_SIZE,
                                                       [](float k) { return k >= 1.0f; });
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    const TaskFunc worker = job.masked ? (wrap ? medianMaskedWorker<true> : medianMaskedWorker<false>)
                                       : (wrap ? denoiseMedianWorker<true> : denoiseMedianWorker<false>);
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunMainPass(worker, &job, params, height, MP_MainPassWaves(height, (float)(threads * 64)),
                   MP_OperatorBands(), MP_PROGRESS_EVERY_8TH_ROUND);
    MP_CopyScratchToDestination(result, destination, imageBytes);
    return MP_SUCCESS;
}
