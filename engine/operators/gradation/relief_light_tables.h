#pragma once

// Tables and plane of the relief-lighting operators, shared with the relief
// effects of the creative family (wax paint, plastic surface).

#include "engine/operators/creative/float_luminance_plane.h"
#include "engine/task_runner.h"

struct MP_Params;

// Table worker: entries [rowBegin, rowEnd) of job.table (65,536 floats) become
// (i x k)^p x (p x 0.5 + 1), p = job.exponent, k the float pixel unit: the
// light a relief surface receives at the cosine i / 65535.
void MP_MT_CalcPowerGainLUT(TaskFuncParams task);

// The float luminance plane of the relief-lighting operators is the one
// worker the creative family keeps; this name refers to it.
inline constexpr TaskFunc MP_FloatLuminancePlaneWorker = MP_MT_CalcFloatLuminancePlane;

// The Gaussian falloff of the light tuner and the reflector into the relief
// falloff tables: S[j] = sign(j) x exp(-j^2 / r^2) / (pi r^2), A[j] = |S[j]|,
// for radius r (1..500) over the offsets the window rows of lx reach (at
// least -r..r), so that no column reads an entry left by another operator.
void MP_FillGaussFalloffTables(int radius, const MP_Params* params);
