#pragma once

// RGB transform: each channel stretched between its own black and white
// point, then bent by its own gamma exponent.
//   rows 0, 1, 2: red black point, gamma, white point (sliders 0..1);
//   rows 3..5 green, rows 6..8 blue; blend row 9, geometry row 10.
//   white w = p x 0.999 + 0.001; black b = p x 0.999, at most w - 0.001;
//   exponent e = 1 + 0.99 x sign(m) x |m|^1.5, m = 1 - 2 x gamma slider.
//   x = clamp((v x unit - 0.975 b) / (w - 0.975 b), 0, 1); out = trunc(x^e x 65535)
//
// Automatic RGB transform: black and white points from the source histogram
// (0.25 % and 99.999 % of the pixels), then each channel's gamma by
// bisection until the channel's median meets the target level.
//   p[0][0] target level (trunc(p x 65536) on the 16-bit scale);
//   p[1][0] bisection steps 5 .. 11 (5 + trunc(6 p), p limited to 0..1);
//   blend row 2, geometry row 3.
// It leaves the running operator's progress share divided by the number of
// steps and moved past them; the dispatcher sets it again for the next operator.
//
// Source and destination may be one buffer. Result 0, or -1 when a working
// image or table cannot be had (the destination is then not written); slider
// values that are not finite numbers leave the image as it is. A cancelled
// run does not write a half-made picture into the destination.

#include "engine/operators/colour/bw_point.h"
#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelRGBTransform(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelAutoRGBTransform(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// What MP_RGBTransformWorker reads: the three black points, white points
// and exponents, red, green, blue.
struct MP_RGBTransformJob : MP_BWPointJob {
    float black[3];
    float white[3];
    float gamma[3];
};

// The black point, white point and exponent of channel sliders (black,
// gamma, white) as above.
void MP_RGBTransformChannel(float blackSlider, float gammaSlider, float whiteSlider, float* black, float* white,
                            float* exponent);

// Entries [rowBegin, rowEnd) of the three transform tables (the shared int
// tables), from the job's points and exponents.
void MP_MT_CalcRGBTransformLUTs(TaskFuncParams task);

// Rows [rowBegin, rowEnd): the per-channel transform of the source rows into
// the job's destination, through the tables of MP_MT_CalcRGBTransformLUTs.
void MP_RGBTransformWorker(TaskFuncParams task);
