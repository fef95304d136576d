#pragma once

// Luminance HD sharpen ("Schärfen Luminance (HD)") and its wider and masked
// forms: the weighted mean m = S / W of the luminance denoise, with the pixel
// pushed away from it instead: c + 1.2 f (c - m), f the "Maskierung" curve
// over the pixel's luminance; the plain workers clamp. Strength p[0][0]
// (filter width as the luminance denoise), quality p[1][0], curve row 2,
// blend row 3, geometry row 4:
//   MP_calcPixelHDLumSharpen     K 1 or 2, L = step + 1
//   MP_calcPixelUHDLumSharpen    K 2, L = step + 11
//   MP_calcPixelU2HDLumSharpen   K 2, L = (int)(49 q + 1.001) within 0..100
//   MP_calcPixelMaskHDLumSharpen the HD sharpen through the detail mask of
//                                MP_calcPixelMaskDeNoiseLumHD (its rows)
// Source and destination may be the same buffer. Result 0, or -1 with
// nothing written when a buffer cannot be had.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelHDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelUHDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelU2HDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelMaskHDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

void MP_HDLumSharpenWorkerR1(TaskFuncParams task);
void MP_HDLumSharpenWorkerR2(TaskFuncParams task);
void MP_HDLumSharpenMaskedWorkerR1(TaskFuncParams task);
void MP_HDLumSharpenMaskedWorkerR2(TaskFuncParams task);
