#pragma once

// Region resamplers: scale a rectangle of an engine image (interleaved 16-bit
// RGB, rows without padding) to a destination size.
//
// Every resampler takes the same argument list:
//   destination width, height and stride (pixels from one destination row to
//   the next), source width (also its stride) and height, the region's left,
//   top, right and bottom edges in source pixels (right and bottom exclusive,
//   fractions allowed), then source and destination.
// Pixel counts are the truncated floats. Destination pixel (j, i) samples the
// source at (j * sx + left, i * sy + top), sx = (right - left) / width,
// sy = (bottom - top) / height, without a half-pixel offset.
//
// The region is clamped to the source once per call, so no edge ever reads
// outside it. Null buffers, a destination of no size or an empty source write
// nothing and return MP_SUCCESS. A resampler that cannot get its working
// tables writes nothing and returns MP_OUTOFMEMORY. Source and destination are
// distinct buffers. The multithreaded forms give the same values as the
// single-threaded ones, whatever the thread count.

#include <cstdint>

// Chooses the method: a row copy when the region has the destination size,
// bilinear when it is less than twice the destination in either axis (every
// enlargement), the area average otherwise.
int MP_ResampleImage(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                     float left, float top, float right, float bottom, const uint16_t* src, uint16_t* dst);

// The same choice over the task runner. Images of more than 715,827,882 pixels
// on either side are handed to MP_SR_MT_zoomDownscaledPicture unchanged.
int MP_MT_ResampleImage(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                        float left, float top, float right, float bottom, const uint16_t* src, uint16_t* dst);

// Copies a region of exactly the destination size row by row.
int MP_ResampleImageCopy(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                         float left, float top, float right, float bottom, const uint16_t* src, uint16_t* dst);

// Bilinear interpolation in 14-bit fixed point: the vertical step first, each
// stage truncating; edge pixels repeat past the source border.
int MP_ResampleImageBilinear(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                             float left, float top, float right, float bottom, const uint16_t* src, uint16_t* dst);
int MP_MT_ResampleImageBilinear(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                                float left, float top, float right, float bottom, const uint16_t* src, uint16_t* dst);

// The same with pixel centres meeting: destination pixel (j, i) samples the
// source at ((j + 0.5) * sx + left - 0.5, (i + 0.5) * sy + top - 0.5), the
// first pixel holding before the first centre.
int MP_MT_ResampleImageBilinearCentred(float dstWidth, float dstHeight, float dstStride, float srcWidth,
                                       float srcHeight, float left, float top, float right, float bottom,
                                       const uint16_t* src, uint16_t* dst);

// Area average with fractional edge weights, summed in single precision.
int MP_ResampleImageArea(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                         float left, float top, float right, float bottom, const uint16_t* src, uint16_t* dst);
int MP_MT_ResampleImageArea(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                            float left, float top, float right, float bottom, const uint16_t* src, uint16_t* dst);

// Bilinear on a single 16-bit channel (grain planes, pyramid levels).
int MP_MT_ResampleGrey16Bilinear(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                                 float left, float top, float right, float bottom, const uint16_t* src,
                                 uint16_t* dst);
