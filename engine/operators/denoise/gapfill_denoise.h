#pragma once

struct MP_Params;

// Gap-fill denoise: one to ten passes, each replacing a pixel by a mix of the
// median and the mean of its 3 x 3 window where the window's largest
// luminance deviation from the pixel lies below the pass threshold (edges
// stay) and not below a floor (smooth areas stay). Threshold and mean share
// fall linearly from the first pass to the last; a final blend mixes the
// result with the source.
//   p[0][0] threshold T, 0..1               p[1][0] passes: (int)(p x 9 + 0.1) + 1, 1..10
//   p[2][0] mean share W (0 median, 1 mean) row 3 the luminance curve (six points)
//   p[4][0], p[4][1] layer method, opacity  row 5 geometry sets
// Border columns wrap in panorama mode and repeat the edge column otherwise;
// rows repeat the edge row. Source and destination may be the same buffer.
// Result 0, or -1 when a working buffer or the geometry state cannot be had
// (nothing written). After a cancel the destination keeps its input. Fills
// MP_CurveLUT.
int MP_calcPixelDeNoiseGapfill(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
