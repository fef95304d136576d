#pragma once

#include <cstdint>

// The magnifier: each of cols x rows source pixels (ARGB words) becomes a cell
// of (outW / cols) x (outH / rows) output pixels with a one-pixel grey border,
// white around the centre cell and around the whole picture. Pixels beyond the
// last full cell are not written. Nothing is drawn when a pointer is null or
// cols or rows is not above 0.
void MP_RenderMagnifier(int outW, int outH, int cols, int rows, const uint32_t* src, uint32_t* dst);
