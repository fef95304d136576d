#pragma once

// Row-band tasks that fold the patch records of a high/low image pair into
// the patch list named by MP_SR_job: every record through each tone curve and
// in its permuted variants, into the slot of its shape key. The create worker
// folds while a slot's count is below SRavg; the add worker while its quota is
// above 0, lowering it. Job fields: source = high image, sourceWidth = its
// width, destination = low image, lowWidth, steppingTable/steppingLength,
// divisor = symmetry count (1, 3, 6, 24), blendSteps, the five slot arrays.

#include "engine/task_runner.h"

#include <cstdint>

void MP_SR_taskCreatePatchlist(TaskFuncParams band);
void MP_SR_taskAddToPatchlist(TaskFuncParams band);

// The shape key of four low values under the mask SRpr (0xF800: 20 bits,
// 0xFC00: 24 bits); -1 for any other mask.
int32_t MP_SR_ShapeKey(const uint16_t low[4], int SRpr);

// Low-image columns visited in every row: about s + (n - s) x fraction of
// the n columns, spread evenly, never the last. Returns the entry count (1
// and nothing written without a table).
int CreatePatchSteppingTable(int32_t* table, int steps, int width, float fraction);
