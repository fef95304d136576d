#pragma once

// Colour denoise: every pixel takes the colour of the bilateral mean of its
// kernel window, carried to the pixel's own luminance, mixed with the pixel by
// the strength and the curve over its luminance. Chroma noise goes, the
// luminance stays.

#include "engine/task_runner.h"

struct MP_Params;

// p[0][0] radius (x 50 / 3), p[1][0] strength, row 2 curve, row 3 blend, row 4 geometry.
int MP_calcPixelDeNoiseColor(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Radius and step: r0 = (int)(slider x 50 / 3 x previewscalingfactor x
// unit_kernel_multiplier), brought down to a multiple of 4; below 1 it gives
// radius 1 and step 1, otherwise that multiple and step 4.
void MP_DeNoiseColorRadius(MP_Params* params, int* radius, int* step);

// Indices [rowBegin, rowEnd) of the curve and of the signed reciprocal table
// 1 / (|d| k + 0.001).
void MP_MT_CalcDeNoiseColorLUTs(TaskFuncParams task);
// Rows [rowBegin, rowEnd) x columns [colBegin, colEnd) of the scratch.
void MP_DeNoiseColorWorker(TaskFuncParams task);
void MP_DeNoiseColorMaskedWorker(TaskFuncParams task);
