// Artefact removal: box means over growing squares, mixed back towards the
// pixel by the local RMS difference, then requantised with the error
// diffused by flatness. Dithering: the same diffusion on the picture itself.

#include "engine/float_to_int.h"
#include "engine/operators/band_rounds.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/gradation/column_tables.h"
#include "engine/operators/gradation/error_diffusion.h"
#include "engine/operators/gradation/window_operators.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace {

#define ARTIFACTS_MAX_SCALES 11

struct ArtifactsJob : MP_OperatorJob {
    float falloff = 1.0f;            // e = 1 - p0
    int scales = 1;                  // n, 1..11
    const int32_t* columns = nullptr;  // clamped column offsets, 5 x width
    uint16_t* flatness = nullptr;
};

// The sampling step of a square of radius b: 1 below 4, else the largest
// power of two not above b / 2, at most 256.
inline int samplingStep(int b)
{
    if (b < 4)
        return 1;
    int h = 2;
    while (h * 2 <= b / 2 && h < 256)
        h *= 2;
    return h;
}

void MP_RemoveArtifactsWorker(TaskFuncParams task)
{
    const ArtifactsJob& job = MP_JobOf<ArtifactsJob>(task);
    const int W = job.width, H = job.height, n = job.scales;
    float weights[ARTIFACTS_MAX_SCALES + 1];
    const float exponent = 8.0f * job.falloff + 1.0f;
    for (int j = 0; j <= n; ++j)
        weights[j] = powf(1.0f - (float)j / (float)(2 * n + 1), exponent);
    const float k = 5.085832e-6f;
    const int32_t* columns = job.columns + 2 * W;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        for (int x = 0; x < W; ++x) {
            const uint16_t* pixel = job.source + 3 * ((int64_t)y * W + x);
            const float centre = (float)(pixel[0] + pixel[1] + pixel[2]) * k;
            float d = 0.0f, a0 = 0.0f, a1 = 0.0f, a2 = 0.0f, gamma = 0.0f;
            int count = 0;
            for (int j = 0; j <= n; ++j) {
                const int b = (1 << j) - 1;
                if (b >= W)
                    break;
                const int h = samplingStep(b);
                const int l = 2 * b / h + 1;
                int s0 = 0, s1 = 0, s2 = 0;
                for (int i = -b; i <= b; i += h) {
                    const uint16_t* row = job.source + 3 * (int64_t)std::clamp(y + i, 0, H - 1) * W;
                    for (int kx = -b; kx <= b; kx += h) {
                        const uint16_t* q = row + columns[x + kx];
                        s0 += q[0];
                        s1 += q[1];
                        s2 += q[2];
                        const float diff = (float)(q[0] + q[1] + q[2]) * k - centre;
                        d += diff * diff;
                    }
                }
                const float mean = weights[j] / (float)(l * l);
                a0 += (float)s0 * mean;
                a1 += (float)s1 * mean;
                a2 += (float)s2 * mean;
                gamma += weights[j];
                count += l * l;
            }
            d = d / (float)count;
            const int64_t at = (int64_t)y * W + x;
            job.flatness[at] = (uint16_t)MP_TruncToU16((1.0f - d) * 65535.0f);
            const float mix = std::min(1.0f, 1.5f * std::sqrt(d)), keep = 1.0f - mix;
            uint16_t* out = job.destination + 3 * at;
            out[0] = (uint16_t)MP_TruncToU16((a0 / gamma) * keep + mix * (float)pixel[0]);
            out[1] = (uint16_t)MP_TruncToU16((a1 / gamma) * keep + mix * (float)pixel[1]);
            out[2] = (uint16_t)MP_TruncToU16((a2 / gamma) * keep + mix * (float)pixel[2]);
        }
    }
}

// Smoothing rounds report in 0..0.7 of the operator's share.
void smoothingRoundDone(int rowReached, int height, void*)
{
    ProgressSetEngineValue(g_iProgressStageId,
                           (float)rowReached / (float)height * 0.7f * g_fProgressScale + g_fProgressOffset);
}

}  // namespace

// Both operators read the picture from the source, which is the destination
// in every in-place call; with two buffers that is the picture the
// destination would hold after a copy, so the result is the same.
int MP_calcPixelRemoveArtifacts(int width, int height, unsigned short* source, unsigned short* destination, int,
                                int, MP_Params* params)
{
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({p[0][0], p[1][0], p[2][0]}))
        return MP_KeepInput(width, height, source, destination);
    ArtifactsJob job;
    job.width = width;
    job.height = height;
    job.falloff = 1.0f - p[0][0];
    // The scale weights hold 12 entries: n stays within 1..11.
    job.scales = std::clamp(MP_TruncToInt(8.0f * p[1][0] + 1.0f), 1, ARTIFACTS_MAX_SCALES);
    const float b = powf(std::max(0.0f, p[2][0]), 0.001f);

    MP_OperatorPlane smoothed(MP_ImageBytes(width, height, 6));
    MP_OperatorPlane flatness(MP_ImageBytes(width, height, 2));
    MP_OperatorPlane columns((uint64_t)width * 5 * sizeof(int32_t));
    if (!smoothed || !flatness || !columns)
        return MP_OUTOFMEMORY;
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FillClampedColumnOffsets(columns.as<int32_t>(), width);
    job.columns = columns.as<int32_t>();
    job.source = source;
    job.destination = smoothed.as<uint16_t>();
    job.flatness = flatness.as<uint16_t>();
    const TaskFuncParams task = MP_OperatorTask(&job, params);
    MP_RunBandRounds(MP_RemoveArtifactsWorker, &task, height, smoothingRoundDone);
    // Smoothing jobs that never ran left the smoothed image unwritten.
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;

    MP_DiffusionPass pass;
    pass.width = width;
    pass.height = height;
    pass.unprocessed = source;
    pass.working = smoothed.as<uint16_t>();
    pass.destination = destination;
    pass.flatness = flatness.as<uint16_t>();
    pass.levels = (1.0f - b) * 65521.0f + 14.0f;
    pass.errorScale = 128;
    pass.tail = &job.tail;
    MP_RunErrorDiffusion(pass);
    return MP_SUCCESS;
}

int MP_calcPixelDitherFS(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({p[0][0]}))
        return MP_KeepInput(width, height, source, destination);
    const float b = powf(std::max(0.0f, p[0][0]), 0.001f);
    uint16_t* working = static_cast<uint16_t*>(MP_GetBuffer(MP_ImageBytes(width, height, 6)));
    if (!working)
        return MP_OUTOFMEMORY;
    MP_OperatorJob job;
    job.width = width;
    job.height = height;
    if (MP_PrepareOperatorTail(&job, params, 1) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_CopyFrame(source, working, MP_ImageBytes(width, height, 6));

    MP_DiffusionPass pass;
    pass.width = width;
    pass.height = height;
    pass.unprocessed = source;
    pass.working = working;
    pass.destination = destination;
    pass.levels = (1.0f - b) * 65503.0f + 32.0f;
    pass.errorScale = 512;
    pass.tail = &job.tail;
    MP_RunErrorDiffusion(pass);
    return MP_SUCCESS;
}
