#pragma once

struct MP_Params;

// Local contrast with the detail mask under the user's control: p[2][0] mask
// shape, p[3][0] mask blur (x 50 x previewscalingfactor px), p[4][0] bias
// toward highlights (above 0.5) or shadows, p[5][0] from 0.6 inverts the
// mask, p[6][0] mixes a display of the mask into the result (x 16384 above
// 2), row 7 the curve, p[8][0] blend mode, p[8][1] opacity, row 9 geometry.
// Radius and strength as the plain operator. The smoothed copy is a buffer of
// its own and the engine scratch block is released after the smoothing.
// Source and destination may be one buffer. 0, or -1 when a buffer cannot be
// had (nothing written).
int MP_calcPixelMaskLocalContrast(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
