#pragma once

// Soft contrast and soft detail, least form: each pixel is compared with a
// box-blurred luminance plane of the picture (radius a fraction of the larger
// side) and its channels are scaled by the resulting gain, faded by the curve
// "Maskierung" of row 2 over the pixel's luminance (lumr, lumg, lumb).
//
//   MP_calcPixelSoftContrast  p[0][0] smoothing, p[1][0] strength (contrast
//       factor 8 p - 4, 0.5 neutral; below 0.5 the plane is inverted); reads
//       the source, writes the destination.
//   MP_calcPixelSoftDetail    p[0][0] smoothing, p[1][0] detail (2 p - 1);
//       works in place on the destination, the source argument is not read.
//
// Both: row 2 the curve, blend row 3, geometry row 4. The plane lives in the
// engine scratch block. Result 0, or -1 when the plane or the geometry state
// cannot be had (destination untouched). This least form has no detail
// prefilter and no iterative variants; the full soft family completes it.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelSoftContrast(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSoftDetail(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
