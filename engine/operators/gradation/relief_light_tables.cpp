/*
 * Fills the shared lookup tables of the relief operators: light gain by cosine, and window weight
 * by offset. They must be filled before the row workers start.
 */
#include "engine/operators/gradation/relief_light_tables.h"

#include "engine/operators/creative/relief_falloff.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_job.h"

#include <algorithm>
#include <cmath>

void MP_MT_CalcPowerGainLUT(TaskFuncParams task)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    // With exponent 2 this is 2, so a cosine of 1 gives 2 and a cosine of 0.5 gives 0.25 x 2 =
    // 0.5.
    const float gain = job.exponent * 0.5f + 1.0f;
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        job.table[i] = powf((float)i * MP_FLOAT_PIXEL_UNIT, job.exponent) * gain;
}

void MP_FillGaussFalloffTables(int radius, const MP_Params* params)
{
    radius = std::clamp(radius, 1, MP_FALLOFF_REACH);
    int reach = radius;
    for (int dy = -radius; dy <= radius; ++dy)
        reach = std::max(reach, MP_ReliefHalfWidth(params, dy));
    const float r2 = (float)radius * (float)radius;
    const float area = 3.14159265f * r2;
    for (int j = -reach; j <= reach; ++j) {
        // The centre offset has no direction, so its weight is 0 in both tables.
        const float a = j == 0 ? 0.0f : expf(-(float)(j * j) / r2) / area;
        MP_FalloffSignedAt[j] = j < 0 ? -a : a;
        MP_FalloffAbsoluteAt[j] = a;
    }
}
