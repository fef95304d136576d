#include "engine/operators/frame/effect_tables.h"

#include "engine/filters/spline_curve.h"
#include "engine/params.h"
#include "engine/shared_tables.h"

void MP_MT_CalcSplineLUTRow3A(TaskFuncParams task)
{
    const float* p = task.params->p[3];
    MP_splineToFloatLUT(task.rowBegin, task.rowEnd, MP_SharedFloatTable1, p[0], p[2], p[4], p[6], p[8], p[10], p[1],
                        p[3], p[5], p[7], p[9], p[11]);
}

void MP_MT_CalcSplineLUTRow2A(TaskFuncParams task)
{
    const float* p = task.params->p[2];
    MP_splineToFloatLUT(task.rowBegin, task.rowEnd, MP_SharedFloatTable1, p[0], p[2], p[4], p[6], p[8], p[10], p[1],
                        p[3], p[5], p[7], p[9], p[11]);
}
