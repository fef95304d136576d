#pragma once

// Spin blur about the picture's centre: each pixel becomes the mean of the
// pixels on the arc through it, starting at the pixel and turning by
// (0.5 - p[1][0]) x 2 pi x 0.4 x p[0][0] radians over trunc(p[0][0] x 200 x
// previewscalingfactor) nearest samples; the arc does not depend on the
// preview scale, only the sample count does. Samples that leave the picture
// are left out. Blend row 2, geometry row 3. The result is built in the
// engine scratch buffer, so source and destination may be one buffer.
// 0, or -1 when the scratch buffer cannot be had (nothing written).

struct MP_Params;

int MP_calcPixelRadialBlur(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
