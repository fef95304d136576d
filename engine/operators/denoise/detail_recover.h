#pragma once

// Detail recovery: gives a processed (typically denoised) picture back part of
// the brightness structure of the picture from before the processing. Where
// the processed luminance shows local detail, each channel moves towards the
// channel scaled by unprocessed / processed luminance, bright channels more;
// flat areas keep their processed values. A curve over the processed
// luminance limits the effect.
//
// Unlike the other drivers this one reads its destination: the source is the
// unprocessed image, the destination holds the processed one on entry and
// receives the result.

#include "engine/task_runner.h"

struct MP_Params;

// p[0][0] radius (x 50, a multiple of 4, window step 4), p[1][0] strength,
// row 2 curve, row 3 blend, row 4 geometry.
int MP_calcPixelDeNoiseRecover(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

void MP_DeNoiseRecoverWorker(TaskFuncParams task);
void MP_DeNoiseRecoverMaskedWorker(TaskFuncParams task);
