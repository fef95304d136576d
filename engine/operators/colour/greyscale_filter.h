#pragma once

// Two operators that turn colour into brightness.
//
// MP_calcPixelGreyscale: grey with a weight for each of six hues.
//   p[0..5][0] weights 2 x p of red, yellow, green, cyan, blue and magenta;
//   blend row 6, geometry row 7.
//   grey = (W x S + 1 - S) x (R + G + B) x 0.3333, W the hue weight
//   interpolated between the two neighbouring hues, S the saturation.
//
// MP_calcPixelColorFilter: a coloured glass filter from a six-colour wheel.
//   p[0][0] hue position h (one turn is 1; any value wraps into the turn),
//   p[1][0] strength (k = 4 p), p[2][0] monochrome amount; blend row 3,
//   geometry row 4.
//
// Source and destination may be one buffer. Result 0, or -1 when the
// geometry state cannot be had (nothing written); settings that are not
// finite numbers leave the image as it is.

struct MP_Params;

int MP_calcPixelGreyscale(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelColorFilter(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The filter weights of red, green and blue for hue position h and strength
// k: the wheel colour at h (wrapped into 0..1) pulled from the neutral 0.5 by k.
void MP_ColorFilterWeights(float h, float k, float weights[3]);
