#pragma once

// The relief effects of the creative family: operators that light the picture
// as a surface or reshape its tones. Every driver has the operator driver call
// (width, height, source, destination, the two bytes-per-pixel values, the
// parameter block) and accepts source == destination; the result is the same
// for any thread count and in place. pN is parameter row N, element 0.

struct MP_Params;

// Wax paint: the luminance, seen as a surface in a round window of radius
// R = p0 x 50 x preview scale x kernel multiplier (1..500), is lit from
// (p[2][0] - 0.5, p[2][1] - 0.5, 0.1) with hardness p1, and every pixel is
// multiplied by the light it receives. Row 3 blend row, row 4 geometry sets.
// What callers rely on: it reads only rows 0 to 4, lumr/g/b, the preview
// scale, the kernel multiplier, lx, the panorama setting and the thread
// settings; it prepares row 4 itself; each output pixel depends on its own
// source pixel and the luminance plane only; it takes the engine scratch
// block for that plane and overwrites the first shared float table and the
// falloff tables; it reports progress after every round through the running
// stage. 0, or -1 with nothing written when the scratch block cannot be had.
int MP_calcPixelWaxPaint(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Plastic surface: the same lit surface (radius p0 x 50 x ..., exponent p1,
// light row 2) laid over the picture as a per-channel maximum. Row 3 blend
// row, row 4 geometry sets. 0, or -1 when the scratch block cannot be had.
int MP_calcPixelPlastics(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Radial streaks: every pixel becomes the average of a ray of samples towards
// the centre (p[2][0], p[2][1]) of length p0 (up to 5,010 samples), brightened
// by the glow p1 and taken by the luminance curve of row 3. Row 4 blend row,
// row 5 geometry sets. Whole picture in one call. 0, or -1 when the scratch
// block cannot be had.
int MP_calcPixelWarp(int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// A frame of colour (p[2][2..4]) c = p1 x 0.32 + 0.001 of the longer side
// thick on all sides, with a soft inner edge of softness p0. Row 3 blend row,
// row 4 geometry sets. Whole picture in one call. Always 0.
int MP_calcPixelBorder(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Local black-and-white threshold: a pixel goes towards white when its
// luminance reaches the p1 quantile of the 8-bit luminances around it (radius
// p0 x 500 x ..., sampled at the engine loop step), by the strength curve of
// row 2. Row 3 blend row, row 4 geometry sets. 0, or -1 when the scratch
// block cannot be had.
int MP_calcPixelBlackWhite(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Colour solarize: the luminance folded by a triangle wave (p0 x 5 + 0.999
// ramps) becomes the level of the pixel's strongest channel, its hue kept.
// Row 1 blend row, row 2 geometry sets. Always 0.
int MP_calcPixelColorSolarize(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Low-poly mosaic: a grid of p1^2 x 195 + 5 cells along the longer side,
// jittered and snapped onto the edges (edge radius p0), split into triangles
// (p3 below 0.99) or kept as quadrilaterals, filled with the mean colour of the
// picture under them; p6 merges cells of like colour, p5 keeps detail, p4
// draws outlines in colour p[7][2..4], p2 adds a wax-paint relief. Row 8
// blend row, row 9 geometry sets. It reads the source and works in the
// destination (copied from the source first when they differ). 0, or -1 with
// nothing written when a working buffer cannot be had.
int MP_calcPixelPolygonize(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
