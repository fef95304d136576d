#pragma once

// Exposure operators: a tone curve computed once per call as a 65,536-entry
// table, then one table read per channel. Slider positions are 0..1 with 0.5
// as the neutral middle. The byte-per-pixel arguments are not read: pixels
// are always three 16-bit channels. Source and destination may be the same
// buffer. A slider value that is not a finite number leaves the image as it is.

#include "engine/task_runner.h"

struct MP_Params;

// Re-exposure from setting a = p[0][0] to b = p[1][0] by the power curve
// v^g, g = (1.5 - b)^1.3 / (1.5 - a)^1.3, in 16-bit integers after the table.
// Also called directly with a zeroed block holding only those two values.
// Result 0, or -1 when the table cannot be allocated (nothing written). An
// exponent that is not a positive finite number (a or b at 1.5 or beyond)
// leaves the image as it is.
int MP_calcPixelReExposePicture(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Synthetic over- (v = p[0][0] above 0.5) or under-exposure: a gain over the
// luminance (lumr, lumg, lumb) plus a constant lift or drop. Fills
// MP_SharedFloatTable1. Never fails.
int MP_calcPixelSyntheticExposePicture(int width, int height, unsigned short* source, unsigned short* destination,
                                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// "Belichtung einstellen": slider E = p[0][0] and fine F = p[1][0] brighten or
// darken; darkening adds a slight stretch between the darkest and brightest
// pixel mean. p[2][0], p[2][1] layer method and opacity, row 3 geometry sets.
// Works in a float image in the engine scratch buffer and fills
// MP_SharedFloatTable1. Result 0, or -1 when the scratch buffer or the
// geometry state cannot be allocated (nothing written). A cancelled run
// leaves the destination unwritten.
int MP_calcPixelExposureValue(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Table bands [rowBegin, rowEnd) of the three curves.
void MP_MT_CalcReExposeLUT(TaskFuncParams task);
void MP_MT_CalcSyntheticExposeLUT(TaskFuncParams task);
void MP_MT_CalcExposureValueLUT(TaskFuncParams task);
