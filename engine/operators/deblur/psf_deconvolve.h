#pragma once

// The multiplicative deconvolution step of the blur-kernel family and how
// its tasks share the rows: every task of a wave takes the same rows and its
// own interleaved blocks of columns (1, 8 or 32 pixels wide, block i, i + T,
// ...). A pixel's result depends only on its own window, so the split never
// changes a value.

#include "engine/filters/geometry_sets.h"
#include "engine/operators/deblur/psf_family.h"
#include "engine/operators/frame/fast_path.h"

#include <algorithm>

// Gain of pixel (x, y) from the estimate plane (job.luminancePlane), the
// detail plane and the integer kernel. False when the window holds no tap
// (a kernel without taps): the pixel is then left as it is.
inline bool MP_PsfPixelGain(const MP_PsfJob& job, int x, int y, float* G)
{
    float B;
    int64_t Wt;
    if (MP_PsfInterior(*job.kernel, x, y, job.width, job.height))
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

// Gains of the 8 interior pixels x0 .. x0 + 7 of row y, the same as
// MP_PsfPixelGain gives each of them. The window sums are the exact integer
// sums, or the rows' sums added in float where the kernel asks for it.
// `vector`: the AVX2 form, where MP_OperatorVectorPath() says so.
void MP_PsfInteriorGains8(const MP_PsfJob& job, int x0, int y, bool vector, float G[8]);

// Runs write(x, y, G) over the pixels x0 .. x0 + width - 1 of row y whose
// window holds a tap; interior runs of 8 pixels take the 8-wide sums.
template <class Write>
inline void MP_PsfBlockGains(const MP_PsfJob& job, int x0, int width, int y, bool vector, Write&& write)
{
    const int end = std::min(x0 + width, job.width);
    for (int x8 = x0; x8 < end; x8 += 8) {
        float G[8];
        if (x8 + 7 < job.width && MP_PsfInterior(*job.kernel, x8, y, job.width, job.height) &&
            MP_PsfInterior(*job.kernel, x8 + 7, y, job.width, job.height)) {
            MP_PsfInteriorGains8(job, x8, y, vector, G);
            for (int p = 0; p < 8; ++p)
                write(x8 + p, y, G[p]);
            continue;
        }
        for (int x = x8; x < x8 + 8 && x < end; ++x)
            if (MP_PsfPixelGain(job, x, y, &G[0]))
                write(x, y, G[0]);
    }
}

// Runs write(x, y, G) over the task's rows and its blocks of BlockWidth
// columns (block taskIndex, stepping by taskCount) for every pixel whose
// window holds a tap.
template <int BlockWidth, class Write>
inline void MP_PsfForTaskGains(const TaskFuncParams& task, const MP_PsfJob& job, Write&& write)
{
    static_assert(BlockWidth % 8 == 0, "blocks are whole runs of 8");
    const int step = task.taskCount > 0 ? task.taskCount : 1;
    if (job.kernel->tapTotal <= 0)
        return;
    const bool vector = MP_OperatorVectorPath();
    for (int y = task.rowBegin; y < task.rowEnd; ++y)
        for (int64_t b = (int64_t)task.taskIndex * BlockWidth; b < job.width; b += (int64_t)step * BlockWidth)
            MP_PsfBlockGains(job, (int)b, BlockWidth, y, vector, write);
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
