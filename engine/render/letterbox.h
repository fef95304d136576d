#pragma once

// Where a source picture of sw x sh pixels lies when it is fitted, centred and
// with its aspect kept, into an output of W x H pixels. The views use the
// rectangle to draw and to map mouse positions back to the picture.

#include <cstdint>

// Integer rectangle in output pixels (right and bottom exclusive).
struct MP_LetterboxRect {
    int left;
    int top;
    int right;
    int bottom;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// Computed in single precision and truncated: a relatively wider source spans
// the full width and is centred vertically, any other the full height. Each
// edge is clamped to the output. A source without pixels fills the output.
MP_LetterboxRect MP_LetterboxOf(int W, int H, int sw, int sh);

// The integer rectangle as fractions of the output: left / W, top / H,
// right / W, bottom / H; each output may be null. Returns 1.
int MP_CalcLetterbox(int W, int H, int sw, int sh, float* left, float* top, float* right, float* bottom);

// The same without truncation (fractional edges). Returns 1.
int MP_CalcLetterboxF(int W, int H, int sw, int sh, float* left, float* top, float* right, float* bottom);

// The engine's background colour as an opaque ARGB32 pixel.
uint32_t MP_BackgroundFill();

// Fills every pixel of the W x H picture (rows `stride` pixels apart) outside
// the rectangle with `colour`.
void MP_FillOutsideRect(uint32_t* dst, int W, int H, int stride, const MP_LetterboxRect& rect, uint32_t colour);
