#pragma once

// Row bands of the alignment routines: T = the engine thread count bands,
// band k (1..T) ending at min(rows, (int)((float)k * rows / T)) and starting
// where band k - 1 ended. Every band is submitted in task group g, an empty
// one too, and the group is waited for. With g < 0 all rows run in the
// calling thread. The job descriptor lives on the caller's stack, so calls
// in different groups never share one.

#include "engine/task_runner.h"

// Bands in group g; under the cancel flag the task runner starts none of
// them and the rows stay undone.
void MP_RunAlignmentBands(int g, TaskFunc worker, void* job, int rows, int bands);

// The same for work that must not stop halfway (copying a result back into
// the caller's image): bands the cancel flag kept from starting run in the
// calling thread after the wait.
void MP_RunAlignmentBandsToCompletion(int g, TaskFunc worker, void* job, int rows, int bands);
