#pragma once

// Before-and-after overlays painted into the enlarged image (SRimage) from
// the unenlarged base image, for judging an enlargement. Flags: 1 the left
// part shows the source stretched (with 16 the split column swings with the
// video position), 2 the central halves of source and result side by side,
// 4 the source at its own size in the lower left corner, 8 bilinear source
// sampling for 1 and 2. Each overlay is drawn only when its own bit is set;
// the inset is skipped when the source does not fit into the result.

#include "engine/pixel_math.h"

#include <cstdint>

void MP_SR_MT_SplitScreenHalf(int flags);
void MP_SR_MT_SplitScreenSideBySide(int flags);
void MP_SR_MT_SplitScreenInset(int flags);

// The pixel at (x, y) of a width x height 16-bit RGB image, bilinear with
// 14-bit weights, as floats 0..1; the last column and row repeat.
float3 MP_getPixelBilinearRGBF(float x, float y, int width, int height, const uint16_t* image);
