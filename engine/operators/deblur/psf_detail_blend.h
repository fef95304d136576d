#pragma once

// Final blends of the super-resolution passes: the corrected image r (the
// destination) is mixed into the unprocessed image o (job.savedCopy) by the
// detail weight D of the unprocessed image (job.detailPlane), so flat areas
// keep their values and structured areas take the correction. Rows
// [begin, end); each writes the destination.

#include "engine/task_runner.h"

// (1 - D k) o + D k r per channel on the 16-bit values, truncated.
void MP_PSFDetailBlendWorker(TaskFuncParams task);
// The layer method, opacity and geometry sets of the job's blend row between
// o and r give e (o where the geometry leaves the pixel out); then
// (1 - D k) o + D k e in the float convention. The local form is the same
// step for the local kernel pass's rows.
void MP_PSFDetailBlendMaskedWorker(TaskFuncParams task);
void MP_PSFLocalDetailBlendMaskedWorker(TaskFuncParams task);
// Midtone mix (the result weighted by 1 - |0.5 - mean of o| x 2) followed by
// the detail mix: in 15-bit fixed point through MP_maskNormalizeTable, and in
// single precision on a normalised detail plane.
void MP_PSFLocalMidtoneBlendWorker(TaskFuncParams task);
void MP_PSFMidtoneDetailBlendWorker(TaskFuncParams task);
