#pragma once

// The patch list of one zoom step: what a 2 x 2 block of a half-size image
// turns into at full size, learnt from the work image against its own half
// size (and, with SRpgpd, the half against the quarter and the quarter
// against the eighth), then from the base image, the training slots and the
// selected materials (texture slots 990..997) in up to four orientations.
// Both builds end with FinalizePatches (total shift J).
//
// The threaded build lets task t fill thread patch list t (with SRavg / T
// records per slot) and merges the lists at the end; it needs the thread
// lists and falls back to the single-list build without them. The
// single-list build writes the engine-wide list, one band after another, so
// its result does not depend on the engine thread count.
//
// A borrowed source (base image, material) is always handed back in its own
// orientation, also when the run is cancelled. A cancelled build, or one
// whose stepping table cannot be had, ends without the merge and without
// FinalizePatches: the solid patch count stays 0.

#include "engine/task_runner.h"

#include <cstdint>

// step: zoom step index (below 0: no training images and materials; 0: the
// base image's unchanged orientation is left out). symmetry, second and
// blendSteps: the patch-type values. W x H: the work image (16-bit RGB).
// The progress goes from `offset` over `span` on `category`.
void MP_SR_MT_BuildThreadedPatchlists(int step, int symmetry, int second, int blendSteps, int W, int H,
                                      int totalShift, const uint16_t* workImage, int category, float offset,
                                      float span);
void MP_SR_MT_BuildPatchlist(int step, int symmetry, int second, int blendSteps, int W, int H, int totalShift,
                             const uint16_t* workImage, int category, float offset, float span);

// Quota of every slot of every thread list = quota table[count].
void MP_SR_MT_PreparePatchlist();
void MP_SR_taskPreparePatchlist(TaskFuncParams range);
// Folds the thread lists' slots of a slot range into the engine-wide list.
void MP_SR_taskMergeThreadedPatchLists(TaskFuncParams range);
