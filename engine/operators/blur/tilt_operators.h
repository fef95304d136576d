#pragma once

// Effects that grow with a pixel's distance from a focus line through two
// points (fractions of width and height); pixels on the line stay.
//   TiltShift  a round box mean that sets in away from the line (radius
//              p[0][0] x 500 at full scale, sharpness p[1][0]), then a
//              colour curve that keeps each pixel's channel sum (p[2][0]:
//              0 grey, 0.4 neutral); line in row 3, blend row 4, geometry
//              row 5. Built in the engine scratch buffer: 0, or -1 when it
//              cannot be had (nothing written).
//   TiltColor  pixels turn towards their luminance times a tint
//              (p[3][2..4]), band p[0][0], brightness keep p[1][0]; line in
//              row 2, blend row 4, geometry row 5.
//   TiltGamma  a gamma (p[0][0]: 0.5 neutral) whose share grows away from
//              the line (band p[1][0]); line in row 2, blend row 3, geometry
//              row 4.
// Source and destination may be one buffer.

struct MP_Params;

int MP_calcPixelTiltShift(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelTiltColor(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelTiltGamma(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
