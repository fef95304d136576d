#pragma once

// The under-water look: red, then green, then blue are absorbed, more from
// the top row to the bottom. Rows: p[0][0] depth at the top row, row 1 layer
// method and opacity, row 2 geometry sets. Reads only the pixel it writes, so
// source and destination may be one buffer. 0, or -1 with nothing written
// when the geometry state cannot be had.

struct MP_Params;

int MP_calcPixelUnderWater(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
