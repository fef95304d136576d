#pragma once

// The polar mapping Horizon and Rotate share: the destination pixel at angle
// theta about the centre reads the source at theta + angle + r2 x twist and
// the scaled radius r2 (Horizon turns without twist).

#include "engine/operators/frame/operator_job.h"
#include "engine/task_runner.h"

struct MP_PolarJob : MP_OperatorJob {
    float angle = 0.0f;   // a
    float twist = 0.0f;   // t, radians per pixel of scaled radius
    float radius = 0.0f;  // (1 / z) x 0.9995
    float cx = 0.0f, cy = 0.0f;
};

// Plain and masked rows of a band of an MP_PolarJob, sine table in shared
// float table 1.
void MP_PolarWorker(TaskFuncParams band);
void MP_PolarMaskedWorker(TaskFuncParams band);
