#pragma once

// Camera-shake reduction ("Verwacklungen reduzieren"): on each level, from
// the largest kernel radius down, the blur kernel is estimated from the
// luminance of the source and every pixel is raised by its relative excess
// over the kernel-blurred surround. In place the levels compound; with two
// buffers the destination holds the last level's result. Result 0, or -1
// when the scratch, the kernel or the geometry state cannot be had (nothing
// written). Images below 4 pixels on a side, uniform images and settings
// that are not numbers come back unchanged.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelKernelSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Deconvolution of all three channels by the luminance gain: in 8-pixel
// blocks, and pixel by pixel with the geometry sets of row 8.
void MP_PSFDeconvolveWorker(TaskFuncParams task);
void MP_PSFDeconvolveMaskedWorker(TaskFuncParams task);
