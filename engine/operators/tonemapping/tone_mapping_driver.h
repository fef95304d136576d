#pragma once

// The driver that every local tone-mapping member runs, with the member's
// policy (tone_mapping_frame.h) adding:
//
//   buffers          where the luminance plane and the output live
//   strength(p)      s from p[1][0]
//   kernelScale(r)   the scale c of the kernel weight table
//   fillTables(job, params)   the member's table jobs
//
// In this order: radius rule, geometry sets of row 7 and the layer row 6,
// buffers (MP_OUTOFMEMORY with nothing written when one is missing), the
// luminance plane, the kernel weights to the window's full reach, the
// member's tables, the cached tone power and edge-protection tables, then
// the main pass in rounds of 64 x T rows with progress after every round.

#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/tonemapping/tone_mapping.h"
#include "engine/operators/tonemapping/tone_mapping_frame.h"
#include "engine/operators/tonemapping/tone_mapping_tables.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

enum class MP_TMBuffers {
    PlaneInScratch,   // the plane in the scratch buffer, the destination written directly
    PlaneOnHeap,      // the plane on the heap, the destination written directly
    OutputInScratch,  // the plane on the heap, the output in the scratch, copied at the end
};

// Defaults of a member policy: the base sums, lum0 from the plane, the curve
// at L0, kernel weights from the table, the plane in the scratch buffer,
// s = p + 0.001, c = 1 / r^2, the shared table job over T ranges.
struct MP_TMMember {
    static constexpr int Sums = MP_TM_BASE_SUMS;
    static constexpr bool centreFromPixel = false;
    static constexpr bool fixedUnitWeights = false;
    static constexpr bool vectorUnit = false;  // the member has tone8, the eight-lane tone factor
    static constexpr bool vectorUnit16 = false;  // and tone16, the sixteen-lane one
    static constexpr bool curveFromFloat(MP_TMKind) { return false; }
    static constexpr MP_TMBuffers buffers = MP_TMBuffers::PlaneInScratch;
    static float strength(float p) { return p + 0.001f; }
    static float kernelScale(int r) { return 1.0f / (float)(r * r); }
    static void fillTables(MP_TMJob* job, MP_Params* params)
    {
        MP_RunTablePass(MP_MT_CalcTMLUT, job, params, MP_UI_GetIdealThreadCount());
    }
};

// The Gaussian kernel scale of meanlog, meanlin and meanexp: 65535 / (r x 2 x r).
inline float MP_TMGaussianScale(int r)
{
    return 65535.0f / (float)(r * 2 * r);
}

// kernelsize = trunc(p[0][0] x 500 x previewscalingfactor x
// unit_kernel_multiplier), cut to 500 so that no walk or weight fill leaves
// the 1,001 x 1,001 tables; ls = MP_calcLoopstep; r = kernelsize - kernelsize
// mod ls, at least 1.
inline void MP_TMRadius(MP_Params* params, int* radius, int* step)
{
    MP_LoopstepRadius(params->p[0][0], (float)MP_MAX_TM_KERNELSIZE, params, radius, step, MP_MAX_TM_KERNELSIZE);
}

// Settings that are not finite numbers make the run a no-op.
inline bool MP_TMSettingsFinite(const MP_Params* params)
{
    return MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0], params->previewscalingfactor,
                              params->unit_kernel_multiplier, params->tmedgeprotectexp, params->tmedgeprotectmul,
                              params->lumr, params->lumg, params->lumb});
}

// Fills the job's constants for strength s; the window for radius and step.
inline void MP_TMFillJob(MP_TMJob* job, int width, int height, const uint16_t* source, MP_Params* params, float s)
{
    job->width = width;
    job->height = height;
    job->source = source;
    job->strength = s;
    job->threshold = params->p[2][0] * 0.99f + 0.01f;
    job->detail = params->p[3][0];
    job->microdetail = params->p[4][0];
    job->edgeProtect = params->tmedgeprotectmul >= 0.001f;
    job->lumr = params->lumr;
    job->lumg = params->lumg;
    job->lumb = params->lumb;
}

