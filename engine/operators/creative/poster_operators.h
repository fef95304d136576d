#pragma once

// The poster effects of the creative family: brightness cut into levels,
// pop-art tiles and psychedelic hues. Every driver has the operator driver
// call and accepts source == destination; the result is the same for any
// thread count and in place. pN is parameter row N, element 0.

#include "engine/task_runner.h"

struct MP_Params;

// Posterize: every pixel is scaled so that its luminance drops to the level
// below it, the levels step = (0.3 - p0 x 0.3) x 0.99 + 0.005 apart; hue and
// saturation stay. Row 1 blend row, row 2 geometry sets. Fills the first
// shared float table. 0, or -1 with nothing written when the geometry state
// cannot be had.
int MP_calcPixelPosterize(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Pop art: k x k reduced copies of the picture (k = p0 x 9.01 + 1, 1..10),
// each with its own hue (offset p1, step p3 from tile to tile), saturation
// moved by p2 x 2 - 1 and the brightness posterized by p4. Row 5 blend row,
// row 6 geometry sets. Fills the first shared float table and takes the
// engine scratch block. 0, or -1 with nothing written when the scratch
// block or the geometry state cannot be had.
int MP_calcPixelPopart(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Psychedelic colours: the hue turned by (lum - 0.5) x p2 x 3600 + (p0 - 0.5)
// x 360 degrees, the saturation moved by p1 x 2 - 1, mixed with the pixel by
// the luminance curve of row 3. Row 4 blend row, row 5 geometry sets. Fills
// the operator curve table and takes the engine scratch block. 0, or -1 with
// nothing written when the scratch block or the geometry state cannot be
// had.
int MP_calcPixelPsycho(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Table worker: entries [rowBegin, rowEnd) of the first shared float table,
// T[0] = 0 and T[i] = (b - fmod(b, step)) / b x 0.99 + 0.005 with b = i / 65535
// and step the job's `exponent` field.
void MP_MT_CalcPosterizeLUT(TaskFuncParams task);
