#pragma once

struct MP_Params;

// Sub-average denoise: each pixel mixed with the plain mean of its window, the
// mean's share shrinking as a luminance difference measure grows. No tables,
// no curve, no layer method; only geometry sets limit it.
//   p[0][0] amount a, 0..1 (0 leaves the image as it is)
//   p[1][0] mean share b, 0..1              row 2 geometry sets
// The window has its own border rule: without panorama mode the clamped rows
// above and below always count and a column outside the image is left out;
// in panorama mode the columns wrap and a row outside the image is left out.
// Source and destination may be the same buffer. Result 0, or -1 when the
// scratch or the geometry state cannot be had (nothing written). After a
// cancel the destination keeps its input.
int MP_calcPixelSubDeNoiseAverage(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
