/*
 * Supplies the shared end of an effect driver: a checked buffer size, the main pass in rounds, and
 * the blend of a finished picture with the original. The final blend prepares the tail first, then
 * either runs the masked worker over the rows or copies the composite.
 */
#include "engine/operators/frame/effect_frame.h"

#include "engine/filters/masked_worker.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/resample/image_copy.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <cstdint>

bool MP_EffectImageBytes(int width, int height, uint64_t* bytes)
{
    const uint64_t pixels = MP_ImageBytes(width, height, 1);
    // Tested by division before multiplying, so the product by six cannot wrap; on false the
    // caller's value is left untouched.
    if (pixels > UINT64_MAX / 6)
        return false;
    *bytes = pixels * 6;
    return true;
}

void MP_RunEffectRounds(TaskFunc worker, MP_OperatorJob* job, MP_Params* params)
{
    MP_RunRounds(worker, job, params, job->height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_8TH_ROUND);
}

void MP_FinalBlendWorker(TaskFuncParams band)
{
    // The cast is unchecked, so the task's job must really be an MP_FinalBlendJob.
    const MP_FinalBlendJob& job = MP_JobOf<MP_FinalBlendJob>(band);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        const uint16_t* composite = job.composite + row;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row, 3, job.destination + row, 3,
                     [composite](int x, const float3&) { return MP_PixelToFloat(composite + (int64_t)x * 3); });
    }
}

int MP_RunFinalBlend(int width, int height, const uint16_t* original, const uint16_t* composite,
                     uint16_t* destination, MP_Params* params, int regionRow)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_FinalBlendJob job;
    job.width = width;
    job.height = height;
    job.source = original;
    job.destination = destination;
    job.composite = composite;
    // The preparation adds one again for the geometry row: regionRow 4 reads blend row 3 and
    // geometry row 4.
    if (MP_PrepareOperatorTail(&job, params, regionRow - 1) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;
    if (job.masked)
        MP_RunRounds(MP_FinalBlendWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
    else if (composite != destination)
        MP_MT_CopyImage(composite, destination, width, height);
    return MP_SUCCESS;
}
