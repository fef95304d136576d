/*
 * Allocates the drivers' working planes and copies finished frames by plain memcpy, in blocks on
 * several threads, or with streaming stores, depending on size. Both threaded copies number the
 * 256 KiB blocks as task rows and share one PlaneCopyJob on the caller's stack, so
 * MP_RunBandsToCompletion must not return before the bands are done. The scratch copies look at
 * the cancel flag once, before the first byte.
 */
#include "engine/operators/frame/operator_planes.h"

#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <emmintrin.h>

void* MP_AllocOperatorPlane(uint64_t bytes)
{
    // The size is checked before the cast to size_t: where that has 32 bits, a 5 GiB request would
    // otherwise shrink to 1 GiB.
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
    // free accepts null, so a plane whose allocation failed can be passed here too.
    std::free(plane);
}

namespace {

// A frame is copied in blocks by all threads: one core alone does not
// reach the memory's bandwidth, and the copy would be a serial tail of the
// driver's parallel pass.
constexpr uint64_t kCopyBlock = 256 * 1024;
constexpr uint64_t kParallelCopyFrom = 4 * 1024 * 1024;
// From this size a copy's destination would not stay in the cache for the
// next pass anyway, so the streamed copy bypasses it.
constexpr uint64_t kStreamedCopyFrom = 24 * 1024 * 1024;

struct PlaneCopyJob {
    const char* from;
    char* to;
    uint64_t bytes;
};

void copyBlocksWorker(TaskFuncParams task)
{
    const PlaneCopyJob& job = *static_cast<const PlaneCopyJob*>(task.job);
    // Widened before the multiplication, because block 8192 already starts at 2^31, past a 32-bit
    // int.
    const uint64_t begin = (uint64_t)task.rowBegin * kCopyBlock;
    const uint64_t end = std::min(job.bytes, (uint64_t)task.rowEnd * kCopyBlock);
    if (begin < end)
        std::memcpy(job.to + begin, job.from + begin, (size_t)(end - begin));
}

// The same block with 16-byte streaming stores between an unaligned head
// and tail.
void streamBlocksWorker(TaskFuncParams task)
{
    const PlaneCopyJob& job = *static_cast<const PlaneCopyJob*>(task.job);
    uint64_t begin = (uint64_t)task.rowBegin * kCopyBlock;
    const uint64_t end = std::min(job.bytes, (uint64_t)task.rowEnd * kCopyBlock);
    if (begin >= end)
        return;
    // Streaming stores need a 16-byte aligned destination: an address ending in hex 4 gets a
    // 12-byte head, an aligned one gets none.
    const uint64_t head = std::min(end - begin, (uint64_t)(-reinterpret_cast<uintptr_t>(job.to + begin) & 15));
    std::memcpy(job.to + begin, job.from + begin, (size_t)head);
    begin += head;
    for (; begin + 64 <= end; begin += 64) {
        const auto* from = reinterpret_cast<const __m128i*>(job.from + begin);
        auto* to = reinterpret_cast<__m128i*>(job.to + begin);
        const __m128i a = _mm_loadu_si128(from), b = _mm_loadu_si128(from + 1);
        const __m128i c = _mm_loadu_si128(from + 2), d = _mm_loadu_si128(from + 3);
        _mm_stream_si128(to, a);
        _mm_stream_si128(to + 1, b);
        _mm_stream_si128(to + 2, c);
        _mm_stream_si128(to + 3, d);
    }
    std::memcpy(job.to + begin, job.from + begin, (size_t)(end - begin));
    // Streaming stores are weakly ordered; the fence puts them ahead of any later store by which
    // this thread signals that the band is done.
    _mm_sfence();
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
    // The block count is rounded up: 5,000,000 bytes make 20 blocks, and the worker cuts the last
    // one to 19,264 bytes.
    MP_RunBandsToCompletion(copyBlocksWorker, &task, (int)((bytes + kCopyBlock - 1) / kCopyBlock), threads);
}

bool MP_CopyScratchToDestination(const void* scratch, void* destination, uint64_t bytes)
{
    if (MP_UI_GetCancelRequest())
        return false;
    MP_CopyFrame(scratch, destination, bytes);
    return true;
}

bool MP_StreamScratchToDestination(const void* scratch, void* destination, uint64_t bytes)
{
    if (MP_UI_GetCancelRequest())
        return false;
    // A 3840 x 2160 frame of 16-bit RGB has 49,766,400 bytes and is streamed; at 1920 x 1080 it
    // has 12,441,600 and goes through MP_CopyFrame.
    if (bytes < kStreamedCopyFrom || scratch == destination) {
        MP_CopyFrame(scratch, destination, bytes);
        return true;
    }
    PlaneCopyJob job{static_cast<const char*>(scratch), static_cast<char*>(destination), bytes};
    TaskFuncParams task{};
    task.job = &job;
    MP_RunBandsToCompletion(streamBlocksWorker, &task, (int)((bytes + kCopyBlock - 1) / kCopyBlock),
                            std::max(1, MP_UI_GetIdealThreadCount()));
    return true;
}
