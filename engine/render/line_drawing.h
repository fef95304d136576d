#pragma once

// One-pixel lines into ARGB32 and 16-bit RGB pictures. A line from (x0, y0)
// to (x1, y1) of length len (1 when not above 0) puts its (int)len points at
// ((int)(x0 + (i + 0.5) dx / len), (int)(y0 + (i + 0.5) dy / len)); points
// outside the picture are skipped, so a line with identical end points draws
// just (x0, y0). A line with a coordinate that is not finite draws nothing.
// Each returns 0, or -2 when dst is null.

#include <cstdint>

// Into an ARGB32 picture with rows `stride` pixels apart; at most H points.
int MP_DrawLineARGB(uint32_t* dst, int stride, int W, int H, float x0, float y0, float x1, float y1, int red,
                    int green, int blue);

// Into a 16-bit RGB picture with rows of W pixels.
int MP_DrawLineRGB48(uint16_t* dst, int W, int H, float x0, float y0, float x1, float y1, int red, int green,
                     int blue);
// Mixed in: each channel becomes channel (1 - opacity) + colour x opacity.
int MP_DrawLineRGB48Blend(uint16_t* dst, int W, int H, float x0, float y0, float x1, float y1, int red, int green,
                          int blue, float opacity);
// Three pixels wide: the 3 x 3 pixels around each point.
int MP_DrawThickLineRGB48(uint16_t* dst, int W, int H, float x0, float y0, float x1, float y1, int red, int green,
                          int blue);
