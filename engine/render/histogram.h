#pragma once

#include <cstdint>

// The red, green, blue and luminance histograms of a 16-bit RGB image of
// srcW x srcH pixels, sampled on a sparse grid (at most about 150 x 150
// samples), smoothed from a diagram width of 50 on and optionally cumulative,
// drawn into a W x H ARGB32 picture (rows `stride` pixels apart) as ramps
// with coloured outlines over a dark dotted grid (grid mode 1: a 5 x 5 grid,
// otherwise only its outer lines). The luminance weights are the engine's.
// Returns 0 when drawn; -1 when a work array cannot be allocated and -2 when
// src or dst is null (background and grid are drawn in both cases when dst is
// given). Pictures smaller than 5 pixels keep a grid step of 1.
int MP_RenderHistogram(const uint16_t* src, uint32_t* dst, int stride, int srcW, int srcH, int W, int H,
                       int luminance, int red, int green, int blue, int cumulative, int gridMode);
