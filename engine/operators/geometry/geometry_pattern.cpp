/*
 * Runs one geometry operator from a job its driver has filled: the workers read the source and
 * write the engine's scratch image, which is then copied over the destination. Each failure
 * returns before that copy, leaving the destination unwritten.
 */
#include "engine/operators/geometry/geometry_pattern.h"

#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/resample/image_copy.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

int MP_RunGeometryPattern(int width, int height, const unsigned short* source, unsigned short* destination,
                          MP_Params* params, const MP_GeometryRun& run)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    uint16_t* scratch = (uint16_t*)MP_GetBuffer(bytes);
    if (!scratch)
        return MP_OUTOFMEMORY;
    // Drivers such as Horizon keep the job on their own stack, so no task may still use it once
    // this function returns.
    MP_OperatorJob* job = run.job;
    job->width = width;
    job->height = height;
    job->source = source;
    job->destination = scratch;
    // The tail has to be prepared before the rounds, where job->masked picks the worker.
    if (MP_PrepareOperatorTail(job, params, run.blendRow) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (run.tableWorker)
        MP_RunTablePass(run.tableWorker, job, params, run.tableTasks);
    MP_RunRounds(job->masked ? run.maskedWorker : run.plainWorker, job, params, height, MP_ROUND_ROWS_PER_THREAD,
                 run.progressCadence);
    // A cancelled run left rows unwritten: the destination keeps its input.
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;
    if (run.parallelCopy)
        MP_MT_CopyImage(scratch, destination, width, height);
    else
        MP_CopyScratchToDestination(scratch, destination, bytes);
    return MP_SUCCESS;
}
