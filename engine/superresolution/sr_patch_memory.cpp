/*
 * Allocates and frees the buffers that hold the patches, and keeps them between calls while the
 * slot count stays the same. There are two independent sets, the engine-wide list with its class
 * arrays and the thread lists, each with its own record of the slot count it was made for.
 * MP_SR_patchSlotCount must be set before an allocation, since the slot arrays are sized from it.
 * A kept set also keeps its old contents, so a caller that needs zero counts has to clear them.
 */
#include "engine/superresolution/sr_patch_memory.h"

#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"

#include <cstdlib>
#include <cstring>

int64_t MP_SR_patchSlotCount = MP_SR_SLOTS_20BIT;
int64_t MP_SR_patchEntryCount = 0;
int32_t MP_SR_maxPerClass = 0;
MP_SR_PatchList MP_SR_patchList = {};
int32_t* MP_SR_classMembers = nullptr;
uint16_t* MP_SR_reorderKeys = nullptr;
uint16_t* MP_SR_reorderDetails = nullptr;
int32_t* MP_SR_newPosition = nullptr;
int32_t* MP_SR_usedSlots = nullptr;
int32_t* MP_SR_classStartCopy = nullptr;
int32_t MP_SR_classCount[MP_SR_PATCH_CLASSES] = {};
int32_t MP_SR_classStart[MP_SR_PATCH_CLASSES] = {};
int32_t MP_SR_solidPatchCount = 0;
int32_t MP_SR_quotaTable[256] = {};

// Views into g_threadBlocks, which owns the memory: these pointers are reset, never passed to
// free.
MP_SR_PatchList MP_SR_threadLists[MP_SR_MAX_PATCH_THREADS] = {};
int32_t MP_SR_patchThreads = 0;
int32_t MP_SR_threadedPatchMemory = 0;
int64_t MP_SR_threadSlotCount = 0;

namespace {

void freeList(MP_SR_PatchList& list)
{
    free(list.keys);
    free(list.quota);
    free(list.details);
    free(list.count);
    free(list.tag);
    list = MP_SR_PatchList{};
}

// Makes all five requests even when one fails, so on false the caller must hand the list to
// freeList. A slot takes 8 + 2 + 8 + 4 + 4 = 26 bytes, or 26 MiB for 2^20 slots.
bool allocList(MP_SR_PatchList& list, uint64_t slots)
{
    list.keys = (uint16_t*)MP_SR_Alloc(slots * 8);
    list.quota = (uint16_t*)MP_SR_Alloc(slots * 2);
    list.details = (uint16_t*)MP_SR_Alloc(slots * 8);
    list.count = (int32_t*)MP_SR_Alloc(slots * 4);
    list.tag = (int32_t*)MP_SR_Alloc(slots * 4);
    return list.keys && list.quota && list.details && list.count && list.tag;
}

// The thread lists are cut out of five blocks, one per field.
MP_SR_PatchList g_threadBlocks = {};

void clearCountsTask(TaskFuncParams task)
{
    // The task index picks the list, so tasks running side by side write separate memory.
    memset(MP_SR_threadLists[task.taskIndex].count, 0, (size_t)MP_SR_threadSlotCount * 4);
}

}  // namespace

int MP_SR_AllocPatchMemory()
{
    MP_SR_freePatchMemory();
    const uint64_t slots = (uint64_t)MP_SR_patchSlotCount;
    // 2^20 slots give 1,024 members a class and 2^24 give 16,384, which makes the member list 64
    // MiB or 1 GiB.
    const int32_t maxPerClass = (int32_t)(slots >> 10);
    bool ok = allocList(MP_SR_patchList, slots);
    MP_SR_classMembers = (int32_t*)MP_SR_Alloc((uint64_t)maxPerClass * MP_SR_PATCH_CLASSES * 4);
    MP_SR_reorderKeys = (uint16_t*)MP_SR_Alloc(slots * 8);
    MP_SR_reorderDetails = (uint16_t*)MP_SR_Alloc(slots * 8);
    MP_SR_newPosition = (int32_t*)MP_SR_Alloc(slots * 4);
    MP_SR_usedSlots = (int32_t*)MP_SR_Alloc(slots * 4);
    MP_SR_classStartCopy = (int32_t*)MP_SR_Alloc(MP_SR_PATCH_CLASSES * 4);
    ok = ok && MP_SR_classMembers && MP_SR_reorderKeys && MP_SR_reorderDetails && MP_SR_newPosition &&
         MP_SR_usedSlots && MP_SR_classStartCopy;
    if (!ok) {
        MP_SR_freePatchMemory();
        return 0;
    }
    // Set only after full success, because MP_SR_keepPatchMemory compares this count to decide
    // whether the arrays can be used again.
    MP_SR_patchEntryCount = (int64_t)slots;
    MP_SR_maxPerClass = maxPerClass;
    MP_SR_solidPatchCount = 0;
    return 1;
}

