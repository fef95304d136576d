#pragma once

// The multiplicative deconvolution step of the blur-kernel family and how
// its tasks share the rows: every task of a wave takes the same rows and its
// own interleaved blocks of columns (1, 8 or 32 pixels wide, block i, i + T,
// ...). A pixel's result depends only on its own window, so the split never
// changes a value.

#include "engine/filters/geometry_sets.h"
#include "engine/operators/deblur/psf_family.h"

// Gain of pixel (x, y) from the estimate plane (job.luminancePlane), the
// detail plane and the integer kernel. False when the window holds no tap
// (a kernel without taps): the pixel is then left as it is.
inline bool MP_PsfPixelGain(const MP_PsfJob& job, int x, int y, float* G)
{
    float B;
    int64_t Wt;
    if (MP_PsfInterior(x, y, job.width, job.height))
        MP_PsfWindowSums<true>(*job.kernel, job.luminancePlane, job.width, job.height, x, y, &B, &Wt);
    else
        MP_PsfWindowSums<false>(*job.kernel, job.luminancePlane, job.width, job.height, x, y, &B, &Wt);
    if (Wt <= 0)
        return false;
    const int64_t p = (int64_t)y * job.width + x;
    const float e = MP_psfNoiseWeightTable[job.detailPlane[p]];
    *G = MP_PsfGain(B, Wt, (float)job.luminancePlane[p], e, job.strength, job.artefactWeight);
    return true;
}

// Runs pixel(x, y) over the task's rows and its share of the columns: blocks
// of BlockWidth pixels starting with block taskIndex, stepping by taskCount.
template <int BlockWidth, class Pixel>
inline void MP_PsfForTaskPixels(const TaskFuncParams& task, int width, Pixel&& pixel)
{
    const int step = task.taskCount > 0 ? task.taskCount : 1;
    for (int y = task.rowBegin; y < task.rowEnd; ++y)
        for (int64_t x0 = (int64_t)task.taskIndex * BlockWidth; x0 < width; x0 += (int64_t)step * BlockWidth) {
            const int x1 = x0 + BlockWidth < width ? (int)x0 + BlockWidth : width;
            for (int x = (int)x0; x < x1; ++x)
                pixel(x, y);
        }
}

// True when the geometry sets leave pixel (x, y) out of the step.
inline bool MP_PsfGeometrySkips(const MP_PsfJob& job, const MP_Params* params, int x, int y)
{
    return job.tail.geometryNeeded &&
           MP_calcGeometryMethodOpacity(x, y, job.width, job.height, job.tail.geometryRow, params) < 0.001f;
}

// The deconvolution of one level: `waves` waves over all rows, each with
// `tasks` tasks on the same rows (task index and count set). After each
// wave: progress base + span x end / height.
void MP_RunPsfDeconvolution(TaskFunc worker, MP_PsfJob* job, MP_Params* params, int waves, int tasks,
                            float progressBase, float progressSpan);
