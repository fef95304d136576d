#pragma once

// Hue, saturation and value of every pixel (degree HSV model, value = the
// largest channel).
//   HSL:       turns the hue by (p[0][0] - 0.5) x 360 degrees, adds
//              2 p[1][0] - 1 to the saturation and 2 p[2][0] - 1 to the value;
//              a mask curve over the input luminance (row 3) mixes the result
//              in. Layer row 4, geometry row 5.
//   AdjustHSL: the same three changes, each pixel taking them by how close its
//              hue, saturation and value lie to a reference colour (p[4][2..4]);
//              p[3][0] (0 .. 1) narrows the hue window from 162 to 18
//              degrees. Layer row 5, geometry row 6.
// Source and destination may be one buffer. Result 0, or -1 when the
// geometry state cannot be had (nothing written); settings that are not
// finite numbers leave the image as it is.

struct MP_Params;

int MP_calcPixelHSL(int width, int height, unsigned short* source, unsigned short* destination,
                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelAdjustHSL(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
