#include "engine/operators/sharpen/highlight_operators.h"

#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace {

struct ProtectJob : MP_OperatorJob {
    float midtones = 0.0f;  // b
    float lum[3] = {};
};

float3 protectedPixel(const ProtectJob& job, float3 c)
{
    const float Y = c.x * job.lum[0] + c.y * job.lum[1] + c.z * job.lum[2];
    if (Y <= 0.0f || Y >= 1.0f)
        return c;
    const float S = (1.0f - c.x) + (1.0f - c.y) + (1.0f - c.z);
    // Luminance weights summing below 1 let white through the test above.
    if (!(S > 0.0f))
        return c;
    const float Y3 = Y * Y * Y;
    const float I = job.midtones * Y3;
    const float gain = (c.x * (1.0f - c.x) / S + c.y * (1.0f - c.y) / S + c.z * (1.0f - c.z) / S) * I / Y + (1.0f - I);
    const float t[3] = {MP_PowerLUT[(int)(c.x * 65535.0f)], MP_PowerLUT[(int)(c.y * 65535.0f)],
                        MP_PowerLUT[(int)(c.z * 65535.0f)]};
    const float sum = t[0] + t[1] + t[2];
    const float L = sum > 0.0f ? (c.x + c.y + c.z) / sum : 1.0f;
    return float3{(1.0f - Y3) * gain * c.x + Y3 * std::min(1.0f, t[0] * L),
                  (1.0f - Y3) * gain * c.y + Y3 * std::min(1.0f, t[1] * L),
                  (1.0f - Y3) * gain * c.z + Y3 * std::min(1.0f, t[2] * L)};
}

void MP_HighlightProtectWorker(TaskFuncParams task)
{
    const ProtectJob& job = MP_JobOf<ProtectJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row, 3, job.destination + row, 3,
                     [&](int, float3 c) { return protectedPixel(job, c); });
    }
}

}  // namespace

int MP_calcPixelHighlightProtect(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                                 MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int passes = (int)(std::clamp(params->p[0][0], 0.0f, 1.0f) * 9.0f + 1.0f);
    float h = sqrtf((float)(20 - passes) / 20.0f) * 0.45f * params->p[2][0] + 0.25f;
    if (h < 0.5f)
        h *= 0.25f;
    if (h >= 0.5f)
        h -= 0.375f;
    const float e = h * 10.0f;

    ProtectJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.midtones = params->p[1][0];
    job.lum[0] = params->lumr;
    job.lum[1] = params->lumg;
    job.lum[2] = params->lumb;
    job.exponent = e;
    job.factor = 1.0f / powf(logf(2.0f), e);
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunTablePass(MP_MT_CalcLogPowerLUT, &job, params, std::max(1, MP_UI_GetIdealThreadCount()));
    for (int n = 0; n < passes; ++n)
        MP_RunRounds(MP_HighlightProtectWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
    return MP_SUCCESS;
}
