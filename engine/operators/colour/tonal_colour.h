#pragma once

// Tonal colour operators: each channel (or the pixel's luminance) through a
// fixed tone function.
//   Negative:     every channel inverted.        Layer row 0, geometry row 1.
//   Sepia:        towards the toned luminance by the strength of a mask curve
//                 over luminance. Row 0 curve, row 1 tone colour at
//                 p[1][2..4]; layer row 2, geometry row 3.
//   GammaColor:   each channel to its own exponent (1 - p) x 1.99 + 0.005,
//                 p = p[0..2][0]. Layer row 3, geometry row 4.
//   ColorBalance: the same with coupled exponents, so one channel's slider
//                 moves the other two the opposite way. Rows as GammaColor.
//   SigmoidColor: per channel a gamma (rows 0, 2, 4) and a logistic S-curve
//                 of steepness (rows 1, 3, 5). Layer row 6, geometry row 7.
// Source and destination may be one buffer. Result 0, or -1 when the
// geometry state cannot be had (nothing written); settings that are not
// finite numbers leave the image as it is.

struct MP_Params;

int MP_calcPixelNegative(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSepia(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelGammaColor(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelColorBalance(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSigmoidColor(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
