/*
 * Lets a pass write into the engine scratch buffer by swapping the job's destination pointer, then
 * hands the finished image to the real destination. The two entry points differ just in the pass
 * they wrap.
 */
#include "engine/operators/colour/colour_pixel_pass.h"

#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"

namespace {

template <class Pass>
int runIntoScratch(MP_OperatorJob* job, Pass pass)
{
    uint64_t bytes = 0;
    uint16_t* scratch = nullptr;
    if (MP_EffectImageBytes(job->width, job->height, &bytes))
        scratch = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    // The pointer is also null when the byte count cannot be worked out. The job's destination has
    // not been swapped yet, so the caller gets it back unchanged.
    if (!scratch)
        return MP_OUTOFMEMORY;
    uint16_t* const destination = job->destination;
    job->destination = scratch;
    pass();
    job->destination = destination;
    MP_StreamScratchToDestination(scratch, destination, bytes);
    return MP_SUCCESS;
}

}  // namespace

int MP_RunKeptColourPixelPass(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int cadence)
{
    return runIntoScratch(job, [&] { MP_RunColourPixelPass(worker, job, params, cadence); });
}

int MP_RunKeptColourRowPass(TaskFunc worker, MP_OperatorJob* job, MP_Params* params)
{
    return runIntoScratch(job, [&] { MP_RunRowPass(worker, job, params, job->height); });
}
