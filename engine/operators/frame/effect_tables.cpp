/*
 * Fills the two shared float tables from spline parameter rows, each worker writing just its
 * task's range of entries. Rows 2 and 3 share the first table and rows 5 and 7 the second, so of
 * each pair only the row run last remains.
 */
#include "engine/operators/frame/effect_tables.h"

#include "engine/filters/spline_curve.h"
#include "engine/params.h"
#include "engine/shared_tables.h"

namespace {

// The spline of parameter row `row` into a shared float table.
void splineRowToTable(TaskFuncParams task, int row, float* table)
{
    const float* p = task.params->p[row];
    // The even elements (x) are passed first, then the odd ones (y), so p[2] and p[3] make the
    // second point.
    MP_splineToFloatLUT(task.rowBegin, task.rowEnd, table, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3], p[5],
                        p[7], p[9], p[11]);
}

void splineRowToTable1(TaskFuncParams task, int row)
{
    splineRowToTable(task, row, MP_SharedFloatTable1);
}

}  // namespace

void MP_MT_CalcSplineLUTRow3A(TaskFuncParams task) { splineRowToTable1(task, 3); }

void MP_MT_CalcSplineLUTRow2A(TaskFuncParams task) { splineRowToTable1(task, 2); }

void MP_MT_CalcCurveLUTRow5(TaskFuncParams task) { splineRowToTable(task, 5, MP_SharedFloatTable2); }

void MP_MT_CalcCurveLUTRow7(TaskFuncParams task) { splineRowToTable(task, 7, MP_SharedFloatTable2); }
