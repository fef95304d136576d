#pragma once

// Brush and watercolour strokes: the picture repainted with textured brush
// stamps on a jittered grid, in passes of shrinking brushes, each stamp in
// the mean colour of the source under its shape. The stamp's alpha is the
// high byte of its texture's green channel; a texture pixel of alpha 4 or
// more belongs to the shape.
//
// MP_calcPixelPaintbrush: stamps from slots 440..471 (p[0][0] chooses) over
// a copy of the picture. p[1][0] passes (5..100), p[2][0] brush size,
// p[3][0] stroke strength, p[4][0] random start (0..1000 reseeds), p[5][0]
// amount of a wax-paint finish (above 0.01) lit from p[6][0], p[6][1].
// MP_calcPixelAquaPaintbrush: stamps from slots 770..785 onto white paper,
// each pass only where the picture's normalised detail falls into its band.
// p[1][0] passes (2..21), p[2][0] stroke strength, p[3][0] detail strength,
// p[4][0] brush shrink exponent - 1, p[5][0] band narrowing, p[6][0] random
// start.
// Both: row 7 layer method and opacity, row 8 geometry sets;
// previewscalingfactor scales the brushes. Strengths, sizes and counts are
// clamped to [0, 1]; a negative choice, or one past the last brush, is an
// empty slot. The same parameters paint the same picture at any thread
// count; source and destination may be one buffer.
// Returns 0, or -1 with nothing written when the brush slot is empty (or not
// 16-bit RGB) or a working buffer cannot be had. A failing wax stage leaves
// the blended strokes.

struct MP_Params;

int MP_calcPixelPaintbrush(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelAquaPaintbrush(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
