#pragma once

// Luminance patch-similarity denoise ("Entrauschen Luminance (HD)" and its
// wider and iterated forms). Each pixel becomes (1 - f) c + (f / W) S: the
// weighted mean of the candidate colours, weighted by luminance patches only,
// mixed in by the "Maskierung" curve f over the pixel's luminance. Strength
// p[0][0] (filter width 1e-6 + 0.09 s^2 at full size), quality p[1][0]:
//   MP_calcPixelDeNoiseLumHD      K 1 or 2, L = step + 1; curve row 2, blend row 3, geometry row 4
//   MP_calcPixelDeNoiseLumUHD     K 2, L = step + 11; rows as HD
//   MP_calcPixelDeNoiseLumU2HD    K 2, L = (int)(49 q + 1.001) within 0..100; rows as HD
//   MP_calcPixelDeNoiseLumIterHD  K 1, L = step + 1; curve row 3, blend row 4, geometry row 5
// (the chain runs the iterated form repeatedly; p[2][0] is its run count).
// Source and destination may be the same buffer. Result 0, or -1 when the
// working image, the distance buffers or the geometry state cannot be had
// (nothing written then).

#include "engine/operators/denoise/lum_patch.h"
#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelDeNoiseLumHD(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseLumUHD(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseLumU2HD(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseLumIterHD(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

void MP_DeNoiseLumWorkerR1(TaskFuncParams task);
void MP_DeNoiseLumWorkerR2(TaskFuncParams task);
void MP_DeNoiseLumMaskedWorkerR1(TaskFuncParams task);
void MP_DeNoiseLumMaskedWorkerR2(TaskFuncParams task);

// The spec of the denoise workers (the HD size and rows left to the caller).
MP_LumPatchSpec MP_LumDeNoiseSpec();
