#pragma once

// Multi-scale retinex with colour restoration. The logarithm of each channel
// (or of one luminance plane) is smoothed by a recursive Gaussian at up to
// five widths and the sum of the smoothed logarithms is taken from the
// logarithm of the pixel; the result, restored in colour and mapped through a
// fixed window of the log domain, is mixed into the source by a mask curve
// over the source's brightness, then blended by the layer method and the
// geometry sets.
//
// Rows: p[0][0] scale count N = int(4 p + 1); p[1][0] intensity (curve
// factor; raised to 0.8 in the luminance variant); p[2][0] light compression
// (window half width 3 d, d = 1 + 1.5 p, or 1.25 + 2.25 p in the luminance
// variant); rows 3 and 4 not read; row 5 the mask curve; row 6 layer method
// and opacity; row 7 geometry sets.
//
// The drivers return 0, or -1 (MP_OUTOFMEMORY) with the destination
// untouched when a buffer cannot be had, the core's included. Source and
// destination may be one buffer. The Iter entries serve the iterative tone
// mapping: they take the caller's result (width x height x 3) and, for the
// luminance variant, prefilter (width x height x 3) buffers, allocate no
// image of their own and report no final progress; -1 without work when a
// buffer is missing.

#include <cstdint>

struct MP_Params;

int MP_calcPixelRetinex(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelLumRetinex(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelRetinexIter(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                            unsigned short* result);
int MP_calcPixelLumRetinexIter(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                               unsigned short* result, unsigned short* prefilter);

// Coefficients of the third-order recursive Gaussian.
struct MP_RecursiveGauss {
    float B, b0, b1, b2, b3;
};
void MP_RecursiveGaussCoefs(MP_RecursiveGauss* coefs, float sigma);
// Filters `length` samples of `in` (element step `step`) forward into
// `forward` and backward into `backward` (each length + 3 floats), writing
// the result to `out` with the same step.
void MP_RecursiveGaussLine(const float* in, float* out, float* forward, float* backward, int length, int step,
                           const MP_RecursiveGauss* coefs);
// sigma(k) = 2 + (m / 2) (k / max(1, count - 1))^2 for k < count, in float.
void MP_RetinexScales(float* list, int count, int m);

// The retinex image of `source` into `result` (three channels), with the
// window d and `scales` scales (limited to 1..5). Progress goes through the
// running operator's share: 0.7 x j / (3 N) after each channel and scale,
// then 0.7, 0.8 and 0.9. Returns 0, or -1 with `result` unwritten when its
// buffers cannot be had. The luminance variant smooths one luminance plane
// (the prefilter's weights when `prefilter` is set, else the block's);
// progress 0.7 x j / N.
int MP_RetinexCore(const uint16_t* source, uint16_t* result, int width, int height, float d, int scales);
int MP_LumRetinexCore(const uint16_t* source, uint16_t* result, int width, int height, float d, int scales,
                      const MP_Params* params, const uint16_t* prefilter);
