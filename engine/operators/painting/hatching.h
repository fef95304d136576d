#pragma once

// Hatching: thousands of short, slanted, anti-aliased strokes, each in the
// colour found at its midpoint when it is drawn. The strokes come from the
// engine random generator reseeded with 0x12345678, so equal parameters and
// sizes draw equal strokes; they are drawn by min(4, threads) banded tasks
// and then one task for the rest, so they depend on that count.
//
// Rows read: p[0][0] stroke density, p[1][0] stroke length, p[2][0] slant,
// p[3][0] stroke strength (the four clamped to [0, 1]), p[4][0] layer
// method, p[4][1] opacity in percent, row 5 geometry sets;
// previewscalingfactor scales the stroke length.
//
// The strokes are drawn into the destination: with a separate destination
// into a copy of the source there, the source being the picture under the
// strokes and never written; in place into the picture itself, with a copy
// in the engine scratch buffer under the strokes. Returns 0, or -1 before
// anything is drawn when that copy, the stroke table or the geometry state
// cannot be had. A cancelled run leaves the picture as it came in.

struct MP_Params;

int MP_calcPixelHatching(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
