#pragma once

// The 3 x 3 sharpen pair: each pixel's luminance is stretched inside the
// range of its neighbourhood and its three channels are scaled by the ratio.
// MP_calcPixelSharpen works in floats with a curve and the full layer method
// (the still-image preview runs it in place on every preview);
// MP_calcPixelSubSharpen mixes the range with the pixel's own luminance, works
// in 16-bit units and knows only geometry sets (the chain runs it between the
// passes of its sub-average denoise).

#include "engine/task_runner.h"

struct MP_Params;

// p[0][0] strength, row 1 curve, row 2 blend, row 3 geometry.
int MP_calcPixelSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// p[0][0] strength s, p[1][0] neighbourhood share m, row 2 geometry.
int MP_calcPixelSubSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

void MP_SharpenWorker(TaskFuncParams task);
void MP_SharpenMaskedWorker(TaskFuncParams task);
void MP_SubSharpenWorker(TaskFuncParams task);
void MP_SubSharpenMaskedWorker(TaskFuncParams task);
