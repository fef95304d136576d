#pragma once

// A spot of coloured light: a spot texture shaped by a power curve, placed
// in a square canvas of 1,174 pixels, turned about the canvas centre,
// stamped as a square at a chosen point and size, tinted and added.
//
// Texture: slots 740..763 (p[0][0]), 8- or 16-bit RGB of at most 1,099
// pixels on a side (it is placed so that its last row and column land on
// canvas row and column 1,098); a larger one gives -1 before anything is
// written. Rows read (strengths clamped to [0, 1]): p[1][0] size (half side
// max(width, height) x (2.99 p + 0.01) / 2), p[2][0] rotation (upright at
// 0.625), p[3][0] intensity p^0.8, p[4][0] exponent 3 p^0.75 + 1 of the
// power curve, p[5][0..1] the centre as fractions of the picture (any
// value), p[6][2..4] the red, green and blue tint, row 7 layer method and
// opacity, row 8 geometry sets. The plain step adds in integers with 15-bit
// factors; the blended step in the float convention.
//
// Source and destination may be one buffer. Returns 0, or -1 with nothing
// written when the slot is empty, the texture too large or a working buffer
// cannot be had.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelStructureSpot(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Entries [rowBegin, rowEnd) of the spot's power table (first shared int table).
void MP_MT_CalcSpotPowerLUT(TaskFuncParams task);
// The masked and the plain compositor.
void MP_LightSpotBlendWorker(TaskFuncParams task);
void MP_LightSpotWorker(TaskFuncParams task);
