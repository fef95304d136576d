#pragma once

// Relief lighting: the luminance is read as a relief lit by a lamp. Around
// every pixel the slope of the luminance plane in x and y is estimated with
// signed distance weights over the kernel window (rows -r..r, the columns of
// each row from lx; cut at the picture's edges, wrapped round left and right
// in panorama mode), and the cosine between the surface normal and the light
// gives the pixel's gain through a power curve.
//
// Common to the three drivers: the operator driver call; source and
// destination may be one buffer; r = trunc(setting x 50 x preview scale x
// kernel multiplier) limited to 1..500, so no window leaves the falloff
// tables; a setting that is not a finite number leaves the picture as it is.
// They take the engine scratch block for a float plane and overwrite the
// relief falloff tables and the first shared float table. 0, or -1 with
// nothing written and no progress when a buffer cannot be had. Progress after
// every round.

struct MP_Params;

// Multiplies every pixel by its gain. Row 0 size, row 1 light exponent
// (e = p1 x 2 + 0.001), row 2 light position (p[2][0], p[2][1], neutral at
// 0.5); row 3 blend row, row 4 geometry sets.
int MP_calcPixelLightTuner(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The same light on a box-blurred luminance (blur size row 2) with weights
// falling off as r / (|k| + 1), then pulled towards the tint colour of row 5
// (p[5][2..4]) by the strength p[3][0] at its own luminance. Row 1 exponent,
// row 4 light position, row 6 blend row, row 7 geometry sets. -1 also when
// the blurred plane or the blur's working storage cannot be had.
int MP_calcPixelSoftRelief(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Adds a highlight of the colour p[1][2..4] in proportion to the pixel's
// luminance and the lit cosine, radius trunc(preview scale x 25 x kernel
// multiplier). Row 0 light position, row 2 blend row, row 3 geometry sets.
int MP_calcPixelAddReflector(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
