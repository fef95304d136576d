/*
 * Cuts the rows into consecutive bands and submits them round by round, waiting between rounds so
 * that progress can be reported from the calling thread.
 */
#include "engine/operators/band_rounds.h"

#include "engine/settings.h"

int MP_RunBandRounds(TaskFunc worker, const TaskFuncParams* templ, int height, MP_RoundDone roundDone,
                     void* context)
{
    if (height <= 0)
        return 0;
    const int threads = MP_UI_GetIdealThreadCount();
    int bands = threads * MP_UI_GetJobsPerThread();
    if (bands < 1)
        bands = 1;
    // With 8 threads, 2160 rows give 2160 / 512 = 4 rounds.
    int rounds = height / (64 * threads);
    if (rounds < 1)
        rounds = 1;

    TaskFuncParams band = *templ;
    // An upper bound: skipped empty bands make the returned count smaller.
    band.taskCount = bands * rounds;
    int submitted = 0;
    int previousEnd = 0;
    for (int l = 0; l < rounds; ++l) {
        for (int m = 1; m <= bands; ++m) {
            int end = MP_RoundBandEnd(l, m, bands, rounds, height);
            // Float rounding could otherwise leave the last rows without a band.
            if (l == rounds - 1 && m == bands)
                end = height;
            if (end <= previousEnd)
                continue;
            band.rowBegin = previousEnd;
            band.rowEnd = end;
            band.taskIndex = submitted;
            runTask(worker, &band);
            previousEnd = end;
            ++submitted;
        }
        waitForTasks();
        if (roundDone)
            roundDone(previousEnd, height, context);
    }
    return submitted;
}
