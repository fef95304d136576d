#pragma once

// Row workers of the gradation curves. The job's table holds the gains (one
// table, or R, G and B one after the other); `weights` is the detail
// prefilter image or null for the fixed weights lumr, lumg, lumb.

#include "engine/operators/frame/operator_job.h"
#include "engine/task_runner.h"

#include <cstdint>

struct MP_GradationJob : MP_OperatorJob {
    const uint16_t* weights = nullptr;  // three weights a pixel, 32767 = 1
};

// How the plain worker indexes and stores.
enum class MP_GradationPlain {
    RawSums,         // index from the weighted 16-bit values, min(65535, g x X)
    FloatLuminance,  // index from the weighted floats, min(1, g x x) x 65535
    Channels,        // float index, one table per channel, min(65535, g_c x X_c)
};

// The worker of the job: masked when job.masked, plain otherwise.
TaskFunc MP_GradationWorker(const MP_GradationJob& job, MP_GradationPlain plain);
