#pragma once

// Colour mix and the blend back toward the unprocessed picture.
//
// MP_calcPixelColorMix: moves every pixel toward one colour scaled to the
// pixel's luminance. p[0][0] amount a; colour row 1 (p[1][2..4]; an all-zero
// colour is the neutral grey); blend row 2, geometry row 3.
//   channel = (1 - a) x v + Y x k x C,  k = a / (lum . C + 0.001)
// Source and destination may be one buffer.
//
// MP_calcPixelOriginalBlend: the source is the unprocessed picture and is
// only read; the destination holds the processed picture and is changed in
// place: cur + w x d x (org - cur), d = 2 p[0][0] - 1, w the mask curve of
// row 1 at the processed pixel's luminance; blend row 2, geometry row 3. The
// blend, the mask and pixels outside the geometry sets start from the
// processed pixel. One buffer for both changes nothing.
//
// Result 0, or -1 when the geometry state cannot be had (nothing written);
// settings that are not finite numbers leave the image as it is.

struct MP_Params;

int MP_calcPixelColorMix(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelOriginalBlend(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
