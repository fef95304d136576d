#pragma once

// Luminance curve operators: each builds a six-point luminance curve and hands
// it to MP_calcPixelGradationLagrange, which multiplies every channel by the
// curve's gain at the pixel's luminance.
//
//   MP_calcPixelHistogramEqualize        p[0][0] strength s: the curve moves s
//       of the way towards the picture's cumulative luminance distribution.
//       The curve is left in row 0 of the caller's block and p[1][0] becomes
//       its integer part (the block is handed to the curve operator as it is:
//       blend row 1, geometry row 2). A picture whose sampled luminances all
//       lie in the ends of the histogram gives the identity curve.
//   MP_calcPixelDynamicLuminance         p[0][0] intensity i (0.5 neutral),
//       p[1][0] compression k; blend row 2, geometry row 3. The curve, then a
//       black and white stretch at levels 0 and 1, on a work image when masked.
//   MP_calcPixelDoubleDynamicLuminance   the same curve applied twice, always
//       on a work image.
//
// Source and destination may be one buffer. Result 0, or -1 when the work
// image or the geometry state cannot be had (destination untouched).

#include "engine/task_runner.h"

struct MP_Params;

// The curve of the dynamic-luminance operators: y values at x = 0, 0.2, ..., 1.
void MP_DynamicLuminanceCurve(float intensity, float compression, float y[6]);

int MP_calcPixelHistogramEqualize(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDynamicLuminance(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDoubleDynamicLuminance(int width, int height, unsigned short* source, unsigned short* destination,
                                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
