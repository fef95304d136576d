#pragma once

// The shared sine table: entry i of the first shared float table holds the
// sine of i x 2 pi / 65535 in single precision. An angle a turns into an
// index by truncating a x 10430.378 toward zero and keeping the low 16 bits
// of that integer (MP_SineIndex); the entry 16,384 further on is the cosine.
// Two workers fill it, each as a table pass over 0..65535, and they differ
// only in how they form the argument (their results may differ in the last
// bit): the geometry and style drivers use MP_MT_CalcSineTable, the creative
// drivers and the rotation MP_MT_CalcSineLUT.

#include "engine/task_runner.h"

#include <cmath>
#include <cstdint>

#define MP_SINE_TABLE_SIZE 65536
#define MP_SINE_TABLE_QUARTER 16384
#define MP_SINE_INDEX_PER_RADIAN 10430.378f

// Task worker: fills entries rowBegin .. rowEnd - 1 with
// sin(((float)i x k) x 2 x 3.1415927), k the float nearest 1/65535.
void MP_MT_CalcSineTable(TaskFuncParams params);

// Task worker: fills entries rowBegin .. rowEnd - 1 with sin((float)i x s),
// s the float nearest 2 pi / 65535.
void MP_MT_CalcSineLUT(TaskFuncParams params);

// Table index of an angle in radians. Negative and large angles wrap through
// the low bits of the truncated integer; an angle that is not finite has no
// integer and reads entry 0.
inline int MP_SineIndex(float angle)
{
    const float v = angle * MP_SINE_INDEX_PER_RADIAN;
    if (!(std::fabs(v) < 9.2e18f))
        return 0;
    return (int)((uint64_t)(int64_t)v & 0xFFFF);
}
