#pragma once

// Gradation curves: the luminance of each pixel is mapped through a curve by
// a gain table (entry i = curve(i / 65535) / (i / 65535), entry 0 = 0, so
// black stays black), and the channels are multiplied by the gain at the
// pixel's luminance; hue and saturation stay, bright channels clip at 65535.
//
// Curve rows hold six points x0, y0, ..., x5, y5 (MP_splineToFloatLUT). Every
// driver returns MP_SUCCESS or MP_OUTOFMEMORY (-1, destination untouched, no
// progress); source and destination may be the same buffer. A curve point or
// level that is not a finite number leaves the image as it is. The
// bytes-per-pixel values only go to the detail prefilter.

#include "engine/task_runner.h"

struct MP_Params;

// Row 0 the curve, row 1 layer method and opacity, row 2 geometry sets.
// Luminance by lumr, lumg, lumb (or the detail prefilter's weights when the
// prefilter flags are set and its image can be had). Fills
// MP_SharedFloatTable1; one round of bands, progress once. Called directly by
// the super-resolution entry and the composites with their own block.
int MP_calcPixelGradationLagrange(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The same curve with every point squared first. The squares are taken on a
// copy: the caller's block keeps its points, so a second run gives the same
// image. Table in the scratch buffer.
int MP_calcPixelLogGradationLagrange(int width, int height, unsigned short* source, unsigned short* destination,
                                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Rows 0..7: p[k][0] the curve at (k + 1) / 9, between 0 at 0 and 1 at 1;
// row 8 layer row, row 9 geometry sets. Table in the scratch buffer.
int MP_calcPixelAdjustLuminance(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Rows 0, 1, 2 the curves of R, G and B, each read at the pixel's luminance
// (fixed weights); row 3 layer row, row 4 geometry sets. Three tables in the
// scratch buffer.
int MP_calcPixelColorGradation(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// MP_calcPixelColorGradation with the points of rows 0..2 squared on a copy.
int MP_calcPixelLogColorGradation(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Table jobs over indices [rowBegin, rowEnd): the gains of the curve of row 0
// into the job's table, or of rows 0, 1, 2 into three consecutive tables of
// 65,536 entries from the job's table on.
void MP_MT_CalcGradationGainLUT(TaskFuncParams task);
void MP_MT_CalcColorGradationGainLUTs(TaskFuncParams task);
