#pragma once

struct MP_Params;

// Monochrome film grain: a plane of hashed noise from the pixel position and
// the frame's seed, softened by an iterated box blur (wrapping in panorama
// mode), added to the three channels and faded by the curve over luminance.
// Every video frame gets new grain; a still image always the same, at any
// thread count. p[0][0] strength, p[1][0] smoothing, row 2 curve, p[3][0]
// blend mode, p[3][1] opacity, row 4 geometry. Source and destination may be
// one buffer. 0, or -1 when the grain plane cannot be had (nothing written).
int MP_calcPixelAddGrain(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
