#pragma once

#include <cstdint>

// The texture selector's picture of a texture slot, letterboxed into W x H
// with the background fill around it, drawn by the slot's kind: 0 grey from
// the green channel (bilinear); 1 colour, with the magenta transparency key
// shown as a checkerboard of 8 x 8 output pixels; 2 signed data, each channel
// (value + 32767) >> 9; 3 grey (R + G) >> 9; any other kind leaves the
// letterbox undrawn. Slots of 3 bytes a pixel hold 8-bit RGB, others 16-bit.
// Returns 1 when drawn; 0 for a slot outside 0..1279, an empty slot, a null
// dst or an output without pixels.
int MP_RenderTextureThumbnail(int W, int H, uint32_t* dst, int slot);
