/*
 * Draws a pixel's colour towards its window's mean where the luminance around it is flat, then
 * rescales the result to the pixel's own luminance. MP_calcPixelColorClouds only fills a job and a
 * set of steps, which MP_RunWindowSmoothing carries out. The tables have to be filled before a row
 * worker starts, since smoothedColour and both workers look their weights up there. The plain
 * worker calculates in 16-bit units, the masked one in 0..1. A pixel whose window is empty keeps
 * its colour.
 */
#include "engine/operators/blur/color_clouds.h"

#include "engine/filters/masked_worker.h"
#include "engine/float_to_int.h"
#include "engine/operators/blur/window_smoothing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"

#include <algorithm>
#include <cmath>

namespace {

// The smoothed colour Y of a pixel in 16-bit units: its own colour where the
// window's luminance is rough, the window's mean colour where it is flat.
// False for an empty window.
inline bool smoothedColour(const MP_WindowSums& s, const uint16_t* C, float Y[3])
{
    if (!(s.weight > 0.0f))
        return false;
    // A mean term of 2048 or more saturates the index, so P is 1 and the pixel's own colour stays.
    // A mean of 512 gives index 16384; at strength 1 P is then 0.25^4, about 0.004, and nearly all
    // colour comes from the window.
    const int k = std::min(65535, MP_TruncToInt(s.term / s.weight * 32.0f));
    const float P = MP_PowerLUT[k];
    for (int c = 0; c < 3; ++c)
        Y[c] = P * (float)C[c] + (1.0f - P) * (s.c[c] / s.weight);
    return true;
}

}  // namespace

void MP_MT_CalcColorCloudsLUTs(TaskFuncParams task)
{
    MP_MT_CalcSplineLUTRow2(task);
    MP_FillInverseDifference(task.rowBegin, task.rowEnd, 0.01f);
    const float exponent = 1.95f * MP_JobOf<MP_WindowSmoothJob>(task).strength + 0.05f;
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float v = powf((float)i / 65535.0f, exponent);
        MP_PowerLUT[i] = v * v;
    }
}

void MP_ColorCloudsWorker(TaskFuncParams task)
{
    const MP_WindowSmoothJob& job = MP_JobOf<MP_WindowSmoothJob>(task);
    const MP_Params* p = task.params;
    MP_WindowSmoothPlainRows<true, MP_TERM_LUMINANCE_DISTANCE>(
        job, task, [&](int, int, int L0, const uint16_t* C, uint16_t* out, const MP_WindowSums& s) {
        float Y[3];
        if (!smoothedColour(s, C, Y)) {
            MP_KeepPixel(C, out);
            return;
        }
        const float a = MP_CurveLUT[L0];
        // The curve weight a is already folded into f, so the sum below must not weight Y again.
        // The 0.001 keeps the division finite when the smoothed colour is black.
        const float f = a * (float)L0 / (Y[0] * p->lumr + Y[1] * p->lumg + Y[2] * p->lumb + 0.001f);
        for (int c = 0; c < 3; ++c)
            out[c] = (uint16_t)MP_TruncToU16((1.0f - a) * (float)C[c] + f * Y[c]);
    });
}

void MP_ColorCloudsMaskedWorker(TaskFuncParams task)
{
    const MP_WindowSmoothJob& job = MP_JobOf<MP_WindowSmoothJob>(task);
    const MP_Params* p = task.params;
    MP_WindowSmoothMaskedRows<true, MP_TERM_LUMINANCE_DISTANCE>(
        job, task, [&](int x, int y, int L0, float3 c, const MP_WindowSums& s) {
        const uint16_t* C = job.source + ((int64_t)y * job.width + x) * 3;
        float Y[3];
        if (!smoothedColour(s, C, Y))
            return c;
        const float u = MP_FLOAT_PIXEL_UNIT;
        const float y0 = Y[0] * u, y1 = Y[1] * u, y2 = Y[2] * u;
        const float l = MP_ChannelToFloat((uint16_t)L0);
        // Here f leaves out a, because each rescaled channel is capped at 1 before it is mixed;
        // the plain worker mixes first and limits the sum.
        const float f = l / (y0 * p->lumr + y1 * p->lumg + y2 * p->lumb + 0.001f);
        const float a = MP_CurveLUT[L0];
        return float3{a * std::min(1.0f, f * y0) + (1.0f - a) * c.x,
                      a * std::min(1.0f, f * y1) + (1.0f - a) * c.y,
                      a * std::min(1.0f, f * y2) + (1.0f - a) * c.z};
    });
}

int MP_calcPixelColorClouds(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    MP_WindowSmoothJob job;
    // Has to be set before the run: the table worker takes its exponent from the job.
    job.strength = params->p[1][0];
    MP_WindowSmoothSteps steps;
    MP_LoopstepRadius(params->p[0][0], 500.0f, params, &steps.radius, &steps.step);
    steps.blendRow = 3;
    steps.tables = MP_MT_CalcColorCloudsLUTs;
    steps.tableBands = MP_TablePassBands();
    steps.plain = MP_ColorCloudsWorker;
    steps.masked = MP_ColorCloudsMaskedWorker;
    return MP_RunWindowSmoothing(width, height, source, destination, params, &job, steps);
}
