#pragma once

// Image bloom: a soft glow. Every pixel is mixed with a bloom colour made from
// the mean luminance of its neighbourhood, carried towards the pixel's own
// colour as far as the square root of its brightness, tinted by a colour
// temperature and brightened by squaring. A curve over the pixel's luminance
// limits the effect. Style composites call the driver directly as one step.
//
// The detail prefilter branch is left out: nothing sets its flag, so neither
// its plane nor its product luminance exist here.

#include "engine/task_runner.h"

struct MP_Params;

// p[0][0] radius (x 500), p[1][0] strength (mix p[1][0] x 0.5), p[2][0]
// colour temperature (x 15500 + 1000 K), row 3 curve, row 4 blend, row 5 geometry.
int MP_calcPixelImageBloom(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The luminance plane of the source into the scratch (the shared plane worker's
// fixed-point luminance).
void MP_ImageBloomLuminanceWorker(TaskFuncParams task);
void MP_ImageBloomWorker(TaskFuncParams task);
void MP_ImageBloomMaskedWorker(TaskFuncParams task);
