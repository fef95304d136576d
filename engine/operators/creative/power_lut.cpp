/*
 * Fills the job's float table with a power curve, each entry computed alone so threads can split
 * the range.
 */
#include "engine/operators/creative/power_lut.h"

#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_job.h"

#include <cmath>

void MP_MT_CalcPowerLUT(TaskFuncParams task)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        job.table[i] = powf((float)i * MP_FLOAT_PIXEL_UNIT, job.exponent);
}
