#pragma once

// The task runner: launchers cut their rows into bands and run one task per
// band on Qt's global thread pool, then wait for their task group.

#include <cstdint>

struct MP_Params;

// Handed by value to every worker task.
struct TaskFuncParams {
    int32_t colBegin;   // first column of the band (launchers that split columns; else 0)
    int32_t colEnd;     // column after the last
    int32_t rowBegin;   // first row of the band (or first index of a table range)
    int32_t rowEnd;     // row after the last
    int32_t taskIndex;  // number of this task in its launch, from 0
    int32_t taskCount;  // number of tasks of the launch
    MP_Params* params;  // the operator's parameter block, or null
    void* job;          // the launcher's job descriptor
    // The thread of the launch that runs the band, from 0 (the launching
    // thread) to fewer than min(bands, thread count): no two bands that run
    // at the same time share it, so storage a band uses only while it runs
    // is kept per slot.
    int32_t threadSlot = 0;
};

typedef void (*TaskFunc)(TaskFuncParams);

#define MP_TASK_GROUPS 64

// Starts the worker with a copy of *params unless the cancel flag is set.
// Returns whether the task was started. The group's tasks run by the time
// its wait returns (they are handed to the threads at the wait, together).
bool runTask(TaskFunc worker, const TaskFuncParams* params);
bool runTaskInGroup(TaskFunc worker, const TaskFuncParams* params, int group);

// Runs every task of the group on the calling thread and up to thread count
// - 1 pool threads, returns when all have finished and empties the group.
// The exception of the earliest failed task (in submission order) is rethrown
// here, after the rest of the group has finished and the group has been
// emptied, so a failure never poisons later launches.
void waitForTasks();
void waitForTasksInGroup(int group);

// The number of thread slots a launch can use: every band's threadSlot is
// below it, whatever the band count.
int MP_TaskSlots();

// Runs the bands of group 0 like waitForTasks, for a launch cut into rounds
// that need no pause between them (the bands of later rounds read nothing
// the earlier ones write): the threads go on into the next round as they
// come free instead of waiting for the round's last band and being woken
// again. roundEnds[k] is the number of bands submitted by the end of round
// k (ascending; the last is the group's band count). Once every band of
// round k has finished, the calling thread runs roundDone(k, context), in
// round order. A band not yet begun when the cancel flag is set is skipped,
// as runTask skips it.
void waitForRounds(const int* roundEnds, int rounds, void (*roundDone)(int round, void* context), void* context);

// Band count rules for small images (P = width x height, T = thread count).
int MP_BandCountRuleA(int threads, int64_t pixels);
int MP_BandCountRuleB(int threads, int64_t pixels);

// Band end i of n over `rows` (i = 1..n), in single precision as every launcher computes it.
inline int MP_BandEnd(int i, int rows, int bands)
{
    int end = (int)((float)i * (float)rows / (float)bands);
    return end < rows ? end : rows;
}

// The common launch: cuts rows [first, end) into `bands` bands by the band
// rule (empty ones skipped), runs `worker` on each with `*templ` as the
// template (task index i - 1, task count `bands`), waits for group 0.
// Returns the number of bands cut.
int MP_RunBandsRange(TaskFunc worker, const TaskFuncParams* templ, int first, int end, int bands);
inline int MP_RunBands(TaskFunc worker, const TaskFuncParams* templ, int rows, int bands)
{
    return MP_RunBandsRange(worker, templ, 0, rows, bands);
}

// The same for work that must run completely or not at all (flips, tables
// whose key is remembered): a band that the cancel flag kept from starting
// runs on the calling thread instead.
void MP_RunBandsToCompletion(TaskFunc worker, const TaskFuncParams* templ, int rows, int bands);
