#pragma once

// The fractal operator: a picture of the Mandelbrot set, coloured by escape
// time with a repeating triangle-wave palette and supersampled. Parameter rows:
//   p[0][0] iteration limit, 16 + p x 9,984        p[1][0] magnification, 1 .. 6,500 (cubic)
//   p[2][0] palette offset, x 2                     p[3][0] palette spread, 64 .. 1,088
//   p[4][0] twirl between the channel periods       p[5][0] supersampling, 1 .. 10 a side
//   p[6][0], p[6][1] centre of the view             p[7][2..4] palette colour
//   row 8 layer method and opacity, row 9 geometry sets.
// Plain (no layer method, full opacity, no sets) the source is not read; else
// the picture is blended over it. Source and destination may be one buffer.

struct MP_Params;

// The operator driver. 0, or -1 when the geometry state or its result plane cannot
// be had. After a cancel the destination keeps its input.
int MP_calcPixelMandelbrot(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
