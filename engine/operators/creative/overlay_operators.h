#pragma once

// Patterns laid over the picture: a halftone screen of dots and the flag and
// motif pictures of the texture store. Every driver has the operator driver
// call and accepts source == destination. pN is parameter row N, element 0.

struct MP_Params;

// Halftone: a staggered grid of round dots, m = p0 x 48 x preview scale + 2
// pixels apart, each as large as the darkness under it (response (p2 + 1)^2)
// and darkening its centre to 1 - p1. The dots are drawn in a fixed order in
// the calling thread, each reading the source and writing the output, so
// where two overlap in an in-place run without blending a pixel is darkened
// twice. Row 3 blend row, row 4 geometry sets. Takes the engine scratch
// block. 0, or -1 with nothing written when the scratch block or the
// geometry state cannot be had.
int MP_calcPixelHalftone(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Flags: the flag picture of slot 360 + p0 x 31 stretched over the picture
// and mixed in by c = p1. Motiv and HWMotiv: the motif of slot 420 + p0 x 9
// or 480 + p0 x 17, covering the picture with its proportions kept (the
// excess cut off equally at both ends) and multiplied in by c = p1. The
// slots hold 8-bit RGB. Row 2 blend row, row 3 geometry sets. Take the
// engine scratch block. 0, or -1 with nothing written when the slot is empty
// or not 8-bit, or the scratch block or the geometry state cannot be had.
int MP_calcPixelFlags(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelMotiv(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelHWMotiv(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
