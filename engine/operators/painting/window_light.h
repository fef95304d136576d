#pragma once

// MP_calcPixelLightWindow lets light fall through a window onto the picture:
// a window picture (slots 790..799, 8- or 16-bit RGB, chosen by p[0][0]; a
// negative choice or one past the family is an empty slot) is turned,
// enlarged over the picture and stamped into a light image. Where no light
// falls the picture is darkened through one power curve, where it falls it
// is lifted through another and the light added, weighted by a curve of the
// picture's luminance; a second pass adds a glow from the blurred light.
//
// Rows read (strengths clamped to [0, 1]): p[1][0] window size (the window
// covers 1 + p of the picture, centred), p[2][0] turn of the window in full
// turns, p[3][0] light intensity P (first pass, and the exponents 1.2 P + 1
// and 0.8 P + 1 of the lift and darkening), p[4][0] glow G (blur radius and
// strength of the second pass), row 5 the luminance curve, row 6 layer
// method and opacity, row 7 geometry sets.
//
// Source and destination may be one buffer. Returns 0, or -1 with nothing
// written when the slot is empty or a working buffer cannot be had; a
// cancelled run leaves the destination as it came.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelLightWindow(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Entries [rowBegin, rowEnd) of the curve C (row 5, second shared float
// table) and the power tables TA (first) and TB (third).
void MP_MT_CalcLightWindowLUTs(TaskFuncParams task);

// The plain and the masked compositor (geometry row 7).
void MP_LightWindowWorker(TaskFuncParams task);
void MP_LightWindowBlendWorker(TaskFuncParams task);
