/*
 * Strengthens or weakens local contours: each channel is raised or lowered by an amount that grows
 * with the distance between the pixel's luminance and its window mean. The entry point checks the
 * settings, gets a luminance plane and a work image, then runs the passes in order: luminance,
 * window and kernel, tables, rounds. The plain and masked workers read the shared job and the
 * finished tables and write the work image, which is copied to the destination at the end.
 */
#include "engine/operators/blur/local_contour.h"

#include "engine/filters/masked_worker.h"
#include "engine/float_to_int.h"
#include "engine/operators/blur/local_contrast_job.h"
#include "engine/operators/blur/window_smoothing.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace {

// The contour effect of channel c (0..1): k = 20 s |G - mean| / 65535.
inline float contourChannel(float c, float k)
{
    // The square makes bright channels move more than dark ones, and 0 stays 0. With k = 0.4, c =
    // 0.5 becomes 0.6 and c = 0.1 becomes 0.104.
    return std::clamp(c + k * c * c, 0.0f, 1.0f);
}

// The absolute difference gives pixels above and below their mean the same gain, so its sign comes
// from the strength alone. At strength 1.5 a difference of 0.01 gives k = 0.3.
inline float contourGain(const MP_LocalContrastJob& job, int G, float mean)
{
    return 20.0f * job.strength * std::fabs((float)G * MP_FLOAT_PIXEL_UNIT - mean * MP_FLOAT_PIXEL_UNIT);
}

inline void contourPixel(const MP_LocalContrastJob& job, int64_t i, float mean)
{
    const uint16_t* s = job.source + i * 3;
    uint16_t* d = job.destination + i * 3;
    const int G = job.window.luminance[i];
    const float k = contourGain(job, G, mean);
    // The curve at the pixel's luminance sets how much of the effect is mixed in: 0 keeps the
    // channel, 1 takes the full contour value.
    const float A = MP_CurveLUT[G];
    for (int ch = 0; ch < 3; ++ch) {
        const float c = MP_ChannelToFloat(s[ch]);
        d[ch] = (uint16_t)MP_TruncToU16((A * contourChannel(c, k) + (1.0f - A) * c) * 65535.0f);
    }
}

// Handles columns x0 up to but not including x1. Pass interior as true only where the window stays
// inside the row, because that form skips the edge tests; vector has no effect without it.
template <bool interior>
void contourPlainStretch(const MP_LocalContrastJob& job, int y, int x0, int x1, bool vector = false)
{
    const int64_t row = (int64_t)y * job.width;
    int x = x0;
    if (interior && vector) {
        for (; x + 8 <= x1; x += 8) {
            float means[8];
            MP_BilateralInteriorMeans8(job.window, x, y, means);
            for (int j = 0; j < 8; ++j)
                contourPixel(job, row + x + j, means[j]);
        }
    }
    // Finishes the fewer than eight columns left by the vector loop, or does the whole stretch
    // when that loop did not run.
    for (; x < x1; ++x)
        contourPixel(job, row + x, job.window.mean<interior>(x, y, job.window.luminance[row + x]));
}

}  // namespace

void MP_MT_CalcLocalContourLUTs(TaskFuncParams task)
{
    MP_MT_CalcSplineLUTRow2(task);
    MP_FillInverseDifference(task.rowBegin, task.rowEnd, 0.01f);
}

void MP_LocalContourWorker(TaskFuncParams task)
{
    const MP_LocalContrastJob& job = MP_JobOf<MP_LocalContrastJob>(task);
    // Columns whose window never leaves the row skip the edge tests.
    const int a = std::min(job.reach, job.width);
    // With width 100 and reach 10 the interior is columns 10 to 88. With width 15, a and b are
    // both 10, so the middle stretch is empty and the outer two still cover each column once.
    const int b = std::max(a, job.width - 1 - job.reach);
    const bool vector = MP_OperatorVectorPath();
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        contourPlainStretch<false>(job, y, 0, a);
        contourPlainStretch<true>(job, y, a, b, vector);
        contourPlainStretch<false>(job, y, b, job.width);
    }
}

void MP_LocalContourMaskedWorker(TaskFuncParams task)
{
    const MP_LocalContrastJob& job = MP_JobOf<MP_LocalContrastJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row * 3, 3, job.destination + row * 3, 3,
                     [&](int x, float3 c) {
                         const int G = job.window.luminance[row + x];
                         const float k = contourGain(job, G, job.window.mean(x, y, G));
                         const float A = MP_CurveLUT[G];
                         // The same mix as contourPixel, but left as floats for MP_MaskedRow
                         // instead of being converted to 16 bits here.
                         return float3{A * contourChannel(c.x, k) + (1.0f - A) * c.x,
                                       A * contourChannel(c.y, k) + (1.0f - A) * c.y,
                                       A * contourChannel(c.z, k) + (1.0f - A) * c.z};
                     });
    }
}

int MP_calcPixelLocalContour(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Checked before the radius and strength are derived, so a NaN or infinite slider never
    // reaches the kernel or the gain.
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0]}))
        return MP_KeepInput(width, height, source, destination);
    const MP_LocalContrastSize size = MP_LocalContrastSizeOf(params);
    auto* plane = static_cast<uint16_t*>(MP_GetBuffer(MP_ImageBytes(width, height, 2)));
    if (!plane)
        return MP_OUTOFMEMORY;
    MP_LocalContrastJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    // The rounds write a work image, so a cancel between them leaves the
    // destination as it was.
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    MP_OperatorPlane work(imageBytes);
    if (!work)
        return MP_OUTOFMEMORY;
    job.destination = work.as<uint16_t>();
    job.luminancePlane = plane;
    // A slider at 0.5 gives strength 0 and no change; 0 and 1 give -1.5 and 1.5, which darken and
    // brighten contours.
    job.strength = (params->p[1][0] - 0.5f) * 3.0f;
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // The luminance plane must be complete before the rounds, since a window reads rows beyond its
    // own band. The kernel and tables come before them for the same reason: the workers only read
    // them.
    MP_RunRowPass(MP_LuminancePlaneWorker, &job, params, height);
    MP_SetLocalContrastWindow(&job, size, params, plane);
    MP_FillLocalContrastKernel(&job, size, params, std::max(1, MP_UI_GetIdealThreadCount()));
    MP_RunTablePass(MP_MT_CalcLocalContourLUTs, &job, params, std::max(1, MP_UI_GetIdealThreadCount()));
    MP_RunRounds(job.masked ? MP_LocalContourMaskedWorker : MP_LocalContourWorker, &job, params, height,
                 MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_WAVE);
    MP_CopyScratchToDestination(work.as<uint16_t>(), destination, imageBytes);
    return MP_SUCCESS;
}
