#pragma once

// The first pass over a freshly developed camera image: an edge-aware
// luminance smoothing in a 3 x 3 neighbourhood (wrapping across the left and
// right edges in panorama mode), the dark areas, a per-channel white
// correction and two 3 x 3 colour matrices in turn. Built in the scratch, so
// source and destination may be one buffer; -1 when the scratch cannot hold
// the result (nothing written). CPU only.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelCombinedPrePass(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

void MP_CombinedPrePassRowWorker(TaskFuncParams task);
