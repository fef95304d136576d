#pragma once

// Bubbles over the picture: a grid of lit spheres that rebuilds it, and
// swarms of bubble sprites from the six bubble textures (slots 40 to 45,
// 16-bit RGB, all read at the size of slot 40). Every driver has the
// operator driver call, accepts source == destination and leaves a distinct
// source untouched. pN is parameter row N, element 0.

struct MP_Params;

// Bubble: one sphere per square cell of n = min(side) x p0 x 0.05 + 3
// pixels, as large as the cell is bright, coloured from the cell's mean (p1
// = 0) or the covered pixel (p1 = 1) and lit from (p[2][0] - 0.5, p[2][1] -
// 0.5, 1). Where no sphere reaches the picture is black (blended with black
// when blending). Row 3 blend row, row 4 geometry sets. Single-threaded;
// takes the engine scratch block. 0, or -1 with nothing written when the
// scratch block, the height plane or the geometry state cannot be had.
int MP_calcPixelBubble(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Air and soap bubbles: N = (p0 x 0.99 + 0.01) x 1000 sprites of size p1
// around the centre (p[4][0], p[4][1]) with spread p3, drawn with the gain p2
// from a fixed seed, so the same settings and size give the same swarm. Air
// bubbles rise and brighten where their texture is brighter than 128; soap
// bubbles add their texture's colour. In panorama mode sprites wrap across
// the left and right border. Row 5 blend row, row 6 geometry sets. The
// result is in the destination (the source is copied there first when they
// differ); any bubble texture missing draws no sprite. The engine scratch
// block keeps the original for the blend. 0, or -1 with nothing written when
// the scratch block or the geometry state cannot be had.
int MP_calcPixelAirBubbles(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSoapBubbles(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
