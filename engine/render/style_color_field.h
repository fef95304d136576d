#pragma once

#include <cstdint>

// The style window's colour field: muted hues (red, yellow, green, cyan,
// blue, magenta, red) from left to right, fading towards grey 0.4 from top to
// bottom, brighter by 1.9 with the bright flag; a 7 x 7 marker at
// (markerX, markerY) (fractions of the field). Returns the field colour under
// the marker as 0xRRGGBB (before the marker is drawn), or 0x5F5F5F when the
// marker lies outside the field or dst is null.
int MP_RenderStyleColorField(uint32_t* dst, int W, int H, int stride, float markerX, float markerY, int bright);

// The position of a W x H field whose colour lies nearest (sum of channel
// differences) to the 0xRRGGBB colour, as fractions k / W and j / H; the first
// position wins a tie. Nothing is written when an output is null.
void MP_FindStyleColorPosition(int W, int H, int colour, int bright, float* x, float* y);
