/*
 * Mixes each source pixel with an edge-preserving mean of its surroundings, the share of the
 * source falling with distance from a focus centre. MP_calcPixelFocus fills the luminance plane
 * first, then sets up the window and the tables, and then runs focusWorker, which mixes row by row
 * through FocusRow. Results collect in the scratch buffer and reach the destination at the end, so
 * the windows read unchanged source pixels even when both images share one buffer.
 */
#include "engine/operators/blur/focus.h"

#include "engine/operators/blur/local_contrast_job.h"
#include "engine/operators/colour/colour_pixel_pass.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace {

struct FocusBlurJob : MP_LocalContrastJob {
    float cx = 0.5f, cy = 0.5f;
    float h = 2.0f;       // height of the point above the centre
    float xs = 1.0f, ys = 1.0f;  // width / m, height / m
};

struct FocusRow {
    static constexpr int kReach = 0;  // the window reads the job's planes, not the row
    const FocusBlurJob& job;
    int y;
    float v2;  // v squared

    // Weight of the source: 1 at the centre, falling like cos^4.
    float sharpness(int x) const
    {
        // u and v are measured in units of the shorter image side, which keeps the falloff round
        // at any aspect ratio. With h = 2, the corner of a square image with a centred focus has d
        // = 0.25 + 0.25 + 4 = 4.5 and keeps 16 / 20.25 = 0.79 of the source; with h = 0.01 it
        // keeps almost nothing.
        const float u = ((float)x / (float)job.width - job.cx) * job.xs;
        const float h2 = job.h * job.h;
        const float d = u * u + v2 + h2;
        return (h2 * h2) / (d * d);
    }

    float3 mean(int x) const
    {
        const int G = job.window.luminance[(int64_t)y * job.width + x];
        // Columns whose whole window lies inside the row take the variant with the true argument:
        // for width 100 and reach 10, columns 10 to 88.
        if (x >= job.reach && x + job.reach < job.width - 1)
            return job.window.colourMean<true>(x, y, G, job.source);
        return job.window.colourMean(x, y, G, job.source);
    }

    float3 operator()(int x, float3 c) const
    {
        const float a = sharpness(x);
        const float3 m = mean(x);
        // The mean is in 16-bit units, so it is scaled down to match c before mixing.
        const float k = 1.0f / 65535.0f;
        return float3{a * c.x + (1.0f - a) * m.x * k, a * c.y + (1.0f - a) * m.y * k,
                      a * c.z + (1.0f - a) * m.z * k};
    }

    void plain(int x, const uint16_t* s, uint16_t* d) const
    {
        const float a = sharpness(x);
        const float3 m = mean(x);
        // The weights a and 1 - a lie in 0..1 and add up to 1, so the mix stays between the sample
        // and the mean and the cast needs no clamp.
        d[0] = (uint16_t)(int)((float)s[0] * a + (1.0f - a) * m.x);
        d[1] = (uint16_t)(int)((float)s[1] * a + (1.0f - a) * m.y);
        d[2] = (uint16_t)(int)((float)s[2] * a + (1.0f - a) * m.z);
    }
};

struct FocusRows {
    const FocusBlurJob& job;
    FocusRow at(int y) const
    {
        const float v = ((float)y / (float)job.height - job.cy) * job.ys;
        return FocusRow{job, y, v * v};
    }
};

void focusWorker(TaskFuncParams task)
{
    MP_RunRows(task, FocusRows{MP_JobOf<FocusBlurJob>(task)});
}

}  // namespace

void MP_MT_CalcFocusRangeLUT(TaskFuncParams task)
{
    // The offset keeps the weight finite at zero difference: equal luminance gives 1 / 0.25 = 4,
    // the full difference 1 / 1.25 = 0.8.
    MP_FillInverseDifference(task.rowBegin, task.rowEnd, 0.25f);
}

int MP_calcPixelFocus(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0], params->p[2][1],
                            params->previewscalingfactor, params->unit_kernel_multiplier}))
        return MP_KeepInput(width, height, source, destination);
    // Radius and half-widths stay within the kernel tables' reach of 500.
    const MP_LocalContrastSize size = MP_LocalContrastSizeOf(params);

    MP_OperatorPlane luminance(MP_ImageBytes(width, height, 2));
    uint64_t bytes = 0;
    uint16_t* result = nullptr;
    // The workers write three channels a pixel, whatever the caller's pixel size.
    if (luminance && MP_EffectImageBytes(width, height, &bytes))
        result = (uint16_t*)MP_GetBuffer(bytes);
    if (!result)
        return MP_OUTOFMEMORY;

    FocusBlurJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = result;
    job.luminancePlane = luminance.as<uint16_t>();
    const float F = powf(1.0f - params->p[1][0], 0.33f) * 1.99f;
    // A setting of 1 gives F = 0 and h = 2, a setting of 0 gives F = 1.99 and h = 0.01. h must
    // stay above zero, or sharpness would divide zero by zero at the centre.
    job.h = 2.0f - std::fabs(F);
    const float m = std::min((float)width, (float)height);
    job.xs = (float)width / m;
    job.ys = (float)height / m;
    job.cx = params->p[2][0];
    job.cy = params->p[2][1];
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunRowPass(MP_LuminancePlaneWorker, &job, params, height);
    MP_SetLocalContrastWindow(&job, size, params, job.luminancePlane);
    job.window.wrap = false;
    MP_FillLocalContrastKernel(&job, size, params, threads);
    MP_RunTablePass(MP_MT_CalcFocusRangeLUT, &job, params, threads);
    MP_RunColourPixelPass(focusWorker, &job, params, MP_PROGRESS_EVERY_WAVE);
    MP_CopyScratchToDestination(result, destination, bytes);
    return MP_SUCCESS;
}
