/*
 * Strengthens each channel's difference from a windowed mean to counter a veil of stray light. The
 * entry point only fills in the job and a step list; the shared window smoothing runs the pass
 * with the table worker and the plain or masked row worker named there. Both row workers do the
 * same arithmetic, one in 16-bit units and one on 0..1 values, and both rely on the curve and push
 * tables being filled first.
 */
#include "engine/operators/blur/veiling_glare.h"

#include "engine/filters/masked_worker.h"
#include "engine/float_to_int.h"
#include "engine/operators/blur/window_smoothing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace {

// The float next above 0.01.
const float kGlareDifference = std::nextafter(0.01f, 1.0f);

// The push table at an absolute difference of `d` units.
inline float push(float d)
{
    // The difference is truncated to a table index and held within 0..65535, so a large difference
    // cannot read past the end.
    const int k = MP_TruncToInt(d);
    return MP_PowerLUT[k < 0 ? 0 : (k > 65535 ? 65535 : k)];
}

}  // namespace

void MP_MT_CalcVeilingGlareLUTs(TaskFuncParams task)
{
    MP_MT_CalcSplineLUTRow2(task);
    // Strength 0 gives exponent 1 and strength 1 gives 0.5, a square root, which enlarges small
    // differences the most: 0.01 becomes 0.1.
    const float exponent = 1.0f - 0.5f * MP_JobOf<MP_WindowSmoothJob>(task).strength;
    for (int k = task.rowBegin; k < task.rowEnd; ++k)
        MP_PowerLUT[k] = powf((float)k / 65535.0f, exponent);
    MP_FillInverseDifference(task.rowBegin, task.rowEnd, kGlareDifference);
}

void MP_VeilingGlareWorker(TaskFuncParams task)
{
    const MP_WindowSmoothJob& job = MP_JobOf<MP_WindowSmoothJob>(task);
    const float s = job.strength;
    MP_WindowSmoothPlainRows<true, MP_TERM_NONE>(
        job, task, [&](int, int, int L0, const uint16_t* c0, uint16_t* out, const MP_WindowSums& sums) {
        // Written as a negated test so that a NaN weight also keeps the pixel, as does a window
        // without weight, which has no mean to divide out.
        if (!(sums.weight > 0.0f)) {
            MP_KeepPixel(c0, out);
            return;
        }
        const float v = MP_CurveLUT[L0];
        for (int k = 0; k < 3; ++k) {
            const float c = (float)c0[k];
            const float m = sums.c[k] / sums.weight;
            // The push points away from the mean. At strength 1, c = 30000 and m = 20000 differ by
            // 10000, the table gives about 0.39, and e becomes about 55600. If c equals m, entry 0
            // is 0 and the channel stays.
            const float e = m > c ? c - 65535.0f * push(m - c) : c + 65535.0f * push(c - m);
            const float g = std::clamp((1.0f - s) * c + s * e, 0.0f, 65535.0f);
            out[k] = (uint16_t)MP_TruncToU16(v * g + (1.0f - v) * c);
        }
    });
}

void MP_VeilingGlareMaskedWorker(TaskFuncParams task)
{
    const MP_WindowSmoothJob& job = MP_JobOf<MP_WindowSmoothJob>(task);
    const float s = job.strength;
    MP_WindowSmoothMaskedRows<true, MP_TERM_NONE>(
        job, task, [&](int, int, int L0, float3 c, const MP_WindowSums& sums) {
        if (!(sums.weight > 0.0f))
            return c;
        const float v = MP_CurveLUT[L0];
        const float in[3] = {c.x, c.y, c.z};
        float r[3];
        for (int k = 0; k < 3; ++k) {
            // The sums are in 16-bit units, so the mean is scaled down to match the 0..1 pixel;
            // push() still wants its difference in 16-bit units, hence the factor 65535 below.
            const float m = sums.c[k] / sums.weight * MP_FLOAT_PIXEL_UNIT;
            const float ck = in[k];
            const float e = m > ck ? ck - push((m - ck) * 65535.0f) : ck + push((ck - m) * 65535.0f);
            const float g = std::clamp((1.0f - s) * ck + s * e, 0.0f, 1.0f);
            r[k] = v * g + (1.0f - v) * ck;
        }
        return float3{r[0], r[1], r[2]};
    });
}

int MP_calcPixelVeilingGlare(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    MP_WindowSmoothJob job;
    job.strength = params->p[1][0];
    MP_WindowSmoothSteps steps;
    MP_LoopstepRadius(params->p[0][0], 500.0f, params, &steps.radius, &steps.step);
    steps.blendRow = 3;
    steps.tables = MP_MT_CalcVeilingGlareLUTs;
    steps.tableBands = std::max(1, MP_UI_GetIdealThreadCount());
    steps.plain = MP_VeilingGlareWorker;
    steps.masked = MP_VeilingGlareMaskedWorker;
    return MP_RunWindowSmoothing(width, height, source, destination, params, &job, steps);
}
