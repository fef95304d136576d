#pragma once

// The deblur pass of the super-resolution engine: the per-channel multi-level
// blur-kernel deconvolution (levels of radius 1 or less skipped, each level
// estimated on a neighbour-difference detail plane and deconvolved in one
// wave), then the sharpened image mixed into the unprocessed one by the
// unprocessed image's luminance detail, so flat areas keep their values.
// Not a catalogue effect. Source and destination may be one buffer. Result 0,
// or -1 when the scratch, the kernel or the geometry state cannot be had
// (nothing written).

#include "engine/task_runner.h"

#include <cstdint>

struct MP_Params;

int MP_SR_DeBlurLocal(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Mean absolute difference of each pixel of `plane` to its eight neighbours
// (edges clamped), as 65535 x sqrt(floor(sum / 8) / 65535), in `bands` bands.
void MP_MT_CalcNeighbourDetailPlane(int bands, int width, int height, const uint16_t* plane, uint16_t* detailPlane);
void MP_PSFNeighbourDetailWorker(TaskFuncParams task);
