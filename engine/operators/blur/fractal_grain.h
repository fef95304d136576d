#pragma once

struct MP_Params;

// Multi-scale grain: noise levels at growing sizes are summed into one plane
// that is enlarged bilinearly from level to level, so coarse and fine grain
// add up. The grain goes into each channel (FractalGrain), the HSV value
// (FractalHSVGrain) or the HSL lightness (FractalHSLGrain), faded by the
// curve of row 3. p[0][0] strength, p[1][0] pattern variation, p[2][0] level
// count (x 50), p[4][0] blend mode, p[4][1] opacity, row 5 geometry. Rows 0..2
// are taken within 0..1. New grain every video frame, the same for a still.
// Source and destination may be one buffer. 0, or -1 when a plane cannot be
// had (nothing written).
int MP_calcPixelFractalGrain(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelFractalHSVGrain(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelFractalHSLGrain(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
