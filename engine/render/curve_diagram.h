#pragma once

// Pieces of the 16-bit RGB curve diagrams (rows `stride` pixels apart).

#include <cstdint>

// A dotted grid of `steps` cells a side: on the picture's edge the dots are
// 0xBFFF, inside each dot is brightened half way towards 0xBFFF.
void MP_DrawGridRGB48(uint16_t* dst, int W, int H, int stride, int steps);

// A square marker of half size d at (x, y) (x clamped to 1..W-2, y to
// 1..H-2), without its corner pixels and clipped to the picture: outline
// 0x3FFF, inside 0xFFFF. The blend form mixes it in at the opacity.
void MP_DrawMarkerRGB48(int x, int y, int W, int H, int stride, int d, uint16_t* dst);
void MP_DrawMarkerRGB48Blend(int x, int y, int W, int H, int stride, int d, uint16_t* dst, float opacity);

// A 5 x 5 grid, the cubic spline through the six points (x1, y1, ..., x6, y6;
// y up) three pixels high, in grey, blue where it falls below 0 and orange
// above 1 (clamped to the picture), tinted for channel curves (types 1 and 5
// red, 2 and 6 green, 3 and 7 blue), and half-transparent markers at the
// points. Returns 0, or -2 when dst or points is null.
int MP_RenderSplineCurveRGB48(uint16_t* dst, int W, int H, int stride, const float* points, int curveType);
