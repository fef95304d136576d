#pragma once

// Chromatic aberration suppression: around each pixel, how far the colours of
// neighbours of similar luminance lie from the pixel's own colour decides how
// far the pixel is pulled to the grey of its own luminance.
//
// p[0][0] radius factor: radius t = p[0][0] x 30 x previewscalingfactor x
// unit_kernel_multiplier, at least 1, at most the kernel table's 500; every
// pixel of the window is sampled, kernel exp(-(x^2 + y^2) / t^2).
// p[1][0] strength (power = p[1][0] x 20), p[2][0] blend mode, p[2][1]
// opacity, row 3 geometry. The caller fills lx for the radius. The
// luminance plane and the result share one engine scratch block of 8 bytes a
// pixel; the driver allocates nothing of its own.
// Source and destination may be one buffer. 0, or -1 with the destination
// untouched when a buffer cannot be had.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelChromaticAberration(int width, int height, unsigned short* source, unsigned short* destination,
                                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The radius t of the block.
int MP_ChromaticAberrationRadius(const MP_Params* params);

// Scratch rows of the plain and masked effect (MP_WindowSmoothJob).
void MP_ChromaticAberrationWorker(TaskFuncParams task);
void MP_ChromaticAberrationMaskedWorker(TaskFuncParams task);
