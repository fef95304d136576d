#pragma once

// Conversions between the 16-bit engine image (R, G, B a pixel, top row
// first) and the 8-bit forms of the views and the video pipes: ARGB32
// pictures (0xAARRGGBB) and RGB24 frames (bytes R, G, B). Rows in bands over
// the task runner; each returns when its bands are done. Null images or sizes
// below 1 write nothing.

#include <cstdint>

// High byte of each channel, alpha 0xFF.
void MP_MT_ConvertRGB48ToARGB32(int width, int height, const uint16_t* src, uint32_t* dst);

// The top-left width x height part of a source whose rows are `srcStride`
// pixels apart, as high bytes. `srcHeight` is not needed.
void MP_MT_ConvertRGB48ToRGB24(int width, int height, int srcStride, int srcHeight, const uint16_t* src,
                               uint8_t* dst);

// Each byte b becomes b * 257 (255 -> 65,535). The horizontal flip mirrors
// each row, the vertical flip turns the rows upside down; both rotate the
// frame by 180 degrees.
void MP_MT_ConvertRGB24ToRGB48(int width, int height, uint16_t* dst, const uint8_t* src, int flipHorizontal,
                               int flipVertical);
