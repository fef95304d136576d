#pragma once

struct MP_Params;

// Multiplies every pixel by two 3 x 3 matrices in turn (rows 3 and 4 of the
// parameter block, row by row), in 10-bit fixed-point integer arithmetic with
// 2 fractional bits in between; results are clamped to 0..65535. Source and
// destination may be the same buffer. The bytes-per-pixel arguments are not
// read. 0, or -1 when the scratch cannot be had (nothing written); after a
// cancel the destination keeps its input.
int MP_calcPixelColorSpaceConversion(int width, int height, unsigned short* source, unsigned short* destination,
                                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
