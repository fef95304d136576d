#pragma once

// Flatten denoise: one gain for all three channels moves a pixel's luminance
// towards the plain mean luminance of its kernel window, fully where the
// window is flat and not at all where it shows detail, mixed with the pixel
// by the curve over its luminance. Hue and saturation stay.

#include "engine/task_runner.h"

struct MP_Params;

// p[0][0] radius (x 50), p[1][0] strength, row 2 curve, row 3 blend, row 4 geometry.
int MP_calcPixelDeNoiseFlatten(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Indices [rowBegin, rowEnd) of the curve and the detail power (i k)^(0.01 + 1.49 a).
void MP_MT_CalcDeNoiseFlattenLUTs(TaskFuncParams task);
void MP_DeNoiseFlattenWorker(TaskFuncParams task);
void MP_DeNoiseFlattenMaskedWorker(TaskFuncParams task);
