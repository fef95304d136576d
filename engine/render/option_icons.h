#pragma once

// Small ARGB32 pictures that explain a setting while its slider moves. Each
// writes W x H pixels (rows `stride` pixels apart, alpha 255) and returns 0,
// or -2 without drawing when dst is null.

#include <cstdint>

// The kernel shape as a white superellipse of the exponent (1 an ellipse,
// 2 a diamond, small values a near-rectangle, above 2 a star) with white axes,
// on grey 0x2E2E2E.
int MP_RenderKernelShapeIcon(uint32_t* dst, int W, int H, int stride, float exponent);

// The area under y = x^power, shaded from dark to light, on grey 0x2E2E2E.
int MP_RenderPowerCurveIcon(uint32_t* dst, int W, int H, int stride, float power);

// The colour wheel (red at the top, white centre, black outside the disc).
int MP_RenderColorWheelIcon(uint32_t* dst, int W, int H, int stride);

// The colour wheel as grey under the luminance weights (wR, wG, wB).
int MP_RenderColorWheelLuminanceIcon(uint32_t* dst, int W, int H, int stride, float wR, float wG, float wB);

// The colours of the temperatures first .. last (Kelvin) from left to right,
// with an inverted column at the marker (0..1) between a light band on its
// left and a darker one on its right. Returns the temperature at the marker,
// first + (last - first) x marker, or -2 without a picture.
float MP_RenderTemperatureStrip(uint32_t* dst, int W, int H, int stride, float first, float last, float marker);

// The fusion dock's sigmoid preview of a strength in 0..1 (clamped): the
// area under the normalised sigmoid over a dotted 4 x 4 grid on the
// background fill.
int MP_RenderSigmoidDiagram(uint32_t* dst, int W, int H, int stride, float strength);
