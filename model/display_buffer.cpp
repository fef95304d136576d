/*
 * Guards one shared pixel block with a mutex: allocate does every release and replacement, and the
 * public functions take the mutex before they call it. A lock object keeps the mutex until it is
 * destroyed, so a thread that holds one must not call the other functions here; they would lock
 * the same non-recursive mutex again.
 */
#include "model/display_buffer.h"

#include "model/out_of_memory.h"

#include <cstdlib>

namespace {

std::mutex g_DisplayBufferMutex;
uint32_t* g_pDisplayBuffer = nullptr;
int64_t g_iDisplayBufferPixels = 0;

// Callers hold the mutex.
bool allocate(int64_t pixels)
{
    // Freeing first means the old picture is gone even when the new allocation fails.
    std::free(g_pDisplayBuffer);
    g_pDisplayBuffer = nullptr;
    g_iDisplayBufferPixels = 0;
    if (pixels <= 0)
        return false;
    g_pDisplayBuffer = static_cast<uint32_t*>(std::malloc(static_cast<size_t>(pixels) * 4));
    if (!g_pDisplayBuffer)
        return false;
    g_iDisplayBufferPixels = pixels;
    return true;
}

}  // namespace

bool CreateDisplayBufferIfMissing(int64_t pixels)
{
    std::lock_guard<std::mutex> lock(g_DisplayBufferMutex);
    return g_pDisplayBuffer || allocate(pixels);
}

void FreeDisplayBuffer()
{
    std::lock_guard<std::mutex> lock(g_DisplayBufferMutex);
    allocate(0);
}

bool RecreateDisplayBuffer(int64_t pixels)
{
    std::lock_guard<std::mutex> lock(g_DisplayBufferMutex);
    return allocate(pixels);
}

int64_t GetDisplayBufferPixels()
{
    std::lock_guard<std::mutex> lock(g_DisplayBufferMutex);
    return g_iDisplayBufferPixels;
}

CDisplayBufferLock::CDisplayBufferLock(int64_t pixels) : m_Lock(g_DisplayBufferMutex)
{
    if (pixels > g_iDisplayBufferPixels && !allocate(pixels)) {
        ReportOutOfMemory();
        return;
    }
    m_pBuffer = g_pDisplayBuffer;
}
