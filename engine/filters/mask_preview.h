#pragma once

// Shows a mask over the operator's result so the user sees where it acts.

#include "engine/task_runner.h"

#include <cstdint>

struct MP_Params;

// Mixes the mask display into every pixel of `image` (written in place): each
// channel c becomes v = (mode ((k M) >> 14) + c (16384 - mode)) >> 14 with
// k = (int)(MP_CurveLUT[L] x 16383), L and M the pixel's luminance and mask
// values. With geometry sets active in `geometryRow` the pixel is mixed as
// (1 - w) c + w v by its geometry weight w and pixels of weight 0 or less
// stay unchanged. Nothing happens for a mode of 2 or less.
void MP_MT_MaskPreview(uint16_t* image, const uint16_t* luminance, const uint16_t* mask, int width, int height,
                       int mode, int geometryRow, MP_Params* params);
