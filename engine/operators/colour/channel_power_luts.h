#pragma once

// Per-channel power tables: entry i of the red, green and blue table is
// (i x unit)^e with the exponent of that channel (an exponent of 0 gives 1
// everywhere, 0 included). The tables are the first three shared float
// tables; the per-channel gamma, colour balance and colour temperature
// drivers store their own exponents in the job before they start the worker.

#include "engine/operators/frame/operator_job.h"
#include "engine/shared_tables.h"
#include "engine/task_runner.h"

struct MP_ChannelPowerJob : MP_OperatorJob {
    float channelExponent[3] = {1.0f, 1.0f, 1.0f};  // red, green, blue
};

inline float* const MP_RedPowerLUT = MP_SharedFloatTable1;
inline float* const MP_GreenPowerLUT = MP_SharedFloatTable2;
inline float* const MP_BluePowerLUT = MP_SharedFloatTable3;

// Entries [rowBegin, rowEnd) of the three tables, from the job's exponents.
void MP_MT_CalcChannelPowerLUTs(TaskFuncParams task);
