#pragma once

#include <cstdint>

// The sequence timeline's film strip: F frames of W x H (16-bit RGB) as
// thumbnails SH high side by side across an SW x SH ARGB32 picture, the first
// at the left edge and the last at the right edge, each showing the frame at
// its position (cross-faded between neighbours with the flag), under sprocket
// rows of 4 x 3 holes every 8 pixels at top and bottom.
// Returns 0; -1 when a working buffer cannot be allocated and -2 when frames,
// a frame or out is null (out is then unchanged). Sizes not above 0 draw nothing.
int MP_RenderFilmstrip(int W, int H, int SW, int SH, int F, const uint16_t* const* frames, uint32_t* out,
                       bool crossFade);
