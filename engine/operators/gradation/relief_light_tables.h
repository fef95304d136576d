#pragma once

// Shared jobs of the relief-lighting operators, used by the relief effects
// too. Least form: the table worker and the plane worker name only; the
// relief-lighting operators themselves are not built yet.

#include "engine/operators/creative/float_luminance_plane.h"
#include "engine/task_runner.h"

// Table worker: entries [rowBegin, rowEnd) of job.table (65,536 floats) become
// (i x k)^p x (p x 0.5 + 1), p = job.exponent, k the float pixel unit: the
// light a relief surface receives at the cosine i / 65535.
void MP_MT_CalcPowerGainLUT(TaskFuncParams task);

// The float luminance plane of the relief-lighting operators is the one
// worker the creative family keeps; this name refers to it.
inline constexpr TaskFunc MP_FloatLuminancePlaneWorker = MP_MT_CalcFloatLuminancePlane;
