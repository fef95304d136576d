#pragma once

// Patch memory of the super-resolution engine: the engine-wide patch list
// with its class tables, and one thread patch list per patch-list thread.
//
// The slot arrays hold N entries (the slot count), the number a build uses;
// the class member list holds 16,384 classes of N / 1024 members. Every size
// is computed in 64 bits. An allocation is all or nothing: when one array
// fails, every array of that memory is freed and the pointers are null, so
// the workers that need them skip their work and the engine stays usable.

#include <cstdint>

#define MP_SR_PATCH_CLASSES 16384
#define MP_SR_MAX_PATCH_THREADS 32
// Thread lists a build learns into, whatever the engine's thread count: the
// lists shape the learnt patches, so a frame enlarges to the same bytes on
// every machine and at every thread count.
#define MP_SR_PATCH_LIST_THREADS 8
#define MP_SR_SLOTS_20BIT 1048576
#define MP_SR_SLOTS_24BIT 16777216

// Five arrays, one element a slot: keys and details 4 x u16, quota u16,
// count and tag int32.
struct MP_SR_PatchList {
    uint16_t* keys;
    uint16_t* quota;
    uint16_t* details;
    int32_t* count;
    int32_t* tag;
};

// The patch-list slot count N: 2^20 or 2^24.
extern int64_t MP_SR_patchSlotCount;
// Slots the engine-wide arrays were allocated for (0 = none).
extern int64_t MP_SR_patchEntryCount;
// Members per class of the allocation (N / 1024).
extern int32_t MP_SR_maxPerClass;

extern MP_SR_PatchList MP_SR_patchList;
extern int32_t* MP_SR_classMembers;      // 16,384 x maxPerClass
extern uint16_t* MP_SR_reorderKeys;      // N x 4
extern uint16_t* MP_SR_reorderDetails;   // N x 4
extern int32_t* MP_SR_newPosition;       // N
extern int32_t* MP_SR_usedSlots;         // N
extern int32_t* MP_SR_classStartCopy;    // 16,384
extern int32_t MP_SR_classCount[MP_SR_PATCH_CLASSES];
extern int32_t MP_SR_classStart[MP_SR_PATCH_CLASSES];
extern int32_t MP_SR_solidPatchCount;
extern int32_t MP_SR_quotaTable[256];

// Thread patch lists: list t of the first MP_SR_patchThreads.
extern MP_SR_PatchList MP_SR_threadLists[MP_SR_MAX_PATCH_THREADS];
extern int32_t MP_SR_patchThreads;
extern int32_t MP_SR_threadedPatchMemory;  // 1 while the thread lists exist
extern int64_t MP_SR_threadSlotCount;      // N of the thread-list allocation

// Frees the previous patch memory and allocates the arrays for the current
// slot count. Returns 1, or 0 when memory ran out (all arrays null).
int MP_SR_AllocPatchMemory();
void MP_SR_freePatchMemory();

// T = MP_SR_PATCH_LIST_THREADS lists (the entry may use fewer for a small
// step): all five blocks or none (flag 0). Returns the flag.
int MP_SR_allocThreadedPatchMemory();
void MP_SR_freeThreadedPatchMemory();

// Keep the patch memory and the thread lists from call to call: each is
// allocated only when it is missing or was made for another slot count. The
// engine's release and the patch-cache flush free them. Return 1 when the
// memory exists afterwards.
int MP_SR_keepThreadedPatchMemory();
int MP_SR_keepPatchMemory();
void MP_SR_freeKeptPatchMemory();

// Zeroes the slot counts of every thread list, one task a list.
void MP_SR_MT_ClearThreadedPatchlists();
