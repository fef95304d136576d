#include "engine/operators/gradation/relief_light_tables.h"

#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_job.h"

#include <cmath>

void MP_MT_CalcPowerGainLUT(TaskFuncParams task)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    const float gain = job.exponent * 0.5f + 1.0f;
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        job.table[i] = powf((float)i * MP_FLOAT_PIXEL_UNIT, job.exponent) * gain;
}
