#include "engine/operators/shared/shared_workers.h"

#include "engine/filters/spline_curve.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/params.h"

#include <cmath>

void MP_LuminancePlaneWorker(TaskFuncParams task)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    const MP_Params* params = task.params;
    const int wr = MP_TruncToInt(params->lumr * 16384.0f);
    const int wg = MP_TruncToInt(params->lumg * 16384.0f);
    const int wb = MP_TruncToInt(params->lumb * 16384.0f);
    const int64_t width = job.width;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * width * 3;
        uint16_t* plane = job.luminancePlane + (int64_t)y * width;
        for (int64_t x = 0; x < width; ++x, s += 3) {
            const int v = (int)(((int64_t)wr * s[0] + (int64_t)wg * s[1] + (int64_t)wb * s[2]) >> 14);
            plane[x] = (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
        }
    }
}

namespace {

void splineRow(const TaskFuncParams& task, int row)
{
    const float* p = task.params->p[row];
    MP_splineToFloatLUT(task.rowBegin, task.rowEnd, MP_CurveLUT, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3],
                        p[5], p[7], p[9], p[11]);
}

}  // namespace

void MP_MT_CalcSplineLUTRow1(TaskFuncParams task)
{
    splineRow(task, 1);
}

void MP_MT_CalcSplineLUTRow2(TaskFuncParams task)
{
    splineRow(task, 2);
}

void MP_MT_CalcSplineLUTRow3B(TaskFuncParams task)
{
    splineRow(task, 3);
}

void MP_FillSmoothWeightTables(int begin, int end, float exponent)
{
    for (int i = begin; i < end; ++i) {
        const float x = (float)i * MP_FLOAT_PIXEL_UNIT;
        const float power = powf(x, exponent);
        const float reciprocal = 1.0f / (x + 0.05f);
        MP_DiffPowerLUT[65536 + i] = power;
        MP_DiffPowerLUT[65536 - i] = power;
        MP_DiffReciprocalLUT[65536 + i] = reciprocal;
        MP_DiffReciprocalLUT[65536 - i] = reciprocal;
    }
}

void MP_MT_CalcSmoothWeightLUTs(TaskFuncParams task)
{
    MP_MT_CalcSplineLUTRow2(task);
    MP_FillSmoothWeightTables(task.rowBegin, task.rowEnd, MP_JobOf(task).exponent);
}

void MP_MT_CalcLogPowerLUT(TaskFuncParams task)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_PowerLUT[i] = powf(logf((float)i * MP_FLOAT_PIXEL_UNIT + 1.0f), job.exponent) * job.factor;
}
