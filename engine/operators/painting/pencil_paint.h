#pragma once

// Pencil drawings: grey strokes (PencilPaint) or strokes in the picture's own
// colours lightened towards white (ColorPencilPaint) wherever the luminance
// around a pixel varies. One driver, two colour steps.
//
// Rows read: p[0][0] stroke sensitivity, p[1][0] stroke darkness (both
// clamped to [0, 1]), row 2 the gradation curve over the luminance, p[3][0]
// layer method, p[3][1] opacity in percent, row 4 geometry sets; the kernel
// radius max(2, previewscalingfactor x 25 x unit_kernel_multiplier), limited
// to the 500 rows of lx, and lx for the circular window. Columns wrap in
// panorama mode. The drawing is built in a working image and copied at the
// end, so source and destination may be one buffer and a cancelled run
// writes nothing. Returns 0, or -1 when the luminance plane, a working image
// or the geometry state cannot be had (nothing written then).

#include "engine/operators/frame/operator_job.h"

struct MP_Params;

int MP_calcPixelPencilPaint(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelColorPencilPaint(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The kernel radius of both operators for the block.
int MP_PencilRadius(const MP_Params* params);
