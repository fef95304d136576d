#pragma once

#include "engine/task_runner.h"

// Row worker: rows [rowBegin, rowEnd) of job.floatPlane from job.source,
// ((wr R + wg G + wb B) >> 14) x k with the block's 14-bit weights
// (as the integer luminance plane) and k the float pixel unit.
void MP_MT_CalcFloatLuminancePlane(TaskFuncParams task);