void MP_SR_freePatchMemory()
{
    freeList(MP_SR_patchList);
    void* arrays[] = {MP_SR_classMembers, MP_SR_reorderKeys, MP_SR_reorderDetails,
                      MP_SR_newPosition,  MP_SR_usedSlots,   MP_SR_classStartCopy};
    for (void* array : arrays)
        free(array);
    MP_SR_classMembers = nullptr;
    MP_SR_reorderKeys = nullptr;
    MP_SR_reorderDetails = nullptr;
    MP_SR_newPosition = nullptr;
    MP_SR_usedSlots = nullptr;
    MP_SR_classStartCopy = nullptr;
    MP_SR_patchEntryCount = 0;
    MP_SR_maxPerClass = 0;
    MP_SR_solidPatchCount = 0;
}

int MP_SR_allocThreadedPatchMemory()
{
    MP_SR_freeThreadedPatchMemory();
    const int threads = MP_SR_PATCH_LIST_THREADS;
    // Stays set when the allocation below fails, so readers have to test MP_SR_threadedPatchMemory
    // as well.
    MP_SR_patchThreads = threads;
    if (threads < 2)
        return 0;
    const uint64_t slots = (uint64_t)MP_SR_patchSlotCount;
    if (!allocList(g_threadBlocks, (uint64_t)threads * slots)) {
        freeList(g_threadBlocks);
        return 0;
    }
    for (int t = 0; t < threads; ++t) {
        // List 3 of 2^20 slots starts at slot 3,145,728; keys and details hold four values a slot,
        // hence their offset times 4.
        const uint64_t first = (uint64_t)t * slots;
        MP_SR_threadLists[t].keys = g_threadBlocks.keys + first * 4;
        MP_SR_threadLists[t].quota = g_threadBlocks.quota + first;
        MP_SR_threadLists[t].details = g_threadBlocks.details + first * 4;
        MP_SR_threadLists[t].count = g_threadBlocks.count + first;
        MP_SR_threadLists[t].tag = g_threadBlocks.tag + first;
    }
    MP_SR_threadSlotCount = (int64_t)slots;
    MP_SR_threadedPatchMemory = 1;
    return 1;
}

void MP_SR_freeThreadedPatchMemory()
{
    freeList(g_threadBlocks);
    for (MP_SR_PatchList& list : MP_SR_threadLists)
        list = MP_SR_PatchList{};
    MP_SR_threadedPatchMemory = 0;
    MP_SR_threadSlotCount = 0;
}

int MP_SR_keepThreadedPatchMemory()
{
    if (MP_SR_threadedPatchMemory && MP_SR_threadSlotCount == MP_SR_patchSlotCount) {
        // A small step may have lowered the count in use, so a kept allocation goes back to the
        // full number of lists.
        MP_SR_patchThreads = MP_SR_PATCH_LIST_THREADS;
        return 1;
    }
    return MP_SR_allocThreadedPatchMemory();
}

int MP_SR_keepPatchMemory()
{
    // One pointer can stand for all the arrays, since a failed allocation leaves none of them.
    if (MP_SR_patchList.keys && MP_SR_patchEntryCount == MP_SR_patchSlotCount)
        return 1;
    return MP_SR_AllocPatchMemory();
}

void MP_SR_freeKeptPatchMemory()
{
    MP_SR_freePatchMemory();
    MP_SR_freeThreadedPatchMemory();
}

void MP_SR_MT_ClearThreadedPatchlists()
{
    if (!MP_SR_threadedPatchMemory)
        return;
    TaskFuncParams templ = MP_SR_TaskTemplate();
    // Only the counts of the lists in use are zeroed; keys, quota, details and tag keep their old
    // values.
    for (int t = 0; t < MP_SR_patchThreads; ++t) {
        if (!MP_SR_threadLists[t].count)
            continue;
        templ.taskIndex = t;
        templ.taskCount = MP_SR_patchThreads;
        runTask(clearCountsTask, &templ);
    }
    waitForTasks();
}
