#pragma once

// Colour contrast: each channel of a pixel is pushed away from the
// edge-keeping mean of that channel in its window and scaled back to the
// pixel's luminance, so local colour differences grow while brightness keeps
// its course; the curve over the pixel's luminance decides how much is used.
//
// p[0][0] radius factor (as local contrast), p[1][0] strength
// s = (p[1][0] - 0.25) x 8, row 2 the curve, p[3][0] blend mode, p[3][1]
// opacity, row 4 geometry. The caller fills lx for the radius. Source and
// destination may be one buffer; the engine scratch block keeps the result
// after the call (composites rely on it). 0, or -1 with the destination
// untouched when a buffer cannot be had; a cancelled run leaves it too.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelColorContrast(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Curve of row 2, the inverse-difference table 1 / (|d| / 65535 + 0.01) and
// the signed power table s x (i/65535)^(1 + 4 i/65535) in MP_PowerLUT,
// entries [rowBegin, rowEnd).
void MP_MT_CalcColorContrastLUTs(TaskFuncParams task);
// Scratch rows of the plain and masked effect (MP_WindowSmoothJob).
void MP_ColorContrastWorker(TaskFuncParams task);
void MP_ColorContrastMaskedWorker(TaskFuncParams task);
