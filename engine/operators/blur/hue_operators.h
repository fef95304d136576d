#pragma once

// Selective colour by hue sector (red, yellow, green, cyan, blue, magenta;
// hue_sectors.h). Slider p[i][0] belongs to sector i, 0.5 is neutral:
// - hue shift turns a pixel's hue by p[i][0] x 360 - 180 degrees of its
//   sector, weighted by the sector's tent and the saturation;
// - hue expose multiplies a pixel by 1 + sqrt(tent) x saturation x amount,
//   amount = p[i][0] x 2 - 1, at constant luminance ratio Y / (Y + 0.001).
// p[6][0] blend mode, p[6][1] opacity, row 7 geometry. Source and
// destination may be one buffer (every pixel reads only itself). Both return
// 0, or -1 with nothing written when the geometry state cannot be had.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelHueShift(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelHueExpose(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Entries [rowBegin, rowEnd) of hue shift's four tables x^0.1, x^0.6, x^0.8
// and sqrt(x) (MP_CurveLUT, the two halves of MP_DiffPowerLUT and
// MP_RangeWeightLUT; they keep these values after a run). The two hue shift
// workers read the copies the driver keeps of them, so they run only through
// MP_calcPixelHueShift.
void MP_MT_CalcHueShiftLUTs(TaskFuncParams task);
void MP_HueShiftWorker(TaskFuncParams task);
void MP_HueShiftMaskedWorker(TaskFuncParams task);
void MP_HueExposeWorker(TaskFuncParams task);
void MP_HueExposeMaskedWorker(TaskFuncParams task);
