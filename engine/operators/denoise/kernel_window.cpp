/*
 * Turns slider settings into a bounded sampling window and prepares the weights for it. Radius and
 * step come first, then the row half-widths and their reach, and the weight table last because its
 * size depends on both radius and reach. The shared start for weighted operators runs these steps
 * in that order, after it has the buffers and the luminance plane.
 */
#include "engine/operators/denoise/kernel_window.h"

#include "engine/compute/kernel_shape.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/settings.h"

#include <algorithm>
#include <iterator>
#include <limits>

bool MP_KernelWindowSettingsFinite(const MP_Params* params)
{
    return MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0], params->previewscalingfactor,
                              params->unit_kernel_multiplier});
}

void MP_LoopstepRadius(float slider, float maxRadius, MP_Params* params, int* radius, int* step)
{
    // The largest int as limit makes the cut in the full version a no-op.
    MP_LoopstepRadius(slider, maxRadius, params, radius, step, std::numeric_limits<int>::max());
}

void MP_LoopstepRadius(float slider, float maxRadius, MP_Params* params, int* radius, int* step,
                       int maxKernelsize)
{
    int r0 = MP_TruncToInt(slider * maxRadius * params->previewscalingfactor * params->unit_kernel_multiplier);
    if (r0 < 0)
        r0 = 0;
    if (r0 > maxKernelsize)
        r0 = maxKernelsize;
    // The step is chosen from the radius after the cut. A radius of 25 with a step of 4 becomes
    // 24; one smaller than the step rounds to 0 and is then raised to 1.
    const int s = std::max(1, MP_calcLoopstep(params->loopstep, r0, params));
    const int r = r0 - r0 % s;
    *step = s;
    *radius = r < 1 ? 1 : r;
}

void MP_SetKernelWindow(MP_KernelWindow* window, int width, int height, int radius, int step,
                        const MP_Params* params)
{
    const int s = step < 1 ? 1 : step;
    int r = radius < 1 ? 1 : radius;
    // With a reach of 500 and a step of 7 the radius becomes 497. The outer bound of 1 covers a
    // step larger than the whole reach.
    if (r > MP_KERNEL_TABLE_REACH)
        r = std::max(1, MP_KERNEL_TABLE_REACH - MP_KERNEL_TABLE_REACH % s);
    window->width = width;
    window->height = height;
    window->radius = r;
    window->step = s;
    window->panorama = MP_UI_GetPanoramaMode();
    std::fill(std::begin(window->halfWidth), std::end(window->halfWidth), (short)0);
    int reach = 0;
    // The reach covers all rows, also those the step skips, so it may be larger than the sampled
    // rows need but not smaller.
    for (int ky = -r; ky <= r; ++ky) {
        const int h = std::clamp((int)params->lx[MP_KERNEL_TABLE_REACH + ky], 0, MP_KERNEL_TABLE_REACH);
        window->halfWidth[MP_KERNEL_TABLE_REACH + ky] = (short)h;
        reach = std::max(reach, h);
    }
    window->reach = reach;
}

void MP_FillKernelWindowWeights(MP_KernelWindowJob* job, MP_Params* params)
{
    const int r = job->window.radius;
    MP_FillKernelWindowWeights(job, params, 65535.0f / (float)(r * 2 * r));
}

void MP_FillKernelWindowWeights(MP_KernelWindowJob* job, MP_Params* params, float scale)
{
    const int r = job->window.radius;
    const int reach = std::max(r, job->window.reach);
    // The table pass works from the job's radius, which is lent the reach here and restored
    // afterwards. With a radius of 10 and half-widths up to 30, a table filled only to 10 would
    // leave the outer samples without weights of this kernel.
    job->radius = reach;
    job->tableScale = scale;
    MP_RunKernelTablePass(MP_KernelWeightTableWorker, job, params, reach, MP_TablePassBands());
    job->radius = r;
}

uint16_t* MP_StartWeightedWindow(MP_KernelWindowJob* job, const MP_OperatorPlane& plane, int width, int height,
                                 const uint16_t* source, int destinationBytesPerPixel, MP_Params* params,
                                 int radius, int step, TaskFunc tableWorker)
{
    uint16_t* scratch = (uint16_t*)MP_GetBuffer(MP_ImageBytes(width, height, destinationBytesPerPixel));
    if (!scratch || !plane)
        return nullptr;
    job->width = width;
    job->height = height;
    job->source = source;
    job->destination = scratch;
    job->luminancePlane = plane.as<uint16_t>();
    if (MP_PrepareOperatorTail(job, params, 3) != MP_SUCCESS)
        return nullptr;
    // The plane worker takes its input and output from the job, so the pointers above must be set
    // before this pass.
    MP_RunRowPass(MP_LuminancePlaneWorker, job, params, height);
    MP_SetKernelWindow(&job->window, width, height, radius, step, params);
    MP_FillKernelWindowWeights(job, params);
    MP_RunTablePass(tableWorker, job, params, MP_TablePassBands());
    return scratch;
}
