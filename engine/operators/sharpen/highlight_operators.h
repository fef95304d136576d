#pragma once

struct MP_Params;

// "Spitzlichter wiederherstellen": pulls bright areas towards the square of
// their value, weighted by a blurred brightness map, four times, and keeps
// the colour of unsaturated pixels. p[0][0] strength, p[1][0] map smoothing,
// p[2][0] map contrast, p[3][0] blend mode, p[3][1] opacity, row 4 geometry.
// It works on the destination's content; a caller passing another source
// gets it copied into the destination first, so two buffers give the result
// of the source. 0, or -1 when the map or the working image cannot be had
// (nothing written).
int MP_calcPixelHighlightRecover(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Compresses bright pixels towards a log-power curve of themselves in
// proportion to the cube of their luminance, and lightly rescales mid-tones;
// (int)(p[0][0] x 9 + 1) passes, each reading the source and writing the
// destination (in place they compound). p[1][0] mid-tone share, p[2][0]
// curve control, p[3][0] blend mode, p[3][1] opacity, row 4 geometry.
// Always 0, or -1 when the geometry state cannot be had.
int MP_calcPixelHighlightProtect(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
