#pragma once

// The wall of cubes: the picture is covered with overlapping cube shapes from
// the cube texture (texture slot 3, 16-bit RGB, eight 64-row bands of cube
// masks with face shading), each filled with the mean colour of the source
// under it (or the pixel's own, p[1][0]) and shaded by the texture; a curve
// over the pixel brightness decides how far the cube picture replaces the
// source. Rows: p[0][0] style (texture band 1 .. 8), p[1][0] own colour,
// p[2][0] cube size, p[3][0..11] the curve, row 4 layer method and opacity,
// row 5 geometry sets. Source and destination may be one buffer. 0, or -1
// with nothing written when the texture (or a band large enough for the
// cube) is missing, or the scratch image or geometry state cannot be had.

struct MP_Params;

int MP_calcPixelCubify(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
