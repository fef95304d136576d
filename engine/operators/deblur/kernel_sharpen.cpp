/*
 * Sharpens an image in levels, each multiplying a pixel's three channels by one common gain. For
 * each level the driver rebuilds the luminance and detail planes, has a kernel estimated for that
 * level's radius and then runs one of the two workers over interleaved columns. All steps share
 * one job, which carries the buffers, planes and settings between them. A blend for masked jobs
 * follows once the last level is done.
 */
#include "engine/operators/deblur/kernel_sharpen.h"

#include "engine/filters/mask_plane_toolkit.h"
#include "engine/float_to_int.h"
#include "engine/operators/deblur/psf_deconvolve.h"
#include "engine/operators/deblur/psf_driver_start.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <climits>

namespace {

inline void applyGain(const MP_PsfJob& job, int x, int y, float G)
{
    const int64_t i = ((int64_t)y * job.width + x) * 3;
    for (int c = 0; c < 3; ++c)
        job.destination[i + c] = (uint16_t)MP_TruncToU16((float)job.source[i + c] * G);
}

}  // namespace

void MP_PSFDeconvolveWorker(TaskFuncParams task)
{
    const MP_PsfJob& job = MP_JobOf<MP_PsfJob>(task);
    MP_PsfForTaskGains<8>(task, job, [&](int x, int y, float G) { applyGain(job, x, y, G); });
}

void MP_PSFDeconvolveMaskedWorker(TaskFuncParams task)
{
    const MP_PsfJob& job = MP_JobOf<MP_PsfJob>(task);
    // The geometry test comes first, so a pixel left out costs no window sum and its destination
    // is not touched.
    MP_PsfForTaskPixels<1>(task, job.width, [&](int x, int y) {
        float G;
        if (!MP_PsfGeometrySkips(job, task.params, x, y) && MP_PsfPixelGain(job, x, y, &G))
            applyGain(job, x, y, G);
    });
}

int MP_calcPixelKernelSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    const int threads = std::max(1, MP_UI_GetIdealThreadCount());
    MP_PsfDriverStart start;
    const int result = MP_StartPsfDriver(width, height, source, destination, params, {threads, false}, &start);
    if (result != MP_SUCCESS || !start.ran)
        return result;
    const MP_PsfSettings& settings = start.settings;
    MP_PsfJob& job = start.job;
    const float L = (float)std::max(1, settings.levels.distinct);
    const TaskFunc worker = job.tail.geometryNeeded ? MP_PSFDeconvolveMaskedWorker : MP_PSFDeconvolveWorker;
    // 4000 rows and 8 threads give 4000 / 512 = 7.8, cut to 7, hence 14 waves; small images get
    // one.
    const int waves = std::max(1, 2 * (int)((float)height / (float)(threads * 64)));
    int previous = INT_MIN;
    int level = 0;
    bool firstDetail = true;
    for (float X : settings.levels.values) {
        // Neighbouring values with the same whole part count as one level: after 5.7, a 5.2 is
        // skipped.
        const int r = MP_TruncToInt(X);
        if (r == previous)
            continue;
        previous = r;
        // Counted before the radius test, so progress also moves past levels that are too small to
        // run.
        ++level;
        job.radius = MP_PsfLevelRadius(X, width, height);
        if (job.radius < 1)
            continue;
        TaskFuncParams task = MP_OperatorTask(&job, params);
        // Rebuilt on each level, since in place the level before has changed the source.
        MP_RunBands(MP_LuminancePlaneWorker, &task, height, threads);
        MP_MT_CalcDetailPlane(0.5f, 0.0f, 1.0f, firstDetail ? 1 : 0, threads, width, height, job.luminancePlane,
                              job.detailPlane, params);
        firstDetail = false;
        const int kept = MP_PsfEstimateKernel(&job, params, settings.exponent, settings.keptShare);
        // In place, a level whose estimate returns 1 or less leaves the pixels alone. With two
        // buffers it still runs, as this step fills the destination.
        if (kept > 1 || destination != source)
            MP_RunPsfDeconvolution(worker, &job, params, waves, MP_OperatorBands(), (float)(level - 1) / L,
                                   1.0f / L);
    }

    if (job.masked)
        MP_RunMainPass(MP_PSFBlendWorker, &job, params, height, MP_MainPassWaves(height, (float)(threads * 64)),
                       MP_OperatorBands(), MP_PROGRESS_NEVER);
    return MP_PsfFinish(job);
}
