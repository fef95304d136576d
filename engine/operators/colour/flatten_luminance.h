#pragma once

// Luminance flattening: in flat, low-detail areas whose luminance is close to
// that of a reference colour, the source is replaced in proportion by a
// desaturated, softened and power-curved version of itself.
//   p[0][0] strength a, p[1][0] window width w, p[2][0] curve control e
//   (exponent (1 - e) x 1.9 + 0.05), p[3][2..4] reference colour;
//   blend row 4, geometry row 5.
// Source and destination may be one buffer; the caller's block is not
// changed. Result 0, or -1 when the work image, a plane or the geometry state
// cannot be had (destination untouched). Fills MP_SharedIntTables[0] (the
// luminance window) and [1] (the power curve).

#include "engine/task_runner.h"

#include <cstdint>

struct MP_Params;

int MP_calcPixelFlattenLuminance(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The two planes of the source: mean = channel sum / 3; flatness 65535 where
// the 7 x 7 neighbourhood (inside the picture) varies by less than 2.5 % of
// the range, 0 from a quarter of the range on. Not blurred.
void MP_CalcFlattenPlanes(int width, int height, const uint16_t* source, uint16_t* flatness, uint16_t* mean);

// Entries 0..65535 of the luminance window around `reference` for the width
// w and strength a: trunc(sqrt(1 - min(|ref - i / 65535|, d) / d) x 16383 a)
// with d = 0.15 w + 0.1.
void MP_FillFlattenWindow(int32_t* table, float reference, float w, float a);
