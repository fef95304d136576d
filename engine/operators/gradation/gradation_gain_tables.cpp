/*
 * Samples spline curves into float tables and divides by the input level, so that a worker can
 * scale a pixel with one multiplication. The jobs run on bands of indices that do not overlap.
 */
#include "engine/filters/spline_curve.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/operators/gradation/gradation_curves.h"
#include "engine/operators/gradation/gradation_gains.h"
#include "engine/params.h"

namespace {

void curveGains(const TaskFuncParams& task, float* table, int row)
{
    const float* p = task.params->p[row];
    // The row alternates x and y, while the call wants the six x first and then the six y.
    MP_splineToFloatLUT(task.rowBegin, task.rowEnd, table, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3], p[5],
                        p[7], p[9], p[11]);
    MP_CurveToGains(table, task.rowBegin, task.rowEnd);
}

}  // namespace

void MP_CurveToGains(float* table, int begin, int end)
{
    // Entry 0 is set apart to avoid 0 / 0. A curve value of 0.5 at i = 13107 (0.2) becomes the
    // gain 2.5.
    for (int i = begin; i < end; ++i)
        table[i] = i == 0 ? 0.0f : table[i] / ((float)i / 65535.0f);
}

void MP_MT_CalcGradationGainLUT(TaskFuncParams task)
{
    curveGains(task, MP_JobOf(task).table, 0);
}

void MP_MT_CalcColorGradationGainLUTs(TaskFuncParams task)
{
    float* tables = MP_JobOf(task).table;
    for (int row = 0; row < 3; ++row)
        curveGains(task, tables + row * MP_GRADATION_TABLE_SIZE, row);
}
