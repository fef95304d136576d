/*
 * Splits the rows of an alignment job into consecutive bands, submits them to a task group and
 * waits for the group, handing each band that could not be started to a callback. One entry point
 * ignores those bands, the other runs them itself afterwards.
 */
#include "engine/alignment/alignment_bands.h"

#include <algorithm>

namespace {

template <typename Refused>
void submitBands(int g, TaskFunc worker, void* job, int rows, int bands, Refused refused)
{
    bands = std::max(1, bands);
    if (g < 0) {
        TaskFuncParams all{};
        all.rowBegin = 0;
        all.rowEnd = rows;
        all.taskCount = 1;
        all.job = job;
        worker(all);
        return;
    }
    int begin = 0;
    for (int k = 1; k <= bands; ++k) {
        TaskFuncParams band{};
        band.rowBegin = begin;
        // Never lets a band end before it begins, so the bands stay gapless and at worst one is
        // empty.
        band.rowEnd = std::max(begin, MP_BandEnd(k, rows, bands));
        band.taskIndex = k - 1;
        band.taskCount = bands;
        band.job = job;
        if (!runTaskInGroup(worker, &band, g))
            refused(band);
        begin = band.rowEnd;
    }
    // The workers use the caller's job, so returning before this wait could leave them with a dead
    // pointer.
    waitForTasksInGroup(g);
}

}  // namespace

void MP_RunAlignmentBands(int g, TaskFunc worker, void* job, int rows, int bands)
{
    submitBands(g, worker, job, rows, bands, [](const TaskFuncParams&) {});
}

void MP_RunAlignmentBandsToCompletion(int g, TaskFunc worker, void* job, int rows, int bands)
{
    TaskFuncParams refused[MP_TASK_GROUPS];
    int refusedCount = 0;
    bool overflow = false;
    TaskFuncParams first{};
    submitBands(g, worker, job, rows, bands, [&](const TaskFuncParams& band) {
        if (refusedCount < MP_TASK_GROUPS)
            refused[refusedCount++] = band;
        else if (!overflow) {
            overflow = true;
            first = band;
        }
    });
    // Runs after the wait, so these bands do not overlap in time with the submitted ones.
    for (int i = 0; i < refusedCount; ++i)
        worker(refused[i]);
    if (overflow) {
        // More bands than the table holds were refused: finish the rest from
        // the first of them, which the cancel flag keeps in one run.
        TaskFuncParams rest = first;
        rest.rowEnd = rows;
        worker(rest);
    }
}
