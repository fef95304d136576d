#pragma once

// "Nebel reduzieren": removes haze with one strength s = p[0][0] (0..1). On a
// work image, each with the same changed copy of the block: a black and white
// stretch at the levels 0.1125 s and 1 - 0.1125 s blended in at opacity
// sqrt(s), a highlight power curve of exponent (0.5 + 0.5 s) x 1.9 + 0.05,
// and (from s = 0.001 on) a local contrast boost of amount 0.5 s + 0.25 at
// the radius 250 x previewscalingfactor x unit_kernel_multiplier. Blend row
// 1, geometry row 2. Each step reports into its own third of the progress.
// Source and destination may be one buffer; the caller's block is not
// changed. Result 0, or -1 when the work image, the stretch or the geometry
// state cannot be had (destination untouched).

struct MP_Params;

int MP_calcPixelReduceFog(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
