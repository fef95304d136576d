#pragma once

// Light and shadow curves: a highlight curve H (MP_SharedFloatTable1) and a
// shadow curve D (MP_SharedFloatTable2), filled at the start of every call,
// blended into each pixel by its luminance L (lumr, lumg, lumb).
//
//   MP_calcPixelLightShadow       optional clipping, then power curves:
//     p[0][0] highlight clip (level p x 0.5 + 0.5; a pixel whose L lies above
//             it is scaled down to it), p[1][0] shadow clip (level p x 0.5;
//             below it a pixel becomes black), p[2][0] highlight curve and
//             p[3][0] shadow curve (exponents (1 - p) x 1.9 + 0.05, 1 at 0.5);
//             blend row 4, geometry row 5. L is taken once, before clipping.
//   MP_calcPixelLightShadowIter   the same curves without clipping, for the
//             iterative tone mapping: one batch of bands, one progress report.
//             Returns at once, writing nothing, when either added buffer is
//             null; the work buffer is not used and the pre-filter buffer is
//             not written (the detail pre-filter is not run).
//   MP_calcPixelColorLightShadow  logarithmic curves that keep each pixel's
//             channel sum: p[0][0] highlight, p[1][0] shadow curve;
//             blend row 2, geometry row 3.
//
// Source and destination may be one buffer; the byte counts are not read.
// Result 0, or -1 when the geometry state cannot be had (nothing written). A
// setting that is not a finite number leaves the image as it is.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelLightShadow(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelLightShadowIter(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                                unsigned short* workBuffer, unsigned short* prefilterBuffer);
int MP_calcPixelColorLightShadow(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Entries [rowBegin, rowEnd) of the two curves of LightShadow (and Iter) and
// of ColorLightShadow.
void MP_MT_CalcLightShadowLUTs(TaskFuncParams task);
void MP_MT_CalcColorLightShadowLUTs(TaskFuncParams task);
