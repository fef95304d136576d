#pragma once

// Rounds of row bands, the launch that the operator drivers share: with T the
// engine thread count and N = T x jobs per thread, the rows run in
// R = max(1, height / (64 T)) rounds of N bands. Band m of round l ends at
// min(height, m x height / (N x R) + (l / R) x height) in single precision,
// grouped exactly so (MP_RoundBandEnd), and begins where the band before it
// ended, across rounds; empty bands are skipped and the last band of the last
// round ends at the height. The launch waits for its tasks after every round.

#include "engine/task_runner.h"

// End of band m (1..bands) of round l (0..rounds-1) over `height` rows, before
// the last band of the last round is forced to the height.
inline int MP_RoundBandEnd(int l, int m, int bands, int rounds, int height)
{
    const float h = (float)height;
    const int end = (int)((float)m * h / ((float)bands * (float)rounds) + (float)l / (float)rounds * h);
    return end < height ? end : height;
}

// Called after each round with the row reached; may be null.
typedef void (*MP_RoundDone)(int rowReached, int height, void* context);

// Runs `worker` over rows [0, height) with `*templ` as the template of every
// band. Returns the number of tasks submitted.
int MP_RunBandRounds(TaskFunc worker, const TaskFuncParams* templ, int height, MP_RoundDone roundDone = nullptr,
                     void* context = nullptr);
