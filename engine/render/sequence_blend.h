#pragma once

#include <cstdint>

// The sequence player's picture: frames A and B of sw x sh pixels blended by
// `blend` (snapped to 0 or 1 unless the smooth flag is 1) and scaled to W x H
// (nearest). Each frame has its weight planes: weight = max(0, base +
// 2 x T(detail)), T the signed contrast table. View mode 0 shows how the merge
// weights fade the frame towards a checkerboard of the background colour,
// mode 1 the colours scaled by their weights, mode 2 the first left of the
// middle and the second right of it; `strength` (0..1) sets how much of the
// view replaces the plain frame. Other modes draw nothing.
// Returns 0, or -2 when a pointer is null.
int MP_MT_RenderSequenceBlend(int sw, int sh, const uint16_t* frameA, const uint16_t* baseA, const int16_t* detailA,
                              const uint16_t* frameB, const uint16_t* baseB, const int16_t* detailB, int W, int H,
                              uint32_t* dst, float blend, float strength, int viewMode, int smooth);
