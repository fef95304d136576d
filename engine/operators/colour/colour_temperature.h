#pragma once

// Colour temperature: warms (t above the neutral point 0.353851852) or cools
// (below) a picture by bending each channel through its own power curve,
// faded by a mask curve over the pixel's luminance.
//   p[0][0] temperature t (0 .. 1);  row 1 mask curve (six points);
//   blend row 2, geometry row 3.
// Per pixel: (1 - w) x v + w x power_c[v], w = mask[luminance]. No power
// function runs per pixel: the power tables (MP_MT_CalcChannelPowerLUTs) and
// the mask table (fourth shared float table) are filled once a call.
// Source and destination may be one buffer. Result 0, or -1 when the
// geometry state cannot be had (nothing written); settings that are not
// finite numbers leave the image as it is.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelColorTemperature(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The balanced exponents of red, green and blue for temperature t, each
// clamped to 0 .. 4 (1, 1, 1 at the neutral point).
void MP_ColorTemperatureExponents(float t, float exponents[3]);

// Entries [rowBegin, rowEnd) of the mask table from the six points of row 1.
void MP_MT_CalcTemperatureMaskLUT(TaskFuncParams task);
