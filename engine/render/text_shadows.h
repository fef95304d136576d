#pragma once

#include <cstdint>

// Darkens the image around rendered text before the text is drawn over it.
// The mask (mask width x mask height, 16-bit RGB, first channel non-zero on
// text) lies in the image at (maskLeft, maskTop)..(maskRight, maskBottom);
// the box (image coordinates) holds every text pixel. Around the box, within
// 5 pixels and inside the mask, each non-text pixel is scaled by the share of
// non-text pixels in its 11 x 11 mask window. Text pixels are never changed.
// Pixels outside the image width or the mask are left alone.
void MP_MT_PaintTextShadows(uint16_t* image, const uint16_t* mask, int imageWidth, int maskWidth, int maskHeight,
                            int boxLeft, int boxRight, int boxTop, int boxBottom, int maskLeft, int maskRight,
                            int maskTop, int maskBottom);
