#pragma once

// Inline bodies of relief_frame.h.

#include "engine/filters/masked_worker.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/operators/frame/float_convention.h"

inline float3 MP_ReliefStep(const MP_ReliefJob& job, int x, int y, float t)
{
    const float e = (2.0f * t - 1.0f) * job.depth;
    const float3 sample = MP_getPixelBilinear((float)x - e, (float)y + e, job.width, job.height, job.source);
    const float k = 1.0f - job.strength + t * job.shade * job.strength;
    return {sample.x * k, sample.y * k, sample.z * k};
}

template <class Effect>
void MP_ReliefDirectRows(const TaskFuncParams& task, Effect&& effect)
{
    const MP_ReliefJob& job = MP_JobOf<MP_ReliefJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x)
            MP_StoreFloatPixel(out + 3 * x, effect(x, y));
    }
}

template <class Effect>
void MP_ReliefBlendedRows(const TaskFuncParams& task, Effect&& effect)
{
    const MP_ReliefJob& job = MP_JobOf<MP_ReliefJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row, 3, job.destination + row, 3,
                     [&](int x, float3) { return effect(x, y); });
    }
}
