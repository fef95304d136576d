#pragma once

// Table workers of the effect drivers that fill a shared float table from a
// parameter row. They run as a table pass over 0..65535 before the rows start.

#include "engine/task_runner.h"

// Entries [rowBegin, rowEnd) of the first shared float table: the clamped
// spline through the six points of parameter row 3 (y at the odd elements 1
// to 11, inner x at elements 2, 4, 6 and 8, outer points at -0.01 and 1.01),
// at x = i / 65535.
void MP_MT_CalcSplineLUTRow3A(TaskFuncParams task);

// The same from parameter row 2.
void MP_MT_CalcSplineLUTRow2A(TaskFuncParams task);

// Entries [rowBegin, rowEnd) of the second shared float table: the clamped
// spline through the six points of parameter row 5, at x = i / 65535.
void MP_MT_CalcCurveLUTRow5(TaskFuncParams task);

// The same from parameter row 7.
void MP_MT_CalcCurveLUTRow7(TaskFuncParams task);
