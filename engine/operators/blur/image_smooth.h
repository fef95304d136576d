#pragma once

// Edge-keeping smoothing of the picture and of single channels.
//
// Image smoothing mixes each pixel with the bilateral mean of its window,
// keeping it where its neighbours differ from it in luminance, and scales the
// effect by a curve over the pixel's luminance:
// p[0][0] radius factor (x 500 x previewscalingfactor x unit_kernel_multiplier),
// p[1][0] edge exponent control, row 2 the curve, p[3][0] blend mode,
// p[3][1] opacity, row 4 geometry. Style looks and the aura effects call it
// directly with a changed copy of their block.
//
// Channel smoothing mixes each channel with its window mean by its own
// amount: p[0][0] radius factor, p[1][0], p[2][0], p[3][0] the red, green
// and blue amounts, p[4][0] blend mode, p[4][1] opacity, row 5 geometry. The
// plain result is held to 0..65535, since presets carry amounts outside 0..1.
//
// The caller fills lx and lx_max for the radius. Source and destination may
// be one buffer. 0, or -1 with the destination untouched when the luminance
// plane or the scratch block cannot be had.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelImageSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelChannelSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Scratch rows of the plain and masked effects (MP_WindowSmoothJob).
void MP_ImageSmoothWorker(TaskFuncParams task);
void MP_ImageSmoothMaskedWorker(TaskFuncParams task);
void MP_ChannelSmoothWorker(TaskFuncParams task);
void MP_ChannelSmoothMaskedWorker(TaskFuncParams task);
