#pragma once

// Paper: the picture printed on paper. The paper texture's red and blue
// push the picture sideways and up or down, its green shades it, and the
// shading is tinted with a paper colour (its strongest channel shades with
// 1.5 s, a missing one with 0.5 s).
//
// Rows read: p[0][0] paper choice (slots 18..24), p[1][0] tiling (1 to 6
// tiles over the shorter side), p[2][0] one control for the shading strength
// s and the displacement (up to 30 pixels x previewscalingfactor),
// p[3][2..4] paper colour, row 4 layer method and opacity, row 5 geometry
// sets; tiling, strength and colour clamped to [0, 1]. Source and
// destination may be one buffer. Returns 0, or -1 with nothing written when
// the slot is empty or the scratch image cannot be had.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelStructurePaper(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

void MP_PaperReliefWorker(TaskFuncParams task);
void MP_PaperReliefBlendWorker(TaskFuncParams task);
