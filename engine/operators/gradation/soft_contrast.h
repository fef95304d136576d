#pragma once

// Soft contrast, soft detail, luminance contrast and soft astro detail: each
// pixel is compared with a box-blurred luminance plane of the picture (radius
// a fraction of the larger side) and its channels are scaled by the resulting
// gain, faded by a curve over the pixel's luminance. The luminance takes the
// detail prefilter's per-pixel weights while the prefilter flags are set,
// else lumr, lumg, lumb.
//
//   MP_calcPixelSoftContrast  p[0][0] smoothing, p[1][0] strength (8 p - 4,
//       0.5 neutral; below 0.5 the plane is inverted); curve row 2, blend
//       row 3, geometry row 4. Reads the source, writes the destination.
//   MP_calcPixelSoftDetail    p[0][0] smoothing, p[1][0] detail (2 p - 1);
//       rows as soft contrast. Works in place on the destination.
//   MP_calcPixelLuminanceContrast  p[0][0] strength, p[1][0] detail radius,
//       p[2][0] brightness (exponent of the power table); curve row 3, blend
//       row 4, geometry row 5. Works in place on the destination.
//   MP_calcPixelSoftAstroDetail  p[0][0] strength and mix, p[1][0] radius;
//       no curve, blend row 2, geometry row 3. Reads the source.
//
// "Works in place": the source argument is not read; callers pass the
// destination for both. Result 0, or -1 (MP_OUTOFMEMORY) with the
// destination untouched when the plane, the geometry state or the blur's
// working storage cannot be had.
//
// The Iter variants serve the iterative tone mapping, which lends them its
// plane (width x height values), prefilter (width x height x 3) and
// temporary (width x height) buffers for a whole run. They work in place.
// Both return -1 without work when the plane or prefilter buffer is missing;
// soft detail's also without the temporary, while soft contrast's then runs
// with an unblurred plane.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelSoftContrast(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSoftDetail(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelLuminanceContrast(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSoftAstroDetail(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

int MP_calcPixelSoftContrastIter(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                                 unsigned short* plane, unsigned short* prefilter, unsigned short* temporary);
int MP_calcPixelSoftDetailIter(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                               unsigned short* plane, unsigned short* prefilter, unsigned short* temporary);
