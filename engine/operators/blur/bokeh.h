#pragma once

// Lens-shaped out-of-focus highlights. Both operators work on a copy reduced
// to 30..50 % per side (p[5][0]): every pixel of it becomes the mean of the
// pixels inside a window shaped like a bokeh texture, bright pixels weighing
// more, so each highlight spreads into the shape; the finish samples the
// result back to full size.
//   BokehBlur   replaces the picture by the shaped blur; shape slot
//               68 + p[0][0] x 31, emphasis exponent 2 x p[3][0].
//   BokehLight  adds the shaped highlights as light onto a darkened copy;
//               shape slot 660 + p[0][0] x 17, strength p[3][0].
// Size p[1][0], rotation p[2][0], saturation p[4][0] (0.5 keeps it), blend
// row 6, geometry row 7 (restored to its full-size preparation afterwards).
// Source and destination may be one buffer. 0, or -1 (MP_OUTOFMEMORY) with
// nothing written when the shape slot is empty or unusable, the shape cannot
// be rotated or a buffer cannot be had.

#include <cstdint>

struct MP_Params;

int MP_calcPixelBokehBlur(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelBokehLight(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The shape mask of a rotated 16-bit RGB shape of tw x th (tw <= 255,
// th <= tw): rows 0..th-1 hold the high byte of green, turned by 180
// degrees; row th holds each mask row's first column with a byte of 9 or
// more (tw when none), row th + 1 its last (0 when none).
void MP_BuildBokehShapeMask(const uint16_t* rotatedShape, uint8_t* shapeMask, int tw, int th);

