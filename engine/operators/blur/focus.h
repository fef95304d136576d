#pragma once

// A shallow depth of field: the image stays sharp around a focus centre
// (p[2][0..1]) and fades with a cos^4 falloff into an edge-preserving blur,
// the bilateral mean of radius p[0][0] x 500 px (scaled by the block), whose
// range weight falls with the luminance difference to the centre pixel.
// p[1][0] sets the sharp zone (1 largest, 0 almost none). Blend row 3,
// geometry row 4. Rows and columns of the window are clipped at the border.
// The result goes through the engine scratch buffer (three u16 channels a
// pixel), so source and destination may be one buffer. 0, or -1 when the
// luminance plane or the scratch cannot be had (nothing written); after a
// cancel the destination keeps its input.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelFocus(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Inverse-difference table entries 65536 +- i for i in [rowBegin, rowEnd):
// 1 / (i / 65535 + 0.25).
void MP_MT_CalcFocusRangeLUT(TaskFuncParams task);
