#pragma once

// What the soft operators share: their job record, the plane of signed 16-bit
// values (32767 = 1), the overlay gain against the blurred plane, the curve
// weight and the plane blur. Each member compares a pixel with a strongly
// smoothed plane of its surroundings and scales its channels by the gain.

#include "engine/filters/masked_worker.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

struct SoftJob : MP_OperatorJob {
    float strength = 0.0f;            // signed strength of the member
    bool invert = false;              // the plane job writes 32767 minus the value
    float lum[3] = {0.0f, 0.0f, 0.0f};
    int weight[3] = {0, 0, 0};        // lum x 16384, truncated
    const uint16_t* prefilter = nullptr;  // per-pixel weights at 32767 = 1, or none
    float mix = 0.0f;                 // luminance contrast's mix, the astro mix
    const float* power = nullptr;     // luminance contrast's power table
    float levels[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // border light: first/last column, first/last row
};

// Rows [rowBegin, rowEnd) of job.luminancePlane from job.source: the weighted
// luminance at 32767 = 1 (prefilter weights when job.prefilter is set), or
// 32767 minus it when job.invert is set.
void MP_SoftLuminancePlaneWorker(TaskFuncParams task);

// Blurs the plane in place by `radius` over `passes` passes, wrapping round
// in panorama mode when `wrapInPanorama`; with a temporary plane the blur
// works in it. The blur's result: 0, or MP_OUTOFMEMORY with the plane as it
// was.
int MP_SoftBlurPlane(uint16_t* plane, int width, int height, int radius, int passes, bool wrapInPanorama,
                     uint16_t* temporary = nullptr);

// The masked workers' loop of the family: effect(i, colour) through the job's
// masked sequence, i the pixel's index in the picture.
template <class Effect>
inline void MP_SoftMaskedRows(const SoftJob& job, const TaskFuncParams& task, Effect&& effect)
{
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row * 3, 3, job.destination + row * 3, 3,
                     [&](int x, float3 c) { return effect(row + x, c); });
    }
}

// 2 x int(side x fraction x 0.5), in float: the family's blur radius.
inline int MP_SoftRadius(int width, int height, float fraction)
{
    return 2 * (int)((float)std::max(width, height) * fraction * 0.5f);
}

// Overlay of the pixel's luminance L on the plane value P (both 0..1).
inline float MP_SoftOverlay(float L, float P)
{
    return L < 0.5f ? 2.0f * L * P : 1.0f - 2.0f * (1.0f - L) * (1.0f - P);
}

// Contrast gain: 1 at s = 0, never below 0.
inline float MP_SoftContrastGain(float s, float L, float P)
{
    const float a = std::fabs(s);
    return std::max(0.0f, (1.0f - a) + a * MP_SoftOverlay(L, P) / (L + 0.001f));
}

// The curve weight of the luminance, from MP_CurveLUT.
inline float MP_SoftCurveWeight(float L)
{
    return MP_CurveLUT[(int)(L * 65535.0f) & 0xFFFF];
}
