#pragma once

// Photo and theme mosaics: the picture rebuilt from small pictures, the
// tiles. Each cell of a tw x th grid takes the tile that differs least from
// the picture under it (the first of equal ones), tinted towards the cell's
// mean colour by b = p2. Both have the operator driver call and accept
// source == destination; the result is the same for any thread count and in
// place. pN is parameter row N, element 0.

struct MP_Params;

// Photo mosaic: tiles of (1 - p0) x 0.022 + 0.008 of the picture's sides (at
// least 5 pixels), cut from K x K regions of the picture itself (K = p1 x 9
// + 1, 1..10), each in the tone curves v^0.25, v^0.5, v, v^2 and v^4 and four
// orientations. Row 3 blend row, row 4 geometry sets. 0, or -1 with nothing
// written when a working buffer or the geometry state cannot be had.
int MP_calcPixelFotoMosaik(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Theme mosaic: tiles of (1 - p1) x 0.026 + 0.004 of the sides made from the
// 6 x 6 pictures of the theme texture in slot 540, 541 or 542 (p0 = 0, 0.5,
// 1; 16-bit RGB), each in the five tone curves. Row 3 blend row, row 4
// geometry sets. 0, or -1 with nothing written when the texture is missing
// or too small for 6 x 6 pictures, or a working buffer or the geometry
// state cannot be had.
int MP_calcPixelThemeMosaik(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
