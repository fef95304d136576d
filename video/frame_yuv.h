#pragma once

// RGB24 frames as the encoder's own planar 4:2:0 picture (Y plane, then the
// Cb and Cr planes at half width and height), in the limited-range BT.601
// levels ffmpeg assumes for untagged RGB. Handing the encoder this form
// spares it its own, much slower conversion and halves the bytes that cross
// the pipe.

#include <cstddef>

// Bytes of one 4:2:0 frame; 0 unless both sides are even and positive.
size_t Yuv420FrameBytes(int width, int height);

// Converts a whole frame: `rgb` holds width x height x 3 bytes, `yuv` gets
// Yuv420FrameBytes(width, height). Each chroma sample is that of the mean
// colour of its 2 x 2 pixels. Both sides must be even.
void Rgb24ToYuv420(const unsigned char* rgb, int width, int height, unsigned char* yuv);
