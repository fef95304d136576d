#pragma once

#include <cstdint>

// The geometry painter's picture: the source letterboxed into W x H
// (bilinear, background fill around it). Without a geometry row the picture
// is shown as it is; with one it is shown at half brightness, dimmed by the
// overlay opacity (clamped to 0..1), and the drawn geometry sets appear as a
// white veil of that strength. At most 256 values of the row are read.
// Returns 1 when drawn; 0 while a calculation runs (the view keeps its
// picture), when dst or src is null, a size is not above 0 or the geometry
// state cannot be had.
int MP_MT_RenderGeometryView(int W, int H, uint32_t* dst, int sw, int sh, const uint16_t* src,
                             const float* geometryRow, int rowLength, float opacity);
