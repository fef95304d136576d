#pragma once

#include "engine/task_runner.h"

// Table worker: entries [rowBegin, rowEnd) of job.table (a 65,536-entry float
// table of the driver's choice) become powf(i x k, job.exponent), k the float
// pixel unit.
void MP_MT_CalcPowerLUT(TaskFuncParams task);
