#pragma once

// Window operators of the gradation family that presets and add-on catalogues
// run by name: luminance-guided erosion and dilation, the Doppler pull across
// luminance edges, artefact removal and dithering.
//
// Common to all: the operator driver call; source and destination may be one
// buffer and give the same result as two; 0, or -1 with the destination
// untouched and no progress when a buffer or the panorama column table
// cannot be had; a cancelled run leaves the destination as it was. Settings
// from presets are held in range at entry (noted per driver); a setting that
// is not a finite number leaves the picture as it is.

struct MP_Params;

// Erode: each pass moves every pixel towards the weighted mean of the 3 x 3
// neighbours whose luminance plane value lies below its own luminance, by the
// curve of row 2 at that luminance. Row 0 amount: 10 x p0 passes, the last
// one partial (a negative amount runs as 0); row 1 falloff of the diagonal
// and orthogonal weights; row 3 blend row, row 4 geometry sets. Takes the
// engine scratch block and MP_CurveLUT. Progress after every pass.
int MP_calcPixelErode(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Dilate: the same with the brighter neighbours.
int MP_calcPixelDilate(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Doppler: every pixel moves towards the mean of its window (radius
// r = trunc(9 p0 + 1.01), used up to 20 and, in panorama mode, up to
// width - 1), each neighbour weighted by its luminance difference times a
// Gaussian (width from p1, share p1^0.75) mixed with a flat window; the curve
// of row 2 sets how far. p0 and p1 below 0 run as 0. Row 3 blend row, row 4
// geometry sets. Takes the engine scratch block and MP_CurveLUT.
int MP_calcPixelDoppler(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Artefact removal: smooths where the surroundings are flat (box means over
// squares of radius 0, 1, 3, ... 2^n - 1, n = trunc(8 p1 + 1) held in 1..11,
// weighted by the exponent 8 (1 - p0) + 1, mixed back by the local RMS
// difference), then requantises to (1 - p2^0.001) x 65521 + 14 levels and
// diffuses the error by the receivers' flatness, in one sequential pass.
// p2 below 0 runs as 0. Row 3 blend row, row 4 geometry sets. Progress:
// the smoothing in 0..0.7, the diffusion every 1,024 rows in 0.7..1.
int MP_calcPixelRemoveArtifacts(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Error-diffusion dither of each channel to (1 - p0^0.001) x 65503 + 32
// levels (32 at p0 = 1; p0 below 0 runs as 0), the shares scaled by the
// receiving channel's own value. Row 1 blend row, row 2 geometry sets. Takes
// the engine scratch block. Sequential; progress every 1,024 rows.
int MP_calcPixelDitherFS(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
