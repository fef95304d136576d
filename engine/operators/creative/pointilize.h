#pragma once

// Pointillism: a smoothed dot plane (half the colourfulness plus half the
// luminance) steers colours, pass after pass, from each pixel's highest
// neighbour on the plane into it, so they run together into dots around the
// plane's local maxima. Rows: p[0][0] passes (1 .. 50, fewer on a reduced
// preview), p[1][0] how much of its own colour a pixel keeps per pass, row 2
// layer method and opacity, row 3 geometry sets. Source and destination may
// be one buffer. 0, or -1 with nothing written when the dot plane, a working
// image or the geometry state cannot be had.

struct MP_Params;

int MP_calcPixelPointilize(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
