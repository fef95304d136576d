#pragma once

// Region painting (painting by numbers): regions of similar colour grow from
// seeds laid in rings around the image centre, and every region is filled
// with its mean colour.
//
// Rows read: p[0][0] region size (depth limit of a fill), p[1][0] colour
// tolerance (both clamped to [0, 1]), p[2][0] layer method, p[2][1] opacity in
// percent, row 3 geometry sets; previewscalingfactor scales the region size.
// In panorama mode regions continue across the left and right edges. The fill
// runs on an explicit stack, so no parameter can exhaust the caller's stack.
// Source and destination may be one buffer. Returns 0, or -1 when a working
// buffer cannot be had (nothing written then).

struct MP_Params;

int MP_calcPixelPainting(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
