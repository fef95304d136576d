#pragma once

// Local contour: a pixel is brightened (or darkened) in proportion to how far
// its luminance lies from the bilateral mean of its neighbourhood, on either
// side, so contours and fine structure light up (or sink) while flat areas
// stay. The change grows with the square of each channel, so black stays
// black; the curve over the pixel's luminance decides how much is used.
//
// p[0][0] radius factor (as local contrast), p[1][0] strength
// s = (p[1][0] - 0.5) x 3, row 2 the curve, p[3][0] blend mode, p[3][1]
// opacity, row 4 geometry. The caller fills lx for the radius.
//
// The engine scratch block holds the source's luminance plane after the
// call; composites rely on it. The destination is written directly: each
// pixel reads only its own source pixel and the plane, so source and
// destination may be one buffer. 0, or -1 with nothing written when the
// scratch or the geometry state cannot be had.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelLocalContour(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Curve of row 2 and the inverse-difference table 1 / (|d| / 65535 + 0.01),
// entries [rowBegin, rowEnd).
void MP_MT_CalcLocalContourLUTs(TaskFuncParams task);
// Destination rows of the plain and masked effect (MP_LocalContrastJob).
void MP_LocalContourWorker(TaskFuncParams task);
void MP_LocalContourMaskedWorker(TaskFuncParams task);
