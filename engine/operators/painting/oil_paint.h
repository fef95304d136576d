#pragma once

// Oil paint: a pixel whose brightness lies in the middle of its neighbourhood
// keeps its colour; one among the darkest or brightest quarter takes the
// neighbourhood's mean colour. The neighbourhood is sampled on a grid of the
// loop step, its radius snapped to a multiple of the step.
//
// Rows read: p[0][0] radius as a fraction of 500 pixels (times
// previewscalingfactor and unit_kernel_multiplier), p[1][0] layer method,
// p[1][1] opacity in percent, row 2 geometry sets; loopstep and
// cpu_loopstep_mulitplier for the step, lx for the window. A radius beyond
// the 500 rows of lx is clamped to them. Columns wrap in panorama mode. The
// result is built in the engine scratch buffer and copied at the end, so
// source and destination may be one buffer. Returns 0, or -1 when the
// scratch or the geometry state cannot be had (nothing written then).

struct MP_Params;

int MP_calcPixelOilpaint(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
