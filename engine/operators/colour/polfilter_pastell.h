#pragma once

// Two looks built from other operators on a work image, each step with a
// changed copy of the caller's block (the caller's block is not changed).
//
//   MP_calcPixelPolfilter  polarising filter: p[0][0] contrast c (local and
//       soft contrast), p[1][0] highlight h1 (highlight curve, slope of the
//       darkening gradation g = 1 - 0.4 h1), p[2][0] colour highlight h2;
//       then an automatic black and white stretch to the work image's
//       luminance range. The local contrast step reads lx and lx_max of the
//       caller's block. Blend row 3, geometry row 4.
//   MP_calcPixelPastell    pastel colours: p[0][0] pastel amount a (brighter,
//       less saturated through MP_PastelWorker), p[1][0] contrast k,
//       p[2][0] smoothing s of the following soft contrast. Blend row 3,
//       geometry row 4.
//
// Source and destination may be one buffer. Result 0, or -1 when the work
// image, its first step or the geometry state cannot be had (destination
// untouched).

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelPolfilter(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelPastell(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Rows [rowBegin, rowEnd): source to destination of the task's job through the
// pastel transform (V' = V^(1 - 0.9 a), S' = S (1 - 0.7125 a)) with the
// amount in job.factor.
void MP_PastelWorker(TaskFuncParams task);

// The pastel transform of one pixel (channels 0..1) at amount a.
void MP_PastelPixel(float a, const float in[3], float out[3]);
