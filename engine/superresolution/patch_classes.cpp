/*
 * Turns the accumulated patch slots into a compact list sorted by class. Used slots are squeezed
 * to the front of their own arrays, every patch is filed in the fixed-size segment of its class,
 * the segments are closed up, and keys and details move into that order through the reorder
 * buffers. The tasks share global arrays and stay apart by owning separate columns, classes or
 * target positions. Each step reads what the one before it wrote, so their order is fixed.
 */
#include "engine/superresolution/patch_classes.h"

#include "engine/settings.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_state.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

struct FinalizeJob {
    int32_t patches;
    int32_t shift;
    int32_t limit;
    int firstColumn;  // column group of a solid-patch task: 0 tag, 1..4 keys, 5..8 details
    int lastColumn;
};

void logStep(const char* format, double stamp, int total)
{
    const double ms = MP_GetElapsedMs(stamp);
    MP_SR_timing[total] += ms;
    if (MP_UI_GetDebugOutput())
        printf(format, ms);
}

// Used slots are listed in rising order, so used[i] >= i and a column can be written at i without
// overwriting a slot still to be read. The counts stay in slot order, because the detail columns
// divide by them while other tasks compact theirs.
void solidColumns(const FinalizeJob& job, int first, int last)
{
    const MP_SR_PatchList& list = MP_SR_patchList;
    const int32_t* used = MP_SR_usedSlots;
    for (int column = first; column <= last; ++column) {
        for (int32_t i = 0; i < job.patches; ++i) {
            const int64_t s = used[i];
            if (column == 0) {
                list.tag[i] = list.tag[s];
            } else if (column <= 4) {
                list.keys[(int64_t)i * 4 + column - 1] = (uint16_t)(list.keys[s * 4 + column - 1] >> 8);
            } else {
                const int j = column - 5;
                const int64_t divisor = (int64_t)list.count[s] << job.shift;
                // A sum of 600 with a count of 3 and a shift of 2 gives the divisor 12 and the
                // result 12,800, an average of 50 with 8 fraction bits.
                list.details[(int64_t)i * 4 + j] = (uint16_t)((int64_t)list.details[s * 4 + j] * 256 / divisor);
            }
        }
    }
}

void MP_SR_taskSolidPatches(TaskFuncParams task)
{
    // Column groups of 2, 5 or 9 tasks: every task writes only its own columns.
    static const int groups2[2][2] = {{0, 4}, {5, 8}};
    static const int groups5[5][2] = {{0, 0}, {1, 2}, {3, 4}, {5, 6}, {7, 8}};
    const FinalizeJob& job = *static_cast<const FinalizeJob*>(task.job);
    const int k = task.taskIndex;
    if (task.taskCount == 2)
        solidColumns(job, groups2[k][0], groups2[k][1]);
    else if (task.taskCount == 5)
        solidColumns(job, groups5[k][0], groups5[k][1]);
    else
        solidColumns(job, k, k);
}

void MP_SR_taskCreatePatchclasses(TaskFuncParams range)
{
    const FinalizeJob& job = *static_cast<const FinalizeJob*>(range.job);
    const int32_t* tags = MP_SR_patchList.tag;
    // Each task reads the whole patch list but fills only the classes of its range, so no two
    // tasks touch the same count and members stand in rising patch order. Tag codes 4660 to 4663
    // all give class 1165.
    for (int32_t i = 0; i < job.patches; ++i) {
        const int c = (tags[i] & 0xFFFF) >> 2;
        if (c < range.rowBegin || c >= range.rowEnd)
            continue;
        int32_t& n = MP_SR_classCount[c];
        // A full class drops further patches, and the last entry of its segment stays unused.
        if (n < job.limit - 1)
            MP_SR_classMembers[(int64_t)c * job.limit + n++] = i;
    }
}

void MP_SR_taskLinearizePositions(TaskFuncParams range)
{
    for (int c = range.rowBegin; c < range.rowEnd; ++c)
        for (int32_t k = 0; k < MP_SR_classCount[c]; ++k) {
            const int32_t position = MP_SR_classStartCopy[c] + k;
            // The entry still holds the old patch index here and must be read before the next line
            // replaces it with its own position, which is where the patch will lie after the move.
            MP_SR_newPosition[MP_SR_classMembers[position]] = position;
            MP_SR_classMembers[position] = position;
        }
}

void MP_SR_taskLinearizePatches(TaskFuncParams band)
{
    const MP_SR_PatchList& list = MP_SR_patchList;
    for (int32_t i = band.rowBegin; i < band.rowEnd; ++i) {
        const int32_t to = MP_SR_newPosition[i];
        if (to < 0)
            continue;
        memcpy(MP_SR_reorderKeys + (int64_t)to * 4, list.keys + (int64_t)i * 4, 8);
        memcpy(MP_SR_reorderDetails + (int64_t)to * 4, list.details + (int64_t)i * 4, 8);
    }
}

