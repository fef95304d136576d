#pragma once

// The row pass of the per-pixel colour operators: waves of thread count x
// jobs-per-thread bands (about 64 rows a thread a wave), engine progress
// after every `cadence`-th wave.

#include "engine/operators/frame/round_cadences.h"

inline void MP_RunColourPixelPass(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int cadence)
{
    MP_RunRounds(worker, job, params, job->height, MP_ROUND_ROWS_PER_THREAD, cadence);
}

// The same pass into the engine scratch image, copied over the job's
// destination only when the run was not cancelled: bands already done never
// reach a destination whose run was cancelled. The job's destination is put
// back before the return. MP_SUCCESS, or MP_OUTOFMEMORY (nothing written)
// when the scratch cannot be had.
int MP_RunKeptColourPixelPass(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int cadence);
// The single-wave row pass (MP_RunRowPass) on the same terms.
int MP_RunKeptColourRowPass(TaskFunc worker, MP_OperatorJob* job, MP_Params* params);

// A job over the whole picture, source to destination.
template <class Job>
inline Job MP_ColourJobFor(int width, int height, const uint16_t* source, uint16_t* destination)
{
    Job job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    return job;
}
