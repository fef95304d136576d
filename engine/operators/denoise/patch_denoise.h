#pragma once

// Patch-similarity denoise in three sizes. Each output pixel becomes
// f x m + (1 - f) x c, with m the patch-similarity mean of its search window
// and f the mix curve (row 2) at its luminance; strength p[0][0], quality
// p[1][0]:
//   MP_calcPixelDeNoiseHD    K 1 or 2, L = step + 1 (1..10)
//   MP_calcPixelDeNoiseUHD   K 2, L = step + 11 (11..20)
//   MP_calcPixelDeNoiseU2HD  K 2, L = (int)(q x 49 + 1.001), clamped to 0..50
// Source and destination may be the same buffer. Result 0, or -1 when the
// float plane or the geometry state cannot be had (nothing written).

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelDeNoiseHD(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseUHD(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseU2HD(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

void MP_PatchDeNoiseWorker(TaskFuncParams task);
void MP_PatchDeNoiseMaskedWorker(TaskFuncParams task);
