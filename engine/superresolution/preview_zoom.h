#pragma once

// Resampling of the super-resolution engine for images of any size: the
// region resample argument list (see engine/resample/region_resample.h) with
// 64-bit pixel offsets throughout, so that images above 715,827,882 pixels
// scale correctly. Row copy, 14-bit bilinear or area average, chosen as the
// region resamplers choose. Logs its time while the debug output is on.
// Returns MP_SUCCESS, or MP_OUTOFMEMORY when the bilinear tables cannot be had
// (nothing written).

#include <cstdint>

int MP_SR_MT_zoomDownscaledPicture(float dstWidth, float dstHeight, float dstStride, float srcWidth,
                                   float srcHeight, float left, float top, float right, float bottom,
                                   const uint16_t* src, uint16_t* dst);
