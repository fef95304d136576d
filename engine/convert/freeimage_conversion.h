#pragma once

// Conversions between FreeImage bitmaps (bottom-up: scan line k is picture
// row height - 1 - k) and the top-down 16-bit engine image (R, G, B a pixel,
// rows width * 3 values apart). Rows in bands over the task runner; each
// returns when its bands are done. The caller allocates and frees every
// bitmap and buffer. A null bitmap or buffer, a size below 1, or a bitmap
// smaller than width x height (or with too few bytes a pixel) writes nothing.

#include <cstdint>

struct FIBITMAP;

// RGB16 bitmap: bitmap row k (first byte + k * pitch) is copied unchanged
// to engine row height - 1 - k.
void MP_MT_ConvertFiRGB16ToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst);

// 24- or 32-bit bitmap (bytes B, G, R[, A]): each byte is shifted to the high
// byte (255 -> 65,280); alpha is ignored. The pitch is not needed.
void MP_MT_ConvertFiBitmapToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst);

// RGBF bitmap: negative values are set to 0 in the bitmap itself; the value
// range is stretched to 0..1 and encoded with the engine's float gamma (plus
// an extra exponent for ranges above 1). Prints the range it found.
void MP_MT_ConvertFiRGBFToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst);

// One 16-bit value as the float files store it: (v / 65535) ^ gamma.
float MP_RGB48ToFileFloat(uint16_t value, float gamma);

// Widens `values` 16-bit values at the start of `block` into as many floats
// (MP_RGB48ToFileFloat with the engine's float gamma) in the same memory,
// which must hold 4 bytes a value. Nothing else is allocated.
void MP_MT_WidenRGB48ToFileFloat(void* block, uint64_t values);

// Fills an RGBF bitmap (width x height) with (v / 65535) ^ gamma.
void MP_MT_ConvertRGB48ToFiRGBF(int width, int height, FIBITMAP* bitmap, const uint16_t* src);

// Fills an RGBF bitmap from a top-down float RGB buffer with v ^ gamma.
void MP_MT_ConvertFloatRGBToFiRGBF(int width, int height, FIBITMAP* bitmap, const float* src);
