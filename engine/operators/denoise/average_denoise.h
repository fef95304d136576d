#pragma once

struct MP_Params;

// Average denoise: each pixel mixed with the mean of its 3 x 3 window; the
// more its eight neighbours differ from it in luminance (each difference
// raised to p[0][0] + 0.005), the more it keeps itself.
//   p[0][0] smoothing exponent, 0..1          row 1 the luminance curve (six points)
//   p[2][0], p[2][1] layer method, opacity    row 3 geometry sets
// Neighbour columns wrap in panorama mode, rows repeat the edge row. Source
// and destination may be the same buffer. Result 0, or -1 when a working
// buffer or the geometry state cannot be had (nothing written). After a
// cancel the destination keeps its input. Fills MP_PowerLUT and MP_CurveLUT.
int MP_calcPixelDeNoiseAverage(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
