#pragma once

// The compare dock: two images side by side along a free split line, with
// the tones of a chosen band marked by an inverted cross-hatch, and the
// threshold bar under it. Both read the engine's marking table, which the
// mark mode rewrites at each call and which keeps its content otherwise.

#include <cstdint>

// 65,536 flags: index (R + 2G + B) >> 2 of 16-bit channels in the split view,
// 8-bit levels (first 256 entries) in the threshold bar.
extern int32_t MP_CompareMarkTable[65536];

// Letterboxes two sw x sh images into W x H. The line (x1, y1)-(x2, y2), in
// fractions of the letterbox, splits each row: the left image (image 1, or
// image 2 with the swap flag, each with its own gamma flag) left of it, the
// right image from it on. A nearly horizontal line (|y2 - y1| <= 0.01) puts the
// left image above it, a nearly vertical one splits at x1. Mark modes: 0 none,
// 1 tones near low or high, 2 tones from low to high, 3 tones outside;
// another mode keeps the table. Colour flag 0 shows grey.
// Returns 1 when drawn; 0 when dst or an image is null, a size is not above 0
// or the row table cannot be allocated.
int MP_MT_RenderCompareSplit(int W, int H, uint32_t* dst, int sw, int sh, const uint16_t* image1,
                             const uint16_t* image2, int gamma1, int gamma2, float x1, float y1, float x2, float y2,
                             int swap, float low, float high, int markMode, int colour);

// The threshold bar: a grey ramp (dimmed, 63..126, in mode 0) with ten tick
// columns, the marked levels cross-hatched with period 6 shifted by `phase`.
// dst has W x H pixels. Returns 1; 0 when dst is null or a size is not above 0.
int MP_RenderLuminanceScale(int W, int H, uint32_t* dst, float low, float high, int markMode, int phase);
