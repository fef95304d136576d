#pragma once

// The eight-bit home computer look: the picture is cut into blocks twice as
// wide as high (p[0][0]: height 1 .. 10 pixels), and every block takes the
// colour of a fixed 16-colour palette nearest to its mean colour. Row 1 layer
// method and opacity, row 2 geometry sets. Runs in the calling thread; a
// block is read before it is written, so source and destination may be one
// buffer. 0, or -1 with nothing written when the geometry state cannot be
// had.

struct MP_Params;

int MP_calcPixelC64(int width, int height, unsigned short* source, unsigned short* destination,
                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
