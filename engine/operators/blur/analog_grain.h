#pragma once

struct MP_Params;

// Analogue film grain: a grain texture (slots 900..917 of the texture store)
// is stamped many thousands of times into seven layers at jittered grid
// positions with random signed strengths, each layer with a smaller stamp;
// the layers' sum is the grain. It goes into each channel scaled by the tint
// (AnalogGrain), into the HSV value (AnalogHSVGrain) or the HSL lightness
// (AnalogHSLGrain) with the tint mixing the result in. p[0][0] texture,
// p[1][0] strength, p[2][0] stamp size, p[3][0] pattern variation, row 4
// curve, p[5][2..4] tint, p[6][0] blend mode, p[6][1] opacity, row 7
// geometry; rows 0..3 are taken within 0..1. Stamps wrap around all edges.
// The layers live in the engine scratch block, so neither image may be it.
// Source and destination may be one buffer. 0, or -1 when the texture slot
// is empty or a buffer cannot be had (nothing written).
int MP_calcPixelAnalogGrain(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelAnalogHSVGrain(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelAnalogHSLGrain(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

#define MP_GRAIN_TEXTURE_FIRST_SLOT 900
#define MP_GRAIN_TEXTURE_COUNT 18
