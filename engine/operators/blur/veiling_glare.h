#pragma once

// Veiling glare removal: every channel is pushed away from its
// luminance-guided window mean by a power law, mixed back with the source by
// the strength, and the effect is scaled by a curve over the pixel's
// luminance.
//
// p[0][0] radius factor (x 500 x previewscalingfactor x
// unit_kernel_multiplier), p[1][0] strength s, row 2 the curve, p[3][0]
// blend mode, p[3][1] opacity, row 4 geometry. The caller fills lx for the
// radius. Source and destination may be one buffer. 0, or -1 with the
// destination untouched when a buffer cannot be had.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelVeilingGlare(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Curve of row 2, the push table (k / 65535)^(1 - 0.5 s) in MP_PowerLUT and
// the inverse-difference table with the constant next above 0.01, entries
// [rowBegin, rowEnd).
void MP_MT_CalcVeilingGlareLUTs(TaskFuncParams task);
// Scratch rows of the plain and masked effect (MP_WindowSmoothJob).
void MP_VeilingGlareWorker(TaskFuncParams task);
void MP_VeilingGlareMaskedWorker(TaskFuncParams task);
