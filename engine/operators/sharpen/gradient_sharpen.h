#pragma once

struct MP_Params;

// An unsharp mask whose blur follows the local brightness gradient: the
// image is averaged along a cross of two lines (along and across the
// gradient of a strongly blurred luminance plane) whose length grows with the
// gradient, and the pixel is pushed away from that average; a contrast mix,
// a luminance-change limiter and a colour mix temper the result. p[0][0]
// gradient radius, p[1][0] amount, p[2][0] blur width, p[3][0] change limit,
// p[4][0] contrast adaptivity, p[5][0] luminance only, p[6][0] blend mode,
// p[6][1] opacity, row 7 geometry. Source and destination may be one buffer.
// 0, or -1 when the scratch block or the blur's plane cannot be had (nothing
// written); a cancelled run keeps the destination.
int MP_calcPixelGradientSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
