#pragma once

// "Entrauschen (Banding)": a bilateral mean over the kernel window, mixed back
// towards the pixel as far as the window shows detail, limited by the
// "Maskierung" curve over the pixel's luminance. Smooths banding and fine
// noise in skies and gradients while edges and texture stay.

#include "engine/task_runner.h"

struct MP_Params;

// p[0][0] radius (x 500), p[1][0] strength, row 2 curve, row 3 blend, row 4 geometry.
int MP_calcPixelDeNoiseBanding(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Indices [rowBegin, rowEnd) of the curve, the range weight 1 / (i k + 0.01)
// and the detail power (i k)^(0.05 + 1.45 a).
void MP_MT_CalcDeNoiseBandingLUTs(TaskFuncParams task);
void MP_DeNoiseBandingWorker(TaskFuncParams task);
void MP_DeNoiseBandingMaskedWorker(TaskFuncParams task);