// The limits work in sequence: 64 threads with 100,000 patches go down to 48, 32 and then 16
// tasks; with 200,000 patches they stop at 32.
int taskCount(int threads, int patches)
{
    int c = threads;
    if (c > 48 && patches < 360000)
        c = 48;
    if (c > 32 && patches < 240000)
        c = 32;
    if (c > 16 && patches < 120000)
        c = 16;
    return std::max(1, c);
}

}  // namespace

void FinalizePatches(int totalShift)
{
    MP_SR_PatchList& list = MP_SR_patchList;
    if (!list.keys || !list.details || !list.count || !list.tag || !MP_SR_usedSlots)
        return;
    const int threads = std::max(1, MP_UI_GetIdealThreadCount());
    const int64_t slots = std::min(MP_SR_patchSlotCount, MP_SR_patchEntryCount);

    // 1. Solid patches, compacted in place in slot order.
    double stamp = MP_GetTimeStamp();
    int32_t patches = 0;
    for (int64_t s = 0; s < slots; ++s)
        if (list.count[s] > 0)
            MP_SR_usedSlots[patches++] = (int32_t)s;
    FinalizeJob job{patches, std::clamp(totalShift, 0, 30), MP_SR_maxPerClass, 0, 8};
    TaskFuncParams templ{};
    templ.job = &job;
    if (threads == 1) {
        solidColumns(job, 0, 8);
    } else {
        const int tasks = threads < 4 ? 2 : (threads < 8 ? 5 : 9);
        for (int k = 0; k < tasks; ++k) {
            templ.taskIndex = k;
            templ.taskCount = tasks;
            runTask(MP_SR_taskSolidPatches, &templ);
        }
        waitForTasks();
    }
    MP_SR_solidPatchCount = patches;
    const double solidMs = MP_GetElapsedMs(stamp);
    MP_SR_timing[MP_SR_T_SOLID_PATCHES] += solidMs;
    if (MP_UI_GetDebugOutput())
        printf("%11.4f ms Solid Patches - %d/%d\r\n", solidMs, patches, (int)slots);

    // 2. Distribute into fixed-size class segments.
    if (!MP_SR_classMembers || MP_SR_maxPerClass < 2)
        return;
    stamp = MP_GetTimeStamp();
    memset(MP_SR_classCount, 0, sizeof(MP_SR_classCount));
    const int tasks = threads == 1 ? 1 : taskCount(threads, patches);
    MP_RunBands(MP_SR_taskCreatePatchclasses, &templ, MP_SR_PATCH_CLASSES, tasks);
    const double classMs = MP_GetElapsedMs(stamp);
    MP_SR_timing[MP_SR_T_CREATE_PATCH_CLASSES] += classMs;
    if (MP_UI_GetDebugOutput())
        printf("%11.4f ms Create Patchclasses (patchcount: %d - maxperclass: %d - thr: %d) \r\n", classMs, patches,
               MP_SR_maxPerClass, tasks);

    // 3. Class starts by a running sum; members move to the front of the list.
    stamp = MP_GetTimeStamp();
    int32_t members = 0;
    for (int c = 0; c < MP_SR_PATCH_CLASSES; ++c) {
        MP_SR_classStart[c] = members;
        // A class holds fewer members than its segment, so the target is never behind the source
        // and walking upwards overwrites only segments already moved. Both can overlap, hence
        // memmove: with a spacing of 100 and 3 members in class 0, the 99 members of class 1 move
        // from 100..198 to 3..101.
        memmove(MP_SR_classMembers + members, MP_SR_classMembers + (int64_t)c * MP_SR_maxPerClass,
                (size_t)MP_SR_classCount[c] * 4);
        members += MP_SR_classCount[c];
    }
    logStep("%11.4f ms Solid Patchclass List\r\n", stamp, MP_SR_T_SOLID_PATCH_CLASSES);

    // 4. Patches into class order.
    if (!MP_SR_reorderKeys || !MP_SR_reorderDetails || !MP_SR_newPosition || !MP_SR_classStartCopy)
        return;
    stamp = MP_GetTimeStamp();
    memcpy(MP_SR_classStartCopy, MP_SR_classStart, sizeof(MP_SR_classStart));
    for (int32_t i = 0; i < patches; ++i)
        MP_SR_newPosition[i] = -1;  // in no class
    // The positions must be complete before the second pass, which looks up each patch's target by
    // its old index. Patches dropped by a full class still hold -1 and are passed over.
    MP_RunBands(MP_SR_taskLinearizePositions, &templ, MP_SR_PATCH_CLASSES, std::min(16, tasks));
    MP_RunBands(MP_SR_taskLinearizePatches, &templ, patches, tasks);
    // Only the class members were placed; the entries behind them keep their patches.
    memcpy(list.keys, MP_SR_reorderKeys, (size_t)members * 8);
    memcpy(list.details, MP_SR_reorderDetails, (size_t)members * 8);
    logStep("%11.4f ms Linearize Patchclass List\r\n", stamp, MP_SR_T_LINEARIZE_PATCHCLASS_LIST);
}
