#pragma once

// Local tone mapping. Each pixel's luminance is compared with a range-weighted
// mean of its neighbourhood (a neighbour counts the more, the closer its
// luminance is to the pixel's); the colour is compressed in the highlights,
// multiplied by the member's tone factor, damped in the brightness and
// towards black and white, protected at strong edges and mixed back into the
// source by the intensity curve over the pixel's luminance.
//
// Rows of every member: p[0][0] radius (kernelsize = p[0][0] x 500 x
// previewscalingfactor x unit_kernel_multiplier, cut to 500), p[1][0]
// strength, p[2][0] highlight compression, p[3][0] and p[4][0] detail and
// micro detail (stored, no effect), row 5 the intensity curve (six knots),
// row 6 layer method and opacity, row 7 geometry sets.
//
// Every driver returns MP_SUCCESS, or MP_OUTOFMEMORY (-1) with the
// destination untouched when a buffer cannot be had. Source and destination
// may be one buffer; the result is the same. A setting that is not a finite
// number leaves the image as it is. A pixel whose sampled neighbourhood
// misses the image entirely keeps its highlight-compressed colour as its
// tone-mapped colour. The bytes-per-pixel values are not read (the detail
// prefilter, which would take them, is never switched on by the engine).

#include <cstdint>

struct MP_Params;

// The mean colour of the neighbourhood, scaled to the pixel's luminance.
// Reads neighbouring colours, so its output goes through the scratch buffer;
// a run cancelled before its end leaves the destination as it was.
int MP_calcPixelTMmeandiff(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The ratio of the logarithms of the strength and of the neighbourhood mean.
int MP_calcPixelTMmeanlog(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// The colour direction scaled by (lum0 + 1) / (mean - signed detail + 1).
int MP_calcPixelTMmeanlin(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// A power of (lum0 + e) x 0.75 / mean.
int MP_calcPixelTMmeanexp(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Gradient attenuation by the mean and the mean difference.
int MP_calcPixelTMfattal(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// A per-channel power of the colour over its luminance.
int MP_calcPixelTMintense(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The mean over the pixel's luminance, drawn to the colour direction by the mean difference.
int MP_calcPixelTMgradlum(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// The mean mapped to 0.75, kept by the fourth root of the mean difference.
int MP_calcPixelTMconstgradlum(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// A logistic curve of log2(1 + lum0) moved by the signed mean difference.
int MP_calcPixelTMsigmoid(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// 1 / (mean + 0.01) plus a signed power of the signed mean difference.
int MP_calcPixelTMlummeangrad(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// One local pass of the iterative tone mapping: the fattal factor with the
// exponent 1/16, strength 0.999 x p[1][0] + 0.001. The caller lends the
// luminance plane (width x height values) and the prefilter copy (width x
// height x 3 values); the pass overwrites the plane, allocates nothing and
// reports no progress. Returns 0, or -1 with nothing computed and the
// destination untouched when either buffer is null.
int MP_calcPixelTMlocalCore(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                            unsigned short* luminancePlane, unsigned short* prefilterCopy);

// The luminance plane of the family: (w_r R + w_g G + w_b B) >> 14 with the
// block's weights x 16384, in one round of row bands. The prefilter copy is
// not read (see above).
void MP_MT_CalcTMLuminance(int width, int height, const uint16_t* source, uint16_t* plane,
                           const uint16_t* prefilterCopy, MP_Params* params);
