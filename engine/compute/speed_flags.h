#pragma once

// Per-operator speed flags: 1 makes the operator CPU-only where its catalogue
// entry says so (MP_CPU_BY_FLAG). All 0 at program start; the speed test and
// "kernel.ini" set them between operator runs. Index order is the file's key order.

#define MP_SPEED_FLAG_COUNT 14

// Full operator name of flag `index` ("MP_calcPixel<Op>"; the file key is
// "forceCPU_" + that name), or null for an index out of range.
const char* MP_SpeedFlagOperatorName(int index);

int MP_GetSpeedFlag(int index);             // 0 for an index out of range
void MP_SetSpeedFlag(int index, int value);  // ignores an index out of range
