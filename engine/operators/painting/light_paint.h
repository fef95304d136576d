#pragma once

// Light paint: the picture's edges glow outwards in several softening steps
// and the glow lies over a dimmed copy of the picture.
//
// Rows read: p[0][0] light intensity, p[1][0] edge threshold, p[2][0] light
// colour (grey, edge colours or away from grey), p[3][0] glow spread (1 to
// 10 steps), p[4][0] share of the picture kept (the four clamped to [0, 1]),
// p[5][0] layer method, p[5][1] opacity in percent, row 6 geometry sets;
// previewscalingfactor scales the glow and its blur. Edges clamp at the image
// border. The result is built in a working image and copied at the end, so
// source and destination may be one buffer. Returns 0, or -1 when a working
// image or the geometry state cannot be had (nothing written then).

struct MP_Params;

int MP_calcPixelLightPaint(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
