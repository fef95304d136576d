#pragma once

struct MP_Params;

// Median denoise: each channel becomes the median of its 3 x 3 window, mixed
// with the pixel by the amount and then by a luminance curve.
//   p[0][0] amount (share of the median)     row 1 the luminance curve (six points)
//   p[2][0], p[2][1] layer method, opacity   row 3 geometry sets
// Border columns wrap in panorama mode and repeat the edge column otherwise;
// rows repeat the edge row. Source and destination may be the same buffer.
// Result 0, or -1 when the scratch or the geometry state cannot be had
// (nothing written). After a cancel the destination keeps its input. Fills
// MP_CurveLUT.
int MP_calcPixelDeNoiseMedian(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
