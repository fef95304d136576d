#pragma once

// Balance chroma: each pixel's channels are evened out on their own. A few
// iterations shave the dominant channels (the larger, the more) and restore
// the luminance after each, fading that restore out below 1/15; a tone curve
// (log2(1 + x))^e then spreads the channels at a constant channel sum; the
// curve over the source luminance decides how much of it is used.
//
// p[0][0] strength (s = x 0.1), p[1][0] iterations (1 .. 20), row 2 the
// curve, p[3][0] blend mode, p[3][1] opacity, row 4 geometry. Source and
// destination may be one buffer. 0, or -1 with nothing written when the
// geometry state cannot be had.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelBalanceChroma(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Entries [rowBegin, rowEnd) of the log-power table (MP_PowerLUT) and the
// curve of row 2 (MP_CurveLUT).
void MP_MT_CalcBalanceChromaLUTs(TaskFuncParams task);
void MP_BalanceChromaWorker(TaskFuncParams task);
void MP_BalanceChromaMaskedWorker(TaskFuncParams task);
