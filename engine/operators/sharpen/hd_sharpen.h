#pragma once

// HD sharpen ("Schärfen Chrominance (HD)"): the HD patch-similarity search of
// the denoise, with each channel pushed away from its mean instead of toward
// it: f x (2c - m) + (1 - f) x c, clamped to [0, 1]. Same parameter rows,
// tables, waves and progress as MP_calcPixelDeNoiseHD. Source and destination
// may be the same buffer. Result 0, or -1 when the float plane or the
// geometry state cannot be had (nothing written).

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelHDSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

void MP_PatchSharpenWorker(TaskFuncParams task);
void MP_PatchSharpenMaskedWorker(TaskFuncParams task);

// Strength of the super-resolution contrast step for its contrast argument:
// (c^1.8 + c + c^2.5) / 3, with c taken within [0, 1].
float MP_SR_ContrastStrength(float contrast);

// The parameter block of the super-resolution contrast step: the engine's
// luminance weights, preview scale 1, strength MP_SR_ContrastStrength,
// quality 0.112 (K = 1, L = 2), the curve (0, 0), (0.2, 0.8), (0.4, 1),
// (0.6, 1), (0.8, 0.8), (1, 0) that spares black and white, layer method 0,
// opacity 100 and no geometry set; everything else zero.
void MP_SR_FillContrastParams(MP_Params* params, float contrast);
