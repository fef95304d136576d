#include "engine/operators/frame/operator_planes.h"

#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <emmintrin.h>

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
// A frame this large does not stay in the caches for its next reader, so
// it is copied with streaming stores: the destination's lines are then not
// read before they are written, a third of the copy's memory traffic.
constexpr uint64_t kPlaneStreamCopyFrom = 32 * 1024 * 1024;

struct PlaneCopyJob {
    const char* from;
    char* to;
    uint64_t bytes;
    bool stream;
};

void planeStreamCopy(char* to, const char* from, uint64_t bytes)
{
    uint64_t i = std::min<uint64_t>(bytes, (16 - ((uintptr_t)to & 15)) & 15);
    std::memcpy(to, from, (size_t)i);
    for (; i + 64 <= bytes; i += 64) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + 32));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + 48));
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i), a);
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i + 16), b);
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i + 32), c);
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i + 48), d);
    }
    std::memcpy(to + i, from + i, (size_t)(bytes - i));
    // Streaming stores are ordered only by a fence; readers on other threads follow.
    _mm_sfence();
}

void planeCopyBytes(char* to, const char* from, uint64_t bytes, bool stream)
{
    if (stream)
        planeStreamCopy(to, from, bytes);
    else
        std::memcpy(to, from, (size_t)bytes);
}

void copyBlocksWorker(TaskFuncParams task)
{
    const PlaneCopyJob& job = *static_cast<const PlaneCopyJob*>(task.job);
    const uint64_t begin = (uint64_t)task.rowBegin * kCopyBlock;
    const uint64_t end = std::min(job.bytes, (uint64_t)task.rowEnd * kCopyBlock);
    if (begin < end)
        planeCopyBytes(job.to + begin, job.from + begin, end - begin, job.stream);
}

}  // namespace

void MP_CopyFrame(const void* from, void* to, uint64_t bytes)
{
    if (from == to || bytes == 0)
        return;
    const int threads = MP_UI_GetIdealThreadCount();
    const bool stream = MP_StreamsFrame(bytes);
    if (threads < 2 || bytes < kParallelCopyFrom) {
        planeCopyBytes(static_cast<char*>(to), static_cast<const char*>(from), bytes, stream);
        return;
    }
    PlaneCopyJob job{static_cast<const char*>(from), static_cast<char*>(to), bytes, stream};
    TaskFuncParams task{};
    task.job = &job;
    MP_RunBandsToCompletion(copyBlocksWorker, &task, (int)((bytes + kCopyBlock - 1) / kCopyBlock), threads);
}

bool MP_StreamsFrame(uint64_t bytes)
{
    return bytes >= kPlaneStreamCopyFrom;
}

bool MP_CopyScratchToDestination(const void* scratch, void* destination, uint64_t bytes)
{
    if (MP_UI_GetCancelRequest())
        return false;
    MP_CopyFrame(scratch, destination, bytes);
    return true;
}
