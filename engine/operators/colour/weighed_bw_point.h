#pragma once

// Black and white points chosen from the picture or from a spread, stretched
// by the table passes of bw_point.h and blended back over the source.
//
//   MP_calcPixelWeighedRGB      per channel c a black level from the channel's
//                               histogram, at the clip amount p[c][0] (c = 0..2);
//                               white stays at 1. Blend row 3, geometry row 4.
//   MP_calcPixelWeighedBW       levels 0.45 s and 1 - 0.45 s of the spread
//                               s = p[0][0]. Blend row 1, geometry row 2.
//   MP_calcPixelHalfWeighedBW   levels from the histogram of all channel values
//                               at the spread p[0][0], half-strength stretch.
//                               Blend row 1, geometry row 2.
//
// The two BW drivers leave the levels they used in the caller's lummin and
// lummax. Work image and histograms are allocated for the call. Result 0, or
// -1 (MP_OUTOFMEMORY) when the work image, a histogram, the stretch's table
// or the geometry state cannot be had; the destination is then not written.
// Source and destination may be one buffer; the byte counts are not read. A
// setting that is not a finite number leaves the image as it is. A cancelled
// run leaves the destination unwritten.

struct MP_Params;

int MP_calcPixelWeighedRGB(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelWeighedBW(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelHalfWeighedBW(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
