#pragma once

struct MP_Params;

// Twins that mix the local contrast operator's result into the image by a
// gradient map: the HD sharpen where the luminance gradient is large (with a
// strong local contrast), the soften where it is small (with the reversing
// local contrast, which pulls flat areas towards their mean). p[0][0]
// gradient radius (x 50, at most 500), p[1][0] gradient curve, p[2][0]
// strength, row 4 the local contrast's curve, p[5][0] blend mode, p[5][1]
// opacity, row 6 geometry; the caller fills lx. The caller's block is the
// same afterwards but for row 6's geometry fields. Source and destination may
// be one buffer. 0, or -1 when a plane or the local contrast cannot be had
// (nothing written).
int MP_calcPixelGradientHDSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelGradientSoften(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
