#pragma once

// Variance denoise: an edge-keeping mean over the round kernel window, each
// sample weighted by its distance and by 1 / (luminance difference + 0.05),
// mixed back with the pixel by the weighted mean of the powered differences:
// flat areas take the mean, detailed ones keep the pixel.

#include "engine/task_runner.h"

struct MP_Params;

// p[0][0] radius (x 50), p[1][0] edge keeping, row 2 curve, row 3 blend, row 4 geometry.
int MP_calcPixelDeNoiseVariance(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

void MP_DeNoiseVarianceWorker(TaskFuncParams task);
void MP_DeNoiseVarianceMaskedWorker(TaskFuncParams task);
