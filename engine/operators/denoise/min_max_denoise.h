#pragma once

struct MP_Params;

// Evens out luminance noise: each pixel's three channels are multiplied by one
// gain that moves its luminance towards the mean of its 3 x 3 luminance
// neighbourhood, the less the wider that neighbourhood's range. Strength
// p[0][0], curve over luminance in row 1, blend row 2, geometry row 3.
//
// Contract for direct callers (composites pre-smooth with it): the source is
// only read and every destination pixel is written; source and destination
// may be one buffer, and either may be the engine scratch block (the driver
// owns its plane). Of the block only the geometry fields of row 3 are
// written. Progress goes through the stored stage, scale and offset as found.
// 0, or -1 when the luminance plane cannot be allocated (nothing written).
int MP_calcPixelDeNoiseMinMax(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
