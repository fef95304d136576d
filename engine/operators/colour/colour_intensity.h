#pragma once

// Colour intensity and vibrance: three per-pixel operators that push the
// channels of a pixel apart (more colour) or together (less) through one
// power curve of the logarithm while keeping the channel sum, faded by a mask
// curve over the pixel's luminance. The vibrance pair spares pixels that are
// already saturated and hues near orange (skin).
//   p[0][0] strength s (0.5 and up: more colour, below: less)
//   row 1   mask curve (six points) over the luminance
//   p[2][0], p[2][1] layer method, opacity in percent;  row 3 geometry sets
// Every channel is lifted to v x 0.999 + 0.001 first, so no output is below
// 0.001 of full scale. Source and destination may be the same buffer. Result
// 0, or -1 when the geometry state cannot be allocated (nothing written); a
// strength or curve point that is not a finite number leaves the image as it is.
// Fill MP_PowerLUT (log-power curve) and MP_CurveLUT (mask curve).

#include "engine/task_runner.h"

struct MP_Params;

// The curve exponent of a strength: 0 .. 1.25 below 0.5, 1.25 .. 6.25 from 0.5.
float MP_ColourCurveExponent(float strength);

int MP_calcPixelColorIntensity(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelColorVibrance(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSmartColorVibrance(int width, int height, unsigned short* source, unsigned short* destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Entries [rowBegin, rowEnd) of both tables of the vibrance drivers: the
// log-power curve with the job's exponent and factor, then the mask curve of row 1.
void MP_MT_CalcVibranceLUTs(TaskFuncParams task);
