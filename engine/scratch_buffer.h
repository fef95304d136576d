#pragma once

// The engine's one grow-only scratch block, shared by operator drivers and
// renderers as their temporary destination. One user at a time; never keep the
// pointer across another engine call.

#include <cstdint>

// Recorded size in bytes of the block held (0 exactly when none is held).
extern uint64_t MP_buffer_size;

// Returns a block of at least `size` bytes, or null (size 0, or out of memory).
void* MP_GetBuffer(uint64_t size);
// Frees the block unconditionally.
void MP_ClearBufferForced();
// Frees the block unless a video is being processed.
void MP_ClearBuffer();
