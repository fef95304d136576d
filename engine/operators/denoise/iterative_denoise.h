#pragma once

// Iterative denoise: one variance denoise, then N passes of the min/max gain
// at falling strength, then one blend of the result with the source through
// the layer method.

#include "engine/task_runner.h"

struct MP_Params;

// p[0][0] variance radius, p[1][0] pass count (x 9 + 1), p[2][0] strength,
// row 3 curve, row 4 blend, row 5 geometry.
int MP_calcPixelDeNoiseIterative(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

void MP_DeNoiseIterativeStepWorker(TaskFuncParams task);
void MP_DeNoiseIterativeBlendWorker(TaskFuncParams task);
