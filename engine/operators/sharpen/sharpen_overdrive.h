#pragma once

// The last sharpening pass of the super-resolution engine: each channel is
// pushed away from its patch-similarity mean (K = 1, L = quality step + 1)
// by the strength p[0][0], a gain that grows with the contrast of the
// pixel's 3 x 3 neighbourhood (MP_DetailGainTable) and the mix curve of row
// 2; a flat neighbourhood gets no gain. The plain result is computed in
// 16-bit units and clamped to 0..65535. Not a catalogue effect; reports no
// progress. Source and destination may be the same buffer. Result 0, or -1
// when the scratch or the geometry state cannot be had (nothing written).

#include "engine/task_runner.h"

struct MP_Params;

int MP_SR_SharpenOverdrive(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Main-pass workers: plain with K = 1 (the only radius the driver sets),
// plain with any radius, and masked.
void MP_SharpenOverdriveWorkerR1(TaskFuncParams task);
void MP_SharpenOverdriveWorker(TaskFuncParams task);
void MP_SharpenOverdriveMaskedWorker(TaskFuncParams task);
