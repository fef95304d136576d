#pragma once

// Tables and plane of the relief-lighting operators, shared with the relief
// effects of the creative family (wax paint, plastic surface).

#include "engine/operators/creative/float_luminance_plane.h"
#include "engine/operators/creative/relief_slope.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/params.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"
#include "engine/task_runner.h"

#include <algorithm>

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

// The power gain table of exponent into the job's table, for the relief jobs
// of both families.
template <class Job>
inline void MP_RunPowerGainTable(Job* job, MP_Params* params, float exponent)
{
    job->table = MP_SharedFloatTable1;
    job->exponent = exponent;
    MP_RunTablePass(MP_MT_CalcPowerGainLUT, job, params, std::max(1, MP_UI_GetIdealThreadCount()));
}

// The relief window over plane for radius, the reach of its widest row and the
// luminance weights, for the relief jobs of both families.
template <class Job>
inline void MP_SetReliefWindow(Job* job, float* plane, int radius, MP_Params* params)
{
    job->window.plane = plane;
    job->window.width = job->width;
    job->window.height = job->height;
    job->window.radius = radius;
    job->window.panorama = MP_UI_GetPanoramaMode();
    job->window.params = params;
    for (int dy = -radius; dy <= radius; ++dy)
        job->reach = std::max(job->reach, MP_ReliefHalfWidth(params, dy));
    job->lumr = params->lumr;
    job->lumg = params->lumg;
    job->lumb = params->lumb;
}
