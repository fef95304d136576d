#pragma once

// Local contrast: each pixel's luminance is pushed away from the bilateral
// mean of its neighbourhood (taken on a min/max-smoothed copy), scaled by a
// detail mask and by the curve "Maskierung" over its own luminance, and the
// result is applied to the source pixel as one gain.
//
// p[0][0] radius factor (radius = p[0][0] x 500 x previewscalingfactor x
// unit_kernel_multiplier, limited to the kernel tables' 500), p[1][0]
// strength (0.25 is none), row 2 the curve, p[3][0] blend mode, p[3][1]
// opacity, row 4 geometry. The caller fills lx and lx_max for the radius.
//
// Composite callers rely on what a run leaves behind: the engine scratch
// block holds the smoothed copy; the curve, power, inverse-difference and
// kernel weight tables hold this run's values; and the engine progress
// offset and scale are left at offset + scale / 2 and scale / 2.
// Source and destination may be one buffer. 0, or -1 when a buffer cannot be
// had; every allocation comes before the first destination row is written.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelLocalContrast(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The form the iterative tone mapping runs: the caller supplies the mask plane
// (width x height; receives the mask), the prefilter image (may be null) and
// the smoothed copy (width x height x 3; receives it). No progress is
// reported and the progress values are left alone. -1 at once, nothing
// written, when the mask or smoothed buffer is null.
int MP_calcPixelLocalContrastIter(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                                  unsigned short* maskPlane, unsigned short* prefilterImage,
                                  unsigned short* smoothedCopy);

// Shared with the masked-detail variant.
// Curve of row 2 (row 7 for the variant) of the task's block, the power table
// (i/65535)^(1 + 4 i/65535) and the inverse-difference table 1/(|d|/65535 + 0.01),
// entries [rowBegin, rowEnd).
void MP_MT_CalcLocalContrastLUTs(TaskFuncParams task);
void MP_MT_CalcMaskLocalContrastLUTs(TaskFuncParams task);
// Luminance plane rows of the smoothed copy (job.source): through the
// prefilter weights (job.rgbPlane) when present, else the block's weights.
void MP_PrefilterLuminancePlaneWorker(TaskFuncParams task);
// Destination rows of the plain and masked effect (MP_LocalContrastJob).
void MP_LocalContrastWorker(TaskFuncParams task);
void MP_LocalContrastMaskedWorker(TaskFuncParams task);
