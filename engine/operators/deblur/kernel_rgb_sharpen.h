#pragma once

// Camera-shake reduction per colour channel ("Verwacklungen reduzieren
// (Farbe)"): the level schedule of the luminance form runs once for each
// channel; every level estimates the kernel from that channel of the current
// result and multiplies that channel of the source by its gain. A channel
// that is 0 stays 0. Result 0, or -1 when the scratch, the kernel or the
// geometry state cannot be had (nothing written).

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelKernelRGBSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Channel job.channel of job.source into job.luminancePlane, rows [begin, end).
void MP_PSFChannelPlaneWorker(TaskFuncParams task);
// Deconvolution of channel job.channel: in 8-pixel blocks, in 32-pixel
// blocks, and pixel by pixel with the geometry sets (a pixel the sets leave
// out gets its source value).
void MP_PSFChannelDeconvolveWorker(TaskFuncParams task);
void MP_PSFChannelDeconvolveWideWorker(TaskFuncParams task);
void MP_PSFChannelDeconvolveMaskedWorker(TaskFuncParams task);
