#include "engine/operators/sharpen/sharpen_overdrive.h"

#include "engine/float_to_int.h"
#include "engine/lookup_tables.h"
#include "engine/operators/denoise/patch_similarity.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/params.h"

#include <algorithm>

namespace {

// Index of the gain table: the mean squared difference of the channel sums
// of the 8 neighbours (edges repeated) to the pixel's, a third each.
inline int detailIndex(const MP_PatchJob& job, const float* sums, int x, int y)
{
    const float own = sums[(int64_t)y * job.width + x];
    float sum = 0.0f;
    auto add = [&](float v) {
        const float d = (v - own) * 0.33333f;
        sum = sum + d * d;
    };
    if (x > 0 && x < job.width - 1 && y > 0 && y < job.height - 1) {
        // Inside the frame no neighbour is repeated: the same sum in the
        // same order, without the edge addressing.
        const float* p = sums + (int64_t)y * job.width + x;
        const float* above = p - job.width;
        const float* below = p + job.width;
        add(above[-1]), add(above[0]), add(above[1]);
        add(p[-1]), add(p[1]);
        add(below[-1]), add(below[0]), add(below[1]);
    } else {
        for (int j = -1; j <= 1; ++j) {
            const float* row = sums + (int64_t)MP_NeighbourRow(y + j, job.height) * job.width;
            for (int i = -1; i <= 1; ++i)
                if (i != 0 || j != 0)
                    add(row[MP_ClampIndex(x + i, job.width)]);
        }
    }
    const float D = 0.125f * sum;
    return MP_TruncToInt(D * 262143.0f) & (MP_DETAIL_GAIN_TABLE_SIZE - 1);
}

inline uint16_t overdriven(float g, float s, float m, float c)
{
    const float out = g * ((c - m) * s + c) + (65535.0f - g) * c;
    return (uint16_t)(int)std::clamp(out, 0.0f, 65535.0f);
}

void overdrivePlainRows(const TaskFuncParams& task)
{
    const MP_PatchJob& job = MP_JobOf<MP_PatchJob>(task);
    const MP_PatchSearch search(job);
    const MP_Params* params = task.params;
    const float* sums = MP_PatchPlane(job, 3);
    const float s = job.strength;
    MP_ForPatchBlocks(job, task.rowBegin, task.rowEnd, search, [&](int x, int y, const float* c, const float* m) {
        const float f = MP_PatchMixFactor(params, c[0], c[1], c[2]);
        const float gain = job.detailGain[detailIndex(job, sums, x, y)] * f;
        uint16_t* d = job.destination + ((int64_t)y * job.width + x) * 3;
        for (int k = 0; k < 3; ++k)
            d[k] = overdriven(gain, s, m[k], c[k]);
    });
}

}  // namespace

void MP_SharpenOverdriveWorkerR1(TaskFuncParams task)
{
    overdrivePlainRows(task);
}

void MP_SharpenOverdriveWorker(TaskFuncParams task)
{
    overdrivePlainRows(task);
}

void MP_SharpenOverdriveMaskedWorker(TaskFuncParams task)
{
    const MP_PatchJob& job = MP_JobOf<MP_PatchJob>(task);
    const MP_PatchSearch search(job);
    const MP_Params* params = task.params;
    const float* sums = MP_PatchPlane(job, 3);
    const float s = job.strength;
    MP_MaskedPatchRows(job, task.rowBegin, task.rowEnd, search, [&](int x, int y, const float* c, const float* m) {
        const float f = MP_PatchMixFactor(params, c[0], c[1], c[2]);
        const float gain = job.detailGain[detailIndex(job, sums, x, y)] * MP_FLOAT_PIXEL_UNIT;
        // The strength enters as in the plain result: c + gain x f x s x (c - m).
        float e[3];
        for (int k = 0; k < 3; ++k)
            e[k] = gain * (f * ((c[k] - m[k]) * s + c[k]) + (1.0f - f) * c[k]) + (1.0f - gain) * c[k];
        return float3{e[0], e[1], e[2]};
    });
}

int MP_SR_SharpenOverdrive(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    const int step = MP_PatchQualityStep(params->p[1][0]);
    MP_PatchDriverSpec spec;
    spec.K = 1;
    spec.L = step + 1;
    spec.h = MP_PatchFilterWidth(1.0f, params->previewscalingfactor);
    spec.strength = params->p[0][0];
    spec.planes = 4;
    const double pixels = (double)width * (double)height;
    const int factor = pixels >= 8000000.0 ? 5 : pixels >= 4000000.0 ? 4 : pixels >= 2000000.0 ? 3
                     : pixels >= 1000000.0 ? 2 : 1;
    spec.waves = 1;
    spec.bands = MP_OperatorBands() * factor;
    spec.cadence = MP_PROGRESS_NEVER;
    spec.plain = spec.K == 1 ? MP_SharpenOverdriveWorkerR1 : MP_SharpenOverdriveWorker;
    spec.masked = MP_SharpenOverdriveMaskedWorker;
    spec.detailGain = MP_DetailGainTable;
    return MP_RunPatchDriver(width, height, source, destination, params, spec);
}
