#pragma once

// What the view renderers share: the display lookup table and the band
// launch of the multithreaded renderers.

#include "engine/shared_tables.h"
#include "engine/task_runner.h"

#include <cstdint>

// The display lookup table: 65,536 signed 32-bit entries, the first of the
// engine's shared int tables. Renderers rebuild what they read at each call.
inline int32_t* MP_DisplayLUT() { return MP_SharedIntTables[0]; }

// Entry i = (int)(powf(i / 65535, g) x 65535) with g the engine's float gamma.
void MP_BuildDisplayGammaLUT();

// Cuts rows [first, end) into T bands (T = the engine thread count; band i
// ends at first + (int)(i x rows / T) in single precision), runs `worker` on
// every non-empty band with `job` as its job descriptor and waits for them.
void MP_RunRenderBands(TaskFunc worker, void* job, int first, int end);
