/*
 * Prepares the job that the weight operators share and hands their workers out over table indices
 * or picture rows. Parameters become job fields first, then the window size is settled and the
 * working plane is fetched; the kernel weights can be filled only after that, since they depend on
 * kernelsize and lx. Tables are shared by all tasks, so a table pass waits for its bands before it
 * returns, and later passes can read complete tables.
 */
#include "engine/alignment/hdr_weight_frame.h"

#include "engine/compute/kernel_shape.h"
#include "engine/lookup_tables.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/pixel_math.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>

void MP_HDRReadParameters(MP_HDRWeightJob* job, MP_Params* params, int width, int height, const uint16_t* source,
                          uint16_t* destination, float bilateralSlope)
{
    job->width = width;
    job->height = height;
    job->source = source;
    job->destination = destination;
    // A setting of 0.5 gives weight 1 whatever the power is.
    job->weight = MP_PowFloat(params->p[2][0] * 2.0f, HDR_WEIGHT_POWER);
    job->daynight = params->p[3][0];
    job->globalev = params->p[5][0];
    // The added 0.001 keeps the exponent above 0 when the setting is 1; at 0 the default slope
    // gives 1.991.
    job->bilateralpower = (1.0f - params->p[1][0]) * bilateralSlope + 0.001f;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    for (int c = 0; c < 3; ++c) {
        // Full weight on one channel maps white to 65531 with the 16383 factors and to 65535 with
        // the 16384 ones, so the two sets are not interchangeable.
        job->lum16383[c] = MP_HDRLumFactor(lum[c], 16383);
        job->lum16384[c] = MP_HDRLumFactor(lum[c], 16384);
        job->lumFloat[c] = lum[c];
    }
    job->lx = params->lx;
}

void MP_HDRWindowSize(MP_HDRWeightJob* job, MP_Params* params)
{
    const float radius = params->p[0][0] * (float)MP_MAX_HDR_KERNELSIZE * params->previewscalingfactor *
                         params->unit_kernel_multiplier;
    // A radius beyond the kernel tables (or NaN) is held at their reach.
    const int k0 = radius > 0.0f ? (radius < (float)MP_MAX_KERNEL_HEIGHT ? (int)radius : MP_MAX_KERNEL_HEIGHT) : 0;
    int step = MP_calcLoopstep(params->loopstep, k0, params);
    // A step of 0 would divide by zero in the modulo below and stall the window loops.
    if (step < 1)
        step = 1;
    // Rounding down to a multiple of the step lets rows counted from -k meet 0 and k: k0 = 17 with
    // step 4 becomes 16.
    int k = k0 - k0 % step;
    job->step = step;
    job->kernelsize = k < 1 ? 1 : k;
}

void MP_HDRFillKernelWeights(const MP_HDRWeightJob* job)
{
    const int k = job->kernelsize;
    int m = k;
    for (int dy = -k; dy <= k; ++dy)
        m = std::max(m, MP_HDRHalfWidth(job->lx, dy));
    m = std::min(m, MP_KERNEL_TABLE_REACH);
    const float scale = (float)(k * k);
    for (int dy = -k; dy <= k; ++dy)
        for (int dx = -m; dx <= m; ++dx) {
            // Truncation gives index 0 to offsets closer than k. For k = 10, (6, 7) gives 85 /
            // 100, index 0, and (10, 10) gives index 2.
            const int index = (int)((float)(dx * dx + dy * dy) * (1.0 / scale));
            MP_KernelWeightCentre[dy * MP_KERNEL_TABLE_SIDE + dx] = MP_ExpFalloffLUT[std::min(65535, index)];
        }
}

void MP_HDRRunTablePass(TaskFunc worker, MP_HDRWeightJob* job, MP_Params* params, int size)
{
    const int bands = std::max(1, MP_UI_GetIdealThreadCount());
    TaskFuncParams task = MP_OperatorTask(job, params);
    task.taskCount = bands;
    int begin = 0;
    for (int t = 1; t <= bands; ++t) {
        // Each band starts where the previous one ended, so no index is skipped or filled twice:
        // 65536 over 6 bands ends at 10922, 21845, 32768 and so on.
        const int end = std::min(size, (int)((float)t * (float)size / (float)bands));
        task.rowBegin = begin;
        task.rowEnd = end;
        task.taskIndex = t - 1;
        runTask(worker, &task);
        begin = end;
    }
    waitForTasks();
}

void MP_HDRRunPlanePass(TaskFunc worker, MP_HDRWeightJob* job, MP_Params* params)
{
    MP_RunRowPass(worker, job, params, job->height);
}

void MP_HDRRunRowPass(TaskFunc worker, MP_HDRWeightJob* job, MP_Params* params)
{
    const float rowsPerRound = (float)(std::max(1, MP_UI_GetIdealThreadCount()) * 64);
    MP_RunMainPass(worker, job, params, job->height, MP_MainPassWaves(job->height, rowsPerRound), MP_OperatorBands(),
                   MP_PROGRESS_NEVER);
}

void MP_HDRFillInverseDifference(int begin, int end)
{
    for (int i = begin; i < end; ++i) {
        // The 0.001 bounds the reciprocal: 1000 for equal values, about 0.999 for the largest
        // difference.
        const float r = 1.0f / ((float)i * MP_HDR_INV65535 + 0.001f);
        MP_HDR_SIGNED(MP_DiffReciprocalLUT, i) = r;
        MP_HDR_SIGNED(MP_DiffReciprocalLUT, -i) = r;
    }
}

bool MP_HDRStartWindowed(MP_HDRWeightJob* job, MP_Params* params, int width, int height, const uint16_t* source,
                         uint16_t* destination, int planeBytesPerPixel, float bilateralSlope)
{
    MP_HDRReadParameters(job, params, width, height, source, destination, bilateralSlope);
    MP_HDRWindowSize(job, params);
    job->plane = MP_GetBuffer(MP_ImageBytes(width, height, planeBytesPerPixel));
    return job->plane != nullptr;
}

void MP_HDRLumPowerPlane(TaskFuncParams task)
{
    const MP_HDRWeightJob& job = MP_JobOf<MP_HDRWeightJob>(task);
    uint16_t* plane = static_cast<uint16_t*>(job.plane);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* px = job.source + (int64_t)y * job.width * 3;
        uint16_t* out = plane + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x, px += 3)
            out[x] = (uint16_t)MP_IntLUT[MP_HDRLumIndex(job.lum16384, px)];
    }
}
