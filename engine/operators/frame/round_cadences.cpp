/*
 * Turns image height or pixel count, together with the thread count, into the rounds and bands of
 * an operator pass, which the shared pass runners then carry out.
 */
#include "engine/operators/frame/round_cadences.h"

#include "engine/operators/frame/operator_passes.h"
#include "engine/settings.h"

#include <algorithm>

void MP_RunRounds(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int height, int rowsPerThread,
                  int cadence)
{
    // A reported thread count below 1 counts as 1; 64 rows a thread on 8 threads make rounds of
    // 512 rows.
    const float rowsPerRound = (float)(rowsPerThread * std::max(1, MP_UI_GetIdealThreadCount()));
    MP_RunMainPass(worker, job, params, height, MP_MainPassWaves(height, rowsPerRound), MP_OperatorBands(),
                   cadence);
}

void MP_RunRoundsFine(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int height, int cadence)
{
    const float rowsPerRound = (float)(MP_ROUND_ROWS_PER_THREAD * std::max(1, MP_UI_GetIdealThreadCount()));
    constexpr int kFineBandsPerThread = 8;
    MP_RunMainPassUnpaused(worker, job, params, height, MP_MainPassWaves(height, rowsPerRound),
                           MP_OperatorBands() * kFineBandsPerThread, cadence);
}

int MP_PixelCountBands(int width, int height)
{
    // The product is formed in 64 bits, so large sides cannot overflow int, and a negative side
    // counts as 0. 400 x 300 gives 120,000 pixels and at most 2 bands.
    const int64_t pixels = (int64_t)std::max(0, width) * std::max(0, height);
    const int bands = MP_OperatorBands();
    if (pixels < 125000)
        return std::min(bands, 2);
    if (pixels < 250000)
        return std::min(bands, 4);
    if (pixels < 500000)
        return std::min(bands, 8);
    return bands;
}

void MP_RunSingleRound(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int height)
{
    MP_RunMainPass(worker, job, params, height, 1, MP_PixelCountBands(job->width, height), MP_PROGRESS_EVERY_WAVE);
}
