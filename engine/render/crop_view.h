#pragma once

#include <cstdint>

// The crop window's picture: the source letterboxed into W x H (background
// fill around it), shown in colour strictly inside the crop rectangle (crop
// edges are fractions 0..1 of the picture) and as dimmed grey elsewhere. When
// all of outLeft, outTop and outRight are given nothing is drawn: the call
// only reports where the picture lies. Each given output receives that edge
// as a fraction of the output (left / W, top / H, right / W, bottom / H).
// Returns 1; 0 when dst or src is null or a size is not above 0 (each given
// output is then -1).
int MP_MT_RenderCropView(int W, int H, uint32_t* dst, int sw, int sh, const uint16_t* src, float cropLeft,
                         float cropTop, float cropRight, float cropBottom, float* outLeft, float* outTop,
                         float* outRight, float* outBottom);
