#pragma once

// FreeImage bitmap -> engine image (16-bit R, G, B, top row first). The
// destination holds width x height x 3 values and belongs to the caller; so
// does the bitmap. Supported: FIT_BITMAP (any colour type; others than 24- or
// 32-bit RGB go through a 24-bit copy), FIT_UINT16, FIT_FLOAT, FIT_RGB16,
// FIT_RGBA16, FIT_RGBF, FIT_RGBAF. Any other type, or a bitmap without
// pixels, writes nothing.
//
// 8-bit values move to the high byte (255 -> 65,280). Float grey and RGBA
// bitmaps are stretched from their smallest to their largest value (negative
// values are set to 0 in the bitmap) and encoded with the engine's gamma; RGBF
// is clamped to 0..1 single-threaded and stretched like them multithreaded.

#include <cstdint>

struct FIBITMAP;

void ConvertFiBitmapToRGB48(FIBITMAP* bitmap, uint16_t* destination, bool multithreaded);
