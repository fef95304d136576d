#pragma once

// What the tone-mapping and gradation drivers add to the operator passes:
// rounds sized by rows per thread (64, or 16 for the window operators),
// progress after every 4th or 8th round, and the single round of the
// gradation curve whose band count follows the pixel count. All of them run
// through MP_RunMainPass, so every row is processed exactly once.

#include "engine/operators/frame/operator_passes.h"
#include "engine/task_runner.h"

struct MP_Params;

// Progress cadences of the main passes besides MP_PROGRESS_EVERY_WAVE.
enum : int {
    MP_PROGRESS_EVERY_4TH_ROUND = 4,
    MP_PROGRESS_EVERY_8TH_ROUND = 8,
};

// Rows per thread of a round: 64 for most drivers, 16 for the window operators.
enum : int {
    MP_ROUND_ROWS_PER_THREAD = 64,
    MP_WINDOW_ROUND_ROWS_PER_THREAD = 16,
};

// Main pass over rows [0, height) in max(1, height / (rowsPerThread x T))
// rounds of T x jobs-per-thread bands, progress on the rounds `cadence`
// selects.
void MP_RunRounds(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int height, int rowsPerThread,
                  int cadence);

// The rounds of 64 rows a thread cut into eight bands a thread, for passes
// whose rows cost the same, whose bands need no set-up of their own and read
// nothing another round writes: the threads claim the short bands as they
// come free and go on into the next round without waiting (the unpaused
// main pass), so a thread woken late or shared with another process no
// longer holds up the others at a round's end. The rounds and their progress
// are those of MP_RunRounds.
void MP_RunRoundsFine(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int height, int cadence);

// Bands of a single round by image size: the engine's band count, capped at
// 2 below 125,000 pixels, 4 below 250,000 and 8 below 500,000, so small
// images are not cut into more tasks than they have work for.
int MP_PixelCountBands(int width, int height);

// One round of MP_PixelCountBands bands; progress once, after it.
void MP_RunSingleRound(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int height);
