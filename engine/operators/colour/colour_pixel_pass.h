#pragma once

// The row pass of the per-pixel colour operators: waves of thread count x
// jobs-per-thread bands (about 64 rows a thread a wave), engine progress
// after every `cadence`-th wave.

#include "engine/operators/frame/operator_passes.h"
#include "engine/settings.h"

inline void MP_RunColourPixelPass(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int cadence)
{
    const int waves = MP_MainPassWaves(job->height, (float)(MP_UI_GetIdealThreadCount() * 64));
    MP_RunMainPass(worker, job, params, job->height, waves, MP_OperatorBands(), cadence);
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
