/*
 * Copies whole float tables between an operator's own storage and the shared tables, split into
 * index bands that each cover the same range of every table.
 */
#include "engine/operators/shared/kept_tables.h"

#include "engine/task_runner.h"

#include <algorithm>

namespace {

struct KeptTableCopy {
    const float* from[4];
    float* to[4];
    int count;
};

void keptTableCopyWorker(TaskFuncParams task)
{
    const KeptTableCopy& copy = *static_cast<const KeptTableCopy*>(task.job);
    const size_t entries = (size_t)(task.rowEnd - task.rowBegin);
    for (int t = 0; t < copy.count; ++t)
        std::memcpy(copy.to[t] + task.rowBegin, copy.from[t] + task.rowBegin, entries * sizeof(float));
}

}  // namespace

void MP_SyncKeptTables(float (*kept)[MP_KEPT_TABLE_SIZE], float* const shared[], int count, bool toShared,
                       int bands)
{
    KeptTableCopy copy{};
    copy.count = std::clamp(count, 0, 4);
    for (int t = 0; t < copy.count; ++t) {
        copy.from[t] = toShared ? kept[t] : shared[t];
        copy.to[t] = toShared ? shared[t] : kept[t];
    }
    TaskFuncParams task{};
    task.job = &copy;
    // The task points at the local copy struct, so all bands must be done before this function
    // returns.
    MP_RunBandsToCompletion(keptTableCopyWorker, &task, MP_KEPT_TABLE_SIZE, std::clamp(bands, 1, MP_TASK_GROUPS));
}
