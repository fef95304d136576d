#pragma once

// Comic drawing: flat colour areas whose brightness falls into bands,
// posterised brightness, and outlines in a chosen line colour where the
// luminance changes. The neighbourhood difference is the pencil's measure
// with its own exponent, sampled on every second row and column.
//
// Rows read: p[0][0] radius (x 50 x previewscalingfactor x
// unit_kernel_multiplier, at least 1, at most the 500 rows of lx), p[1][0]
// line sensitivity, p[2][0] colour bands, p[3][0] posterisation (the three
// clamped to [0, 1]), p[4][2..4] line colour, p[5][0] layer method, p[5][1]
// opacity in percent, row 6 geometry sets. Columns wrap in panorama mode.
// The result is built in the engine scratch buffer and copied at the end, so
// source and destination may be one buffer. Returns 0, or -1 when the
// luminance plane, the scratch or the geometry state cannot be had (nothing
// written then).

struct MP_Params;

int MP_calcPixelComicPaint(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