// The luminance plane (unless the 3 x 3 worker takes it from the source) and
// the kernel weights of a run whose job has its source, plane and size.
inline void MP_TMPrepareNeighbourhood(MP_TMJob* job, MP_Params* params, int radius, int step, float (*scale)(int))
{
    if (!job->luminanceFromSource)
        MP_MT_CalcTMLuminance(job->width, job->height, job->source, job->luminancePlane, nullptr, params);
    MP_SetKernelWindow(&job->window, job->width, job->height, radius, step, params);
    MP_FillKernelWindowWeights(job, params, scale(job->window.radius));
}

// Radius, job fields and tail of member M; the tail's result, MP_SUCCESS to go on.
template <class M>
inline int MP_TMStartJob(MP_TMJob* job, int width, int height, const uint16_t* source, MP_Params* params,
                         int* radius, int* step)
{
    MP_TMRadius(params, radius, step);
    MP_TMFillJob(job, width, height, source, params, M::strength(params->p[1][0]));
    return MP_PrepareOperatorTail(job, params, 6);
}

template <class M>
int MP_RunTMMember(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_TMSettingsFinite(params))
        return MP_KeepInput(width, height, source, destination);
    int radius = 1, step = 1;
    MP_TMJob job;
    if (MP_TMStartJob<M>(&job, width, height, source, params, &radius, &step) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    // With the output in the scratch buffer the source stays as it is for
    // the whole pass, so the 3 x 3 worker's vector path computes the
    // luminance of the rows it reads and needs no plane.
    job.luminanceFromSource = M::buffers == MP_TMBuffers::OutputInScratch && radius == 1 && !job.masked &&
                              MP_OperatorVectorPath();
    const uint64_t planeBytes = job.luminanceFromSource ? 0 : MP_ImageBytes(width, height, 2);
    MP_OperatorPlane heapPlane(M::buffers == MP_TMBuffers::PlaneInScratch ? 0 : planeBytes);
    void* scratch = nullptr;
    if (M::buffers == MP_TMBuffers::PlaneInScratch) {
        scratch = MP_GetBuffer(planeBytes);
        job.luminancePlane = static_cast<uint16_t*>(scratch);
        job.destination = destination;
    } else {
        job.luminancePlane = heapPlane.as<uint16_t>();
        if (M::buffers == MP_TMBuffers::OutputInScratch)
            scratch = MP_GetBuffer(imageBytes);
        job.destination = M::buffers == MP_TMBuffers::OutputInScratch ? static_cast<uint16_t*>(scratch) : destination;
    }
    if ((!job.luminancePlane && !job.luminanceFromSource) || !job.destination)
        return MP_OUTOFMEMORY;

    MP_TMPrepareNeighbourhood(&job, params, radius, step, M::kernelScale);
    M::fillTables(&job, params);
    MP_TMSetCurveSpline(&job, params);
    MP_MT_CalcTonePowerLUT(params->p[2][0]);
    MP_MT_CalcPowerFalloffLUT(params->tmedgeprotectexp, params->tmedgeprotectmul);

    MP_RunRoundsFine(MP_TMWorkerOf<M>(job), &job, params, height, MP_PROGRESS_EVERY_WAVE);
    if (M::buffers == MP_TMBuffers::OutputInScratch)
        MP_StreamScratchToDestination(scratch, destination, imageBytes);
    return MP_SUCCESS;
}

// The driver of member M with the engine's driver signature.
#define MP_TM_DRIVER(Name, Member)                                                                          \
    int MP_calcPixel##Name(int width, int height, unsigned short* source, unsigned short* destination, int, \
                           int, MP_Params* params)                                                          \
    {                                                                                                       \
        return MP_RunTMMember<Member>(width, height, source, destination, params);                          \
    }
