#pragma once

// Colour families and channel exchange.
//   ColorPalette:  raises or lowers each pixel's saturation by how close its
//                  colour lies to eight reference colours (red, orange,
//                  yellow, green, cyan, blue, magenta, rose), each with its own
//                  strength 2 p[k][0] - 1, k = 0 .. 7. Layer row 8, geometry 9.
//   ColorSpectrum: the same, and lowers the value by half the weighted sum:
//                  colours that gain saturation get darker.
//   ColorExchange: mixes red with green (p[0][0]), red with blue (p[1][0]) and
//                  green with blue (p[2][0]) in turn: 0 none, 0.5 the mean,
//                  1 a swap. Layer row 3, geometry row 4.
// Source and destination may be one buffer. Result 0, or -1 when the
// geometry state cannot be had (nothing written); settings that are not
// finite numbers leave the image as it is.

struct MP_Params;

int MP_calcPixelColorPalette(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelColorSpectrum(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelColorExchange(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
