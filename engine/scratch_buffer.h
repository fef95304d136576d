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

// Test seam for the out-of-memory paths, which Linux's overcommit never
// reaches by itself. When a hook is set, every engine allocation that can fail
// with a result code (MP_GetBuffer when it must allocate, the operator planes,
// the geometry state, the polar warp's copy) asks it first and fails as if
// malloc had returned null when it answers false. Null, the default, allows
// everything.
typedef bool (*MP_AllocationHook)(uint64_t size);
void MP_SetAllocationHook(MP_AllocationHook hook);
// False when the hook refuses an allocation of `size` bytes.
bool MP_AllocationAllowed(uint64_t size);
