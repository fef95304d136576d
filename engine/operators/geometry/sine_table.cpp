/*
 * Fills the shared sine table; each entry depends only on its own index, so bands can run in any
 * order, and both workers write the same table.
 */
#include "engine/operators/geometry/sine_table.h"

#include "engine/shared_tables.h"

#include <cmath>

void MP_MT_CalcSineTable(TaskFuncParams params)
{
    const float k = 1.0f / 65535.0f;
    for (int i = params.rowBegin; i < params.rowEnd; ++i)
        MP_SharedFloatTable1[i] = std::sin((float)i * k * 2.0f * 3.1415927f);
}

void MP_MT_CalcSineLUT(TaskFuncParams params)
{
    const float s = (float)(2.0 * 3.14159265358979323846 / 65535.0);
    for (int i = params.rowBegin; i < params.rowEnd; ++i)
        MP_SharedFloatTable1[i] = std::sin((float)i * s);
}
