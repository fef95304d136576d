#pragma once

struct MP_Params;

// Brightness, contrast and gamma in one per-pixel pass ("Helligkeit Kontrast
// Gamma"), limited by a masking curve over the pixel's luminance.
//   p[0][0] brightness b = (p - 0.5) x 2       p[1][0] contrast c = p x 2
//   p[2][0] gamma: q = (1 - p) x 1.99 + 0.005, exponent q x q from q >= 1, else q
//   row 3 the masking curve (six points)      p[4][0], p[4][1] layer method, opacity
//   row 5 geometry sets
// Every pixel is computed from itself, so source and destination may be the
// same buffer. Result 0, or -1 when the geometry state or the scratch cannot
// be allocated (nothing written). After a cancel the destination keeps its
// input. Fills MP_PowerLUT and MP_CurveLUT.
int MP_calcPixelBasicTools(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
