/*
 * Smooths a picture by mixing each pixel with the weighted mean of its window, either by one
 * strength that follows luminance or by a separate amount for each channel. The two entry points
 * at the end fill a job and a set of steps (radius, table builder, plain and masked worker) and
 * hand both to MP_RunWindowSmoothing. The workers get the job back through their task and supply
 * just the final mix, as a lambda that receives the window's sums. Plain mixes write 16-bit
 * pixels, while masked ones return floats.
 */
#include "engine/operators/blur/image_smooth.h"

#include "engine/filters/masked_worker.h"
#include "engine/float_to_int.h"
#include "engine/operators/blur/window_smoothing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/settings.h"

#include <algorithm>

namespace {

void channelSmoothTables(TaskFuncParams task)
{
    // No curve is built here, since neither channel mix reads MP_CurveLUT.
    MP_FillInverseDifference(task.rowBegin, task.rowEnd, 0.05f);
}

}  // namespace

void MP_ImageSmoothWorker(TaskFuncParams task)
{
    const MP_WindowSmoothJob& job = MP_JobOf<MP_WindowSmoothJob>(task);
    MP_WindowSmoothPlainRows<true, MP_TERM_DIFFERENCE_POWER>(
        job, task, [&](int, int, int L0, const uint16_t* c0, uint16_t* out, const MP_WindowSums& s) {
        // Written as a negated test so that a NaN weight keeps the pixel too, as a zero one does;
        // the divisions below rely on it.
        if (!(s.weight > 0.0f)) {
            MP_KeepPixel(c0, out);
            return;
        }
        const float t = s.term / s.weight;
        const float v = MP_CurveLUT[L0];
        // keep and take add up to 1, so flat areas hold their level. With v = 0.8 and t = 0.25,
        // keep is 0.4 and take 0.6; t = 1 or v = 0 leaves the pixel as it was.
        const float keep = 1.0f - v + v * t;
        const float take = v * (1.0f - t);
        for (int k = 0; k < 3; ++k)
            out[k] = (uint16_t)MP_TruncToU16((float)c0[k] * keep + take * (s.c[k] / s.weight));
    });
}

void MP_ImageSmoothMaskedWorker(TaskFuncParams task)
{
    const MP_WindowSmoothJob& job = MP_JobOf<MP_WindowSmoothJob>(task);
    MP_WindowSmoothMaskedRows<true, MP_TERM_DIFFERENCE_POWER>(
        job, task, [&](int, int, int L0, float3 c, const MP_WindowSums& s) {
        if (!(s.weight > 0.0f))
            return c;
        const float t = s.term / s.weight;
        const float v = MP_CurveLUT[L0];
        const float keep = 1.0f - v + v * t;
        const float take = v * (1.0f - t);
        // The window sums are in 16-bit units but c runs from 0 to 1, so each mean is scaled by u
        // before the mix.
        const float u = MP_FLOAT_PIXEL_UNIT;
        return float3{c.x * keep + take * (s.c[0] / s.weight * u),
                      c.y * keep + take * (s.c[1] / s.weight * u),
                      c.z * keep + take * (s.c[2] / s.weight * u)};
    });
}

void MP_ChannelSmoothWorker(TaskFuncParams task)
{
    const MP_WindowSmoothJob& job = MP_JobOf<MP_WindowSmoothJob>(task);
    MP_WindowSmoothPlainRows<true, MP_TERM_NONE>(
        job, task, [&](int, int, int, const uint16_t* c0, uint16_t* out, const MP_WindowSums& s) {
        if (!(s.weight > 0.0f)) {
            MP_KeepPixel(c0, out);
            return;
        }
        for (int k = 0; k < 3; ++k) {
            const float a = job.amounts[k];
            // An amount above 1 goes past the mean: a pixel of 1000 with mean 3000 gives 2500 at
            // 0.75 and 4000 at 1.5.
            out[k] = (uint16_t)MP_TruncToU16((float)c0[k] * (1.0f - a) + (s.c[k] / s.weight) * a);
        }
    });
}

void MP_ChannelSmoothMaskedWorker(TaskFuncParams task)
{
    const MP_WindowSmoothJob& job = MP_JobOf<MP_WindowSmoothJob>(task);
    const float* a = job.amounts;
    MP_WindowSmoothMaskedRows<true, MP_TERM_NONE>(
        job, task, [&](int, int, int, float3 c, const MP_WindowSums& s) {
        if (!(s.weight > 0.0f))
            return c;
        const float u = MP_FLOAT_PIXEL_UNIT;
        return float3{c.x * (1.0f - a[0]) + s.c[0] / s.weight * u * a[0],
                      c.y * (1.0f - a[1]) + s.c[1] / s.weight * u * a[1],
                      c.z * (1.0f - a[2]) + s.c[2] / s.weight * u * a[2]};
    });
}

int MP_calcPixelImageSmooth(int width, int height, unsigned short* source, unsigned short* destination, int,
                            int, MP_Params* params)
{
    MP_WindowSmoothJob job;
    // Maps a slider of 0..1 to 0.002..2, so the exponent stays above zero at the slider's low end.
    job.exponent = (params->p[1][0] * 0.999f + 0.001f) * 2.0f;
    MP_WindowSmoothSteps steps;
    MP_LoopstepRadius(params->p[0][0], 500.0f, params, &steps.radius, &steps.step);
    steps.blendRow = 3;
    steps.tables = MP_MT_CalcSmoothWeightLUTs;
    steps.tableBands = std::max(1, MP_UI_GetIdealThreadCount());
    steps.plain = MP_ImageSmoothWorker;
    steps.masked = MP_ImageSmoothMaskedWorker;
    return MP_RunWindowSmoothing(width, height, source, destination, params, &job, steps);
}

int MP_calcPixelChannelSmooth(int width, int height, unsigned short* source, unsigned short* destination, int,
                              int, MP_Params* params)
{
    MP_WindowSmoothJob job;
    job.amounts[0] = params->p[1][0];
    job.amounts[1] = params->p[2][0];
    job.amounts[2] = params->p[3][0];
    MP_WindowSmoothSteps steps;
    MP_LoopstepRadius(params->p[0][0], 500.0f, params, &steps.radius, &steps.step);
    // The three amounts take rows 1 to 3, which puts the blend row one further down than in image
    // smoothing.
    steps.blendRow = 4;
    steps.tables = channelSmoothTables;
    steps.tableBands = std::max(1, MP_UI_GetIdealThreadCount());
    steps.plain = MP_ChannelSmoothWorker;
    steps.masked = MP_ChannelSmoothMaskedWorker;
    return MP_RunWindowSmoothing(width, height, source, destination, params, &job, steps);
}
