#pragma once

// Resampling of the super-resolution engine: brings a window of a 16-bit RGB
// image to a target size without learning, for images of any size (all pixel
// offsets are 64-bit, so images above 715,827,882 pixels scale correctly).
//
// Every function takes the region resample argument list (see
// engine/resample/region_resample.h): target width, height and row length,
// source width and height, window x0, y0, x1, y1, source, target. The work is
// done by the engine's region resamplers, whose arithmetic is this engine's:
// row copy, 14-bit bilinear (vertical first) with the pixel centres of window
// and target meeting, exact area average. A target of
// width or height 0 or less, or a missing buffer, writes nothing.
// Return MP_SUCCESS, or MP_OUTOFMEMORY when the bilinear column table cannot
// be had (nothing written).

#include <cstdint>

// The choice: a row copy when the window has the target size, interpolation
// when the window is less than twice the target on either axis, else the area
// average. With the debug output on, logs the path taken and its time under
// the function's own name.
int MP_SR_MT_zoomUpscaledPicture(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                                 float left, float top, float right, float bottom, const uint16_t* src,
                                 uint16_t* dst);
int MP_SR_MT_zoomDownscaledPicture(float dstWidth, float dstHeight, float dstStride, float srcWidth,
                                   float srcHeight, float left, float top, float right, float bottom,
                                   const uint16_t* src, uint16_t* dst);

// The three paths on their own.
int MP_SR_zoomPreviewPictureSimple(float dstWidth, float dstHeight, float dstStride, float srcWidth,
                                   float srcHeight, float left, float top, float right, float bottom,
                                   const uint16_t* src, uint16_t* dst);
int MP_SR_MT_zoomPreviewPictureInterpolate(float dstWidth, float dstHeight, float dstStride, float srcWidth,
                                           float srcHeight, float left, float top, float right, float bottom,
                                           const uint16_t* src, uint16_t* dst);
int MP_SR_MT_zoomPreviewPictureAreaQuantize(float dstWidth, float dstHeight, float dstStride, float srcWidth,
                                            float srcHeight, float left, float top, float right, float bottom,
                                            const uint16_t* src, uint16_t* dst);
