/*
 * Keeps one malloc block that is reused while its recorded size covers the request and replaced by
 * a larger one otherwise; nothing here locks, so calls must not overlap.
 */
#include "engine/scratch_buffer.h"

#include "engine/settings.h"

#include <cstdlib>

uint64_t MP_buffer_size = 0;

namespace {
void* g_buffer = nullptr;
MP_AllocationHook g_allocationHook = nullptr;
}

void MP_SetAllocationHook(MP_AllocationHook hook)
{
    g_allocationHook = hook;
}

bool MP_AllocationAllowed(uint64_t size)
{
    return !g_allocationHook || g_allocationHook(size);
}

void* MP_GetBuffer(uint64_t size)
{
    if (g_buffer && MP_buffer_size >= size)
        return g_buffer;
    // Freed before the new request is tried, so old contents are not carried over and a refused
    // allocation leaves no block held.
    std::free(g_buffer);
    g_buffer = nullptr;
    MP_buffer_size = 0;
    if (size == 0 || size > SIZE_MAX || !MP_AllocationAllowed(size))
        return nullptr;
    g_buffer = std::malloc((size_t)size);
    MP_buffer_size = g_buffer ? size : 0;
    return g_buffer;
}

void MP_ClearBufferForced()
{
    std::free(g_buffer);
    g_buffer = nullptr;
    MP_buffer_size = 0;
}

void MP_ClearBuffer()
{
    if (MP_UI_GetVideoProcessing())
        return;
    MP_ClearBufferForced();
}
