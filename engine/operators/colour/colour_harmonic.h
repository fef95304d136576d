#pragma once

// Colour harmonics: the picture recoloured after one of the 30 harmonic
// textures of texture slots 950..979. A 17-point colour table is built from
// the texture's tonal quantiles and its saturation by hue, graded with the
// user's strength, brightness, contrast, saturation and skin and sky
// protection, and applied to the picture, plain or through the blend row.
//
// Rows of the block: p[0][0] texture choice (slot 950 + trunc(p x 29 + 0.05)),
// p[1][0] strength, p[2][0] brightness, p[3][0] contrast, p[4][0] saturation,
// p[5][0] sky and p[6][0] skin protection controls (1 = none), blend row 7,
// geometry row 8.
//
// Result 0. A slot without a 16-bit texture leaves the picture as it is (the
// destination receives the source). -1 (MP_OUTOFMEMORY) when the tables,
// the histograms, the work image (the engine scratch block) or the geometry
// state cannot be had; the destination is then not written. Source and
// destination may be one buffer.

struct MP_Params;

int MP_calcPixelColorHarmonic(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Fills the N x N x N table (three floats an entry, red index fastest) from
// a texture of 16-bit RGB pixels: each channel of grid colour (i, j, k) /
// (N - 1) moves 40 % of the way to the texture's matching quantile and is
// bent by the texture's median; mode 2 also desaturates it towards its luma
// where the texture has little saturation at that hue. MP_SUCCESS, or
// MP_OUTOFMEMORY (nothing written) when the histograms cannot be had or the
// texture is missing or empty.
int MP_calcColorLUTFromTexture(const unsigned short* texture, int width, int height, float* table, int N, int mode);
