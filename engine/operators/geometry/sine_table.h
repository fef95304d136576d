#pragma once

// The shared sine table: entry i of the first shared float table holds
// sin(i x (1/65535) x 2 x pi) in single precision. An angle a turns into an
// index by (int)(a x 10430.378) & 0xFFFF; the entry 16,384 further on is the
// cosine.

#include "engine/task_runner.h"

#define MP_SINE_TABLE_SIZE 65536
#define MP_SINE_TABLE_QUARTER 16384
#define MP_SINE_INDEX_PER_RADIAN 10430.378f

// Task worker: fills entries rowBegin .. rowEnd - 1 of the table.
void MP_MT_CalcSineTable(TaskFuncParams params);
