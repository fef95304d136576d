#pragma once

// Colour clouds removal: each pixel's colour is blended towards the
// edge-keeping mean colour of its window, the more the flatter the window's
// luminance, and rescaled to the pixel's own luminance, so brightness and
// detail stay and only the colour is smoothed. The exposure series runs it
// on its images.
//
// p[0][0] radius factor (x 500 x previewscalingfactor x
// unit_kernel_multiplier), p[1][0] strength s, row 2 the curve, p[3][0]
// blend mode, p[3][1] opacity, row 4 geometry. The caller fills lx for the
// radius. Source and destination may be one buffer; the engine scratch block
// keeps the result after the call. 0, or -1 with the destination untouched
// when a buffer cannot be had.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelColorClouds(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Curve of row 2, the range table 1 / (d / 65535 + 0.01) and the smoothing
// table ((i / 65535)^(1.95 s + 0.05))^2 in MP_PowerLUT, entries [rowBegin, rowEnd).
void MP_MT_CalcColorCloudsLUTs(TaskFuncParams task);
// Scratch rows of the plain and masked effect (MP_WindowSmoothJob).
void MP_ColorCloudsWorker(TaskFuncParams task);
void MP_ColorCloudsMaskedWorker(TaskFuncParams task);
