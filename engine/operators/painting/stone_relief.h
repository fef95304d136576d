#pragma once

// Stone: one of 28 stone surfaces pressed into the picture by the relief
// step, the texture turned about its own centre and shifted, shading up to
// 2.5 times the picture.
//
// Rows read: p[0][0] stone choice (slots 200..227), p[1][0] tiling (0.5 to
// 2 tiles over the shorter side), p[2][0] shading strength, p[3][0] relief
// depth (up to 20 pixels x previewscalingfactor), p[4][0] rotation (half a
// turn at 1), p[5][0] and p[5][1] texture offset in tiles around 0.5, row 6
// layer method and opacity, row 7 geometry sets; tiling, shading and depth
// clamped to [0, 1]. Source and destination may be one buffer. Returns 0, or
// -1 with nothing written when the slot is empty, a texture copy or the
// scratch image cannot be had, or the rotation cannot get its working image.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelStructureStone(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

void MP_StoneReliefWorker(TaskFuncParams task);
void MP_StoneReliefBlendWorker(TaskFuncParams task);
