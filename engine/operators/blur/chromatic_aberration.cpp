/*
 * Pulls pixels towards the grey of their own luminance by an amount taken from window sums of
 * colour distance. The driver turns the settings into a radius, a kernel scale and a power and
 * hands them, with the table filler and both workers, to the shared window smoothing. That code
 * calls back for each pixel with its sums, and both callbacks use the same pull, one on 16-bit
 * values and one on floats.
 */
#include "engine/operators/blur/chromatic_aberration.h"

#include "engine/filters/masked_worker.h"
#include "engine/float_to_int.h"
#include "engine/operators/blur/window_smoothing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/params.h"

#include <algorithm>

namespace {

// One single-precision constant, not a quotient of two floats.
constexpr float kSpreadScale = (float)(0.3333 / 65535.0);

// How far the pixel moves to grey, 0..1; NaN (an empty window) gives 0.
inline float pullToGrey(const MP_WindowSmoothJob& job, const MP_WindowSums& s)
{
    // Only a mean distance above the 0.02 threshold has an effect. A mean of 0.3 x 65535 scales to
    // about 0.1; less 0.02 and times a power of 10 the pull is 0.8.
    const float a = (s.term * kSpreadScale / s.weight - 0.02f) * job.power;
    return a > 0.0f ? (a < 1.0f ? a : 1.0f) : 0.0f;
}

void chromaticAberrationTables(TaskFuncParams task)
{
    MP_FillInverseDifference(task.rowBegin, task.rowEnd, 0.05f);
}

}  // namespace

int MP_ChromaticAberrationRadius(const MP_Params* params)
{
    const float t = params->p[0][0] * 30.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    // The lower bound of 1 also keeps the division by t * t in the driver valid. A setting of 0.5
    // with both factors at 1 gives 15.
    return std::clamp(MP_TruncToInt(t), 1, MP_KERNEL_TABLE_REACH);
}

void MP_ChromaticAberrationWorker(TaskFuncParams task)
{
    const MP_WindowSmoothJob& job = MP_JobOf<MP_WindowSmoothJob>(task);
    MP_WindowSmoothPlainRows<false, MP_TERM_COLOUR_DISTANCE>(
        job, task, [&](int, int, int L0, const uint16_t* c0, uint16_t* out, const MP_WindowSums& s) {
        // The same a for all three channels moves them together: 40000 against a luminance of
        // 20000 becomes 35000 at a = 0.25, and a = 1 leaves pure grey.
        const float a = pullToGrey(job, s);
        for (int k = 0; k < 3; ++k)
            out[k] = (uint16_t)MP_TruncToU16((float)c0[k] * (1.0f - a) + (float)L0 * a);
    });
}

void MP_ChromaticAberrationMaskedWorker(TaskFuncParams task)
{
    const MP_WindowSmoothJob& job = MP_JobOf<MP_WindowSmoothJob>(task);
    MP_WindowSmoothMaskedRows<false, MP_TERM_COLOUR_DISTANCE>(
        job, task, [&](int, int, int L0, float3 c, const MP_WindowSums& s) {
        const float a = pullToGrey(job, s);
        // The luminance arrives as a 16-bit value and is brought to the float scale of c before
        // mixing.
        const float l = MP_ChannelToFloat((uint16_t)L0);
        return float3{c.x * (1.0f - a) + l * a, c.y * (1.0f - a) + l * a,
                      c.z * (1.0f - a) + l * a};
    });
}

int MP_calcPixelChromaticAberration(int width, int height, unsigned short* source, unsigned short* destination,
                                    int, int, MP_Params* params)
{
    MP_WindowSmoothJob job;
    job.power = params->p[1][0] * 20.0f;
    const int t = MP_ChromaticAberrationRadius(params);
    MP_WindowSmoothSteps steps;
    steps.radius = t;
    steps.step = 1;
    // Brings squared distances to a scale where t * t corresponds to 65535; t = 15 gives about
    // 291.27.
    steps.kernelScale = 65535.0f / (float)(t * t);
    steps.blendRow = 2;
    steps.tables = chromaticAberrationTables;
    steps.tableBands = MP_TablePassBands();
    steps.plain = MP_ChromaticAberrationWorker;
    steps.masked = MP_ChromaticAberrationMaskedWorker;
    steps.planeInScratch = true;
    return MP_RunWindowSmoothing(width, height, source, destination, params, &job, steps);
}
