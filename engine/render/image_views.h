#pragma once

// Display pictures of engine images and exposure weight maps, and the box
// shrink of signed 16-bit planes. The region (left, top, right, bottom) is in
// source pixels; output pixel (j, i) samples its nearest source pixel: column
// (x0 + j dx) >> 14 in 14-bit fixed point, row (int)(top + i (bottom - top) / dstH).
// The region is clamped to the source once per call where the source size is known.
// Outputs are ARGB32 (0xAARRGGBB, alpha 255) with rows `dstStride` pixels apart.

#include <cstdint>

// The high byte of each channel; with the gamma flag each channel first passes
// the display lookup table of the engine's float gamma. While the engine shows
// limits, tones below 8,192 are drawn in a blue-violet ramp, tones from 57,344
// from yellow to red and the rest in grey (the gamma flag is then ignored).
// Nothing is drawn without src or dst or for an output without pixels.
void MP_RenderPreviewImage(float dstW, float dstH, float dstStride, float srcW, float left, float top, float right,
                           float bottom, const uint16_t* src, uint32_t* dst, int gamma);

// Grey (base + 2 x T(detail)) >> 8 clamped to 0..255, T the signed contrast
// table of the curve tables.
void MP_RenderWeightMap(float dstW, float dstH, float dstStride, float srcW, float srcH, float left, float top,
                        float right, float bottom, const uint16_t* base, const int16_t* detail, uint32_t* dst);

// Each output value is the truncated mean of the source window around its
// sampled position (about one output pixel's span, clipped to the plane).
void MP_ResampleGrey16Area(float dstW, float dstH, float dstStride, float srcW, float srcH, float left, float top,
                           float right, float bottom, const int16_t* src, int16_t* dst);
