#pragma once

// The row pass of the per-pixel colour operators: waves of thread count x
// jobs-per-thread bands (about 64 rows a thread a wave), engine progress
// after every `cadence`-th wave.

#include "engine/operators/frame/round_cadences.h"

inline void MP_RunColourPixelPass(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int cadence)
{
    MP_RunRounds(worker, job, params, job->height, MP_ROUND_ROWS_PER_THREAD, cadence);
}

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
