#pragma once

// The kaleidoscope: around a centre the picture is combined with copies of
// itself turned by a whole fraction of a turn (3 .. 16 sectors), optionally
// twisted into a spiral and zoomed; each pass keeps, channel by channel, the
// brighter of a pixel and its turned counterpart. A black-and-white-point
// stretch follows, then the blend with the original. Rows: p[0][0] sectors,
// p[1][0] twist (0.5 none), p[2][0] zoom, p[3][0] contrast, p[4][0..1]
// centre, row 5 layer method and opacity, row 6 geometry sets. The pattern
// turns with the frame time. The caller's block changes only by its region
// row's preparation. Source and destination may be one buffer. 0, or -1 with
// nothing written when a working image or the geometry state cannot be had.

struct MP_Params;

int MP_calcPixelKaleidoskop(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
