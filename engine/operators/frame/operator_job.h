#pragma once

// The job record of the operator drivers. A driver keeps one record for its
// call (on its own stack), fills it between passes and hands its address to
// every task through TaskFuncParams::job; workers read it, never write it.
// Because each call has its own record, a nested operator call or a geometry
// preparation cannot overwrite what a driver has filled. A family whose
// workers need more derives its record from this one and adds only that.

#include "engine/filters/masked_worker.h"
#include "engine/task_runner.h"

#include <cstdint>

struct MP_Params;

struct MP_OperatorJob {
    int width = 0;
    int height = 0;
    const uint16_t* source = nullptr;  // RGB, three values a pixel
    uint16_t* destination = nullptr;   // RGB, or the scratch when the pass reads neighbours
    int radius = 0;                    // a radius or count of the operator
    float tableScale = 0.0f;           // scale of the kernel weight table
    uint16_t* luminancePlane = nullptr;
    uint16_t* rgbPlane = nullptr;
    float* floatPlane = nullptr;
    float* table = nullptr;   // the 65,536-entry table a power-table worker fills
    float exponent = 0.0f;    // exponent of the power and log-power tables
    float factor = 1.0f;      // factor of the log-power table
    MP_MaskedTail tail{};     // layer method, opacity and geometry of the blend row
    bool masked = false;      // the main pass takes the masked worker
};

// The record of a task, as the derived type the driver filled.
template <class Job = MP_OperatorJob>
inline const Job& MP_JobOf(const TaskFuncParams& task)
{
    return *static_cast<const Job*>(static_cast<const MP_OperatorJob*>(task.job));
}

// Prepares the geometry row blendRow + 1 for the job's width x height, reads the layer method and opacity
// of blendRow (none for blendRow < 0) into job->tail and decides masked or
// plain: masked for a method above 0, an opacity below 1 or an active
// geometry set. MP_SUCCESS, or MP_OUTOFMEMORY when the geometry state cannot
// be had (the driver then returns -1 with nothing written).
int MP_PrepareOperatorTail(MP_OperatorJob* job, MP_Params* params, int blendRow);
