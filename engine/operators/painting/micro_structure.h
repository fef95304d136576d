#pragma once

// Micro-structure: fine surface detail added to the picture's value (HSV).
// Seven 8-bit RGB textures, one for the unsaturated parts and one each for
// the hue regions red, yellow, green, cyan, blue and magenta, are read in
// their green channel at three scales each; the signed sum of each region's
// samples, weighted by the region's triangular hue weight and the picture's
// saturation, is added where the local contrast is moderate and damped by
// the square root of its own size.
//
// Rows read: p[0][0] texture set B = trunc(p x 55 + 0.05), slots 1000 + B ..
// 1006 + B; p[1][0] overall strength; p[2][0] .. p[8][0] the weights of
// grey, red, yellow, green, cyan, blue and magenta; row 9 layer method and
// opacity, row 10 geometry sets; every slider clamped to [0, 1]. Source and
// destination may be one buffer. Returns 0, or -1 with nothing written when
// one of the seven slots is empty or differs in size or form from the
// first, or the scratch image cannot be had.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelAddMicroStructure(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The direct and the blended step over the band's rows.
void MP_MicroStructureWorker(TaskFuncParams task);
void MP_MicroStructureBlendWorker(TaskFuncParams task);
