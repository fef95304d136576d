#pragma once

// The luminance patch-similarity operators mixed in through a mask plane. The
// pixel pass writes a separate result image; a 16-bit mask built from the
// source then decides per pixel how far the destination moves from the
// source toward that result:
//   MP_calcPixelMaskDeNoiseLumHD           detail mask, gain G = 1 + 0.75 s
//   MP_calcPixelMaskDeNoiseArtifactsLumHD  8 x 8 block-grid mask, gain 1
// (the masked luminance sharpen uses the same frame with the sharpen step).
// Rows: p[0][0] strength s, p[1][0] quality (the HD size), p[2][0] mask
// strength, p[3][0] mask smoothing (radius 50 x value x preview scale),
// p[4][0] luminance addition, p[5][0] invert from 0.6, p[6][0] show mask,
// row 7 the "Maskierung" curve, row 8 blend mode and opacity of the pixel
// pass, row 9 its geometry sets (and those of the mask display).
// Source and destination may be the same buffer. Result 0, or -1 with
// nothing written when a buffer cannot be had.

#include "engine/operators/denoise/lum_patch.h"
#include "engine/operators/frame/operator_job.h"

struct MP_Params;

int MP_calcPixelMaskDeNoiseLumHD(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelMaskDeNoiseArtifactsLumHD(int width, int height, unsigned short* source,
                                          unsigned short* destination, int sourceBytesPerPixel,
                                          int destinationBytesPerPixel, MP_Params* params);

enum class MP_LumMaskKind { Detail, BlockGrid };

// The frame of the masked operators: the pixel pass of `spec` (its size from
// rows 0 and 1, curve row 7, blend row 8), the mask, the blend, the display.
int MP_RunLumMaskDriver(int width, int height, const unsigned short* source, unsigned short* destination,
                        MP_Params* params, MP_LumPatchSpec spec, MP_LumMaskKind kind);

struct MP_MaskBlendJob : MP_OperatorJob {
    const uint16_t* result = nullptr;  // the operator's result image
    const uint16_t* mask = nullptr;
    float gain = 1.0f;
};

// Rows [rowBegin, rowEnd): with f = (int)(256 G), e = (f x mask) >> 10, each
// channel becomes src + (((res - src) x e) >> 14), clamped to 0..65535 (the
// shift rounds toward minus infinity).
void MP_MaskBlendWorker(TaskFuncParams task);
