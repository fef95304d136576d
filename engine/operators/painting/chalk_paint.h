#pragma once

// Chalk on coloured paper: the smoothed picture's edges carry soft round
// chalk marks whose width follows the edge strength, grained by a chalk
// texture and coloured with the picture's own hues at full brightness, over
// a paper tone mixed from the picture and the paper colour.
//
// Rows read: p[0][0] chalk texture (slots 510..513, 8-bit RGB; a negative
// choice or one past the last is an empty slot), p[1][0] edge contrast,
// p[2][0] stroke width and grain scale, p[3][0] lift of the chalk colours
// towards white, p[4][0] share of the picture in the paper tone, p[5][2..4]
// paper colour, row 6 layer method and opacity, row 7 geometry sets; all
// clamped to [0, 1]. The smoothing stage is the min/max denoise on a copy;
// when it fails the later stages read the unsmoothed source. The marks are
// the maximum over all cones whatever the banding, so the picture is the
// same at any thread count; source and destination may be one buffer.
// Returns 0, or -1 with nothing written when the slot is empty or a working
// buffer cannot be had.

struct MP_Params;

int MP_calcPixelChalkPaint(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
