/*
 * Carries a window operator from allocation to the final copy. The job is filled first, then
 * parallel passes build the tables and the luminance plane, and the rounds read all of these while
 * writing to scratch memory. The window has to be set before the kernel weights are filled, and
 * both before the rounds. Each failing return comes before the first pass.
 */
#include "engine/operators/blur/window_smoothing.h"

#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"

int MP_RunWindowSmoothing(int width, int height, const uint16_t* source, uint16_t* destination, MP_Params* params,
                          MP_WindowSmoothJob* job, const MP_WindowSmoothSteps& steps)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // The workers write three channels a pixel, so that is what the scratch holds and the copy moves.
    const uint64_t bytes = MP_ImageBytes(width, height, 6);
    const uint64_t planeBytes = MP_ImageBytes(width, height, 2);
    // With planeInScratch this object is asked for no bytes, so the test below applies only to the
    // separate plane.
    MP_OperatorPlane plane(steps.planeInScratch ? 0 : planeBytes);
    if (!steps.planeInScratch && !plane)
        return MP_OUTOFMEMORY;
    auto* block = static_cast<uint16_t*>(MP_GetBuffer(steps.planeInScratch ? planeBytes + bytes : bytes));
    if (!block)
        return MP_OUTOFMEMORY;
    // planeBytes counts bytes but block steps in 16-bit values, hence the half: a 100 x 10 plane
    // takes 2,000 bytes and the result starts at block + 1000.
    uint16_t* scratch = steps.planeInScratch ? block + planeBytes / 2 : block;
    job->width = width;
    job->height = height;
    job->source = source;
    job->destination = scratch;
    job->luminancePlane = steps.planeInScratch ? block : plane.as<uint16_t>();
    if (MP_PrepareOperatorTail(job, params, steps.blendRow) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_SetKernelWindow(&job->window, width, height, steps.radius, steps.step, params);
    if (steps.kernelScale > 0.0f)
        MP_FillKernelWindowWeights(job, params, steps.kernelScale);
    else
        MP_FillKernelWindowWeights(job, params);
    MP_RunTablePass(steps.tables, job, params, steps.tableBands);
    MP_RunRowPass(MP_LuminancePlaneWorker, job, params, height);

    MP_RunRounds(job->masked ? steps.masked : steps.plain, job, params, height, MP_ROUND_ROWS_PER_THREAD,
                 MP_PROGRESS_EVERY_WAVE);
    MP_CopyScratchToDestination(scratch, destination, bytes);
    return MP_SUCCESS;
}
