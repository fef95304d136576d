#pragma once

// A symmetric ornament: soft discs placed along pseudo-random sums of sine
// waves in several layers, each mirrored about both centre lines and the
// diagonal, cover the source with a solid colour. Rows: p[0][0] density,
// p[1][0] line width, p[2][0] size, p[3][0] layers (1 .. 40), p[4][0]
// frequency, p[5][0] taper, p[6][0] variation (another random stream),
// p[7][2..4] colour, row 8 layer method and opacity, row 9 geometry sets.
// Equal settings give equal ornaments on every thread count. Source and
// destination may be one buffer. 0, or -1 with nothing written when the
// scratch plane, the element tables or the geometry state cannot be had.

struct MP_Params;

int MP_calcPixelOrnament(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
