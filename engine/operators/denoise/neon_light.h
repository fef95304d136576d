#pragma once

// Neon light: the parts of a picture that have a chosen colour glow like neon
// tubes on a darkened picture. A power curve darkens the image, a plane marks
// how close each pixel's colour direction is to the neon colour, a wide box
// blur turns that plane into a glow, and the glow is added in the neon colour.

#include "engine/task_runner.h"

struct MP_Params;

// p[0][0] glow intensity (x 5), p[1][0] glow size, p[2][0] darkening
// (exponent 10 p^2 + 1), p[3][2..4] neon colour, row 4 blend, row 5 geometry.
// The result is built in the scratch and copied at the end.
// -1 when the scratch or the blur's working plane cannot be had; the
// destination is then untouched.
int MP_calcPixelNeonLight(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The blur radius of the glow for an image of width x height.
float MP_NeonLightGlowRadius(int width, int height, float size);

// Rows [rowBegin, rowEnd) of the hue-match plane: 32767 where a pixel's colour
// direction is the neon direction, 0 from a component difference of 0.6 on.
void MP_NeonLightHueMatchWorker(TaskFuncParams task);
void MP_NeonLightWorker(TaskFuncParams task);
void MP_NeonLightMaskedWorker(TaskFuncParams task);
