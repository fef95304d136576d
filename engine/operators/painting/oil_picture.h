#pragma once

// Oil picture: regions of similar brightness grow from seeds laid in rings
// around the image centre, each region takes its mean colour, and the wax
// paint operator then gives the result a brushed surface.
//
// Rows read: p[0][0] handed to the wax stage, p[1][0] region size, p[2][0]
// brightness tolerance (both clamped to [0, 1]), p[3][0] and p[3][1] wax
// strength, p[4][0] layer method, p[4][1] opacity in percent, row 5 geometry
// sets; previewscalingfactor scales the region size. The growth visits the
// eight neighbours darkest first on an explicit stack; the tolerance shrinks
// by one unit a step away from the seed. Source and destination may be one
// buffer. Returns 0, or -1 when a working buffer cannot be had (nothing
// written then); a failing wax stage leaves the mean colours.

struct MP_Params;

int MP_calcPixelOelbild(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
