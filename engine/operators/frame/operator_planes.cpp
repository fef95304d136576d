#include "engine/operators/frame/operator_planes.h"

#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

void* MP_AllocOperatorPlane(uint64_t bytes)
{
    if (bytes == 0 || bytes > SIZE_MAX || !MP_AllocationAllowed(bytes))
        return nullptr;
    return std::malloc((size_t)bytes);
}

void* MP_AllocZeroedOperatorPlane(uint64_t bytes)
{
    if (bytes == 0 || bytes > SIZE_MAX || !MP_AllocationAllowed(bytes))
        return nullptr;
    return std::calloc(1, (size_t)bytes);
}

void MP_FreeOperatorPlane(void* plane)
{
    std::free(plane);
}

namespace {

// A frame is copied in blocks by all threads: one core alone does not
// reach the memory's bandwidth, and the copy would be a serial tail of the
// driver's parallel pass.
constexpr uint64_t kCopyBlock = 256 * 1024;
constexpr uint64_t kParallelCopyFrom = 4 * 1024 * 1024;

struct PlaneCopyJob {
    const char* from;
    char* to;
    uint64_t bytes;
};

void copyBlocksWorker(TaskFuncParams task)
{
    const PlaneCopyJob& job = *static_cast<const PlaneCopyJob*>(task.job);
    const uint64_t begin = (uint64_t)task.rowBegin * kCopyBlock;
    const uint64_t end = std::min(job.bytes, (uint64_t)task.rowEnd * kCopyBlock);
    if (begin < end)
        std::memcpy(job.to + begin, job.from + begin, (size_t)(end - begin));
}

}  // namespace

void MP_CopyFrame(const void* from, void* to, uint64_t bytes)
{
    if (from == to || bytes == 0)
        return;
    const int threads = MP_UI_GetIdealThreadCount();
    if (threads < 2 || bytes < kParallelCopyFrom) {
        std::memcpy(to, from, (size_t)bytes);
        return;
    }
    PlaneCopyJob job{static_cast<const char*>(from), static_cast<char*>(to), bytes};
    TaskFuncParams task{};
    task.job = &job;
    MP_RunBandsToCompletion(copyBlocksWorker, &task, (int)((bytes + kCopyBlock - 1) / kCopyBlock), threads);
}

bool MP_CopyScratchToDestination(const void* scratch, void* destination, uint64_t bytes)
{
    if (MP_UI_GetCancelRequest())
        return false;
    MP_CopyFrame(scratch, destination, bytes);
    return true;
}
