#pragma once

// Colour smooth and sky smooth: an edge-preserving mean of the kernel window,
// mixed back towards the pixel where the window shows luminance detail, used
// only as far as the window's colour direction is that of a target colour
// (a blue sky, say). The two operators share the driver, the tables and the
// masked worker; their plain workers differ only in how the hue distance
// becomes a table index (by at most one table step).

#include "engine/task_runner.h"

struct MP_Params;

// p[0][0] radius (x 500), p[1][0] smoothing, p[2][2..4] target colour,
// row 3 blend, row 4 geometry.
int MP_calcPixelColorSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSkySmooth(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Indices [rowBegin, rowEnd): at 65536 +- i the detail power (i k)^smoothsharp
// and the range weight 1 / (i k + 0.05); MP_CurveLUT[i] = (i k)^24, the hue weight.
void MP_MT_CalcColorSmoothLUTs(TaskFuncParams task);
void MP_ColorSmoothWorker(TaskFuncParams task);
void MP_SkySmoothWorker(TaskFuncParams task);
void MP_ColorSmoothMaskedWorker(TaskFuncParams task);
