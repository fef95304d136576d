#pragma once

// Scales the three colour channels by slightly different amounts about a
// centre, growing with the distance from it: adds or removes the colour
// fringes of lateral chromatic aberration. Strengths p[0][0] (green),
// p[1][0] (blue), p[2][0] (red), 0.5 neutral; centre p[4][0..1] as fractions;
// blend row 5, geometry row 6. A channel sampled outside the image is 0.
// The result is built in the engine scratch buffer and copied over, so
// source and destination may be one buffer. 0, or -1 when the scratch
// cannot be had (nothing written); after a cancel the destination keeps its
// input.

struct MP_Params;

int MP_calcPixelChromaticZoom(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
