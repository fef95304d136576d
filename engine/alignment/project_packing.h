#pragma once

// Reorganises a 16-bit RGB image in place before a project compresses it,
// and back after reading. The save mode's bits pick the stages, applied in
// this order and undone in reverse:
//   2 delta    neighbour differences per row and channel (drops the lowest
//              bit of every sample but the first of a row)
//   1 bytes    six byte planes (lossless)
//   4 DCT      three planes, full 8 x 8 blocks as quantised DCT coefficients
//   8 grouped  as 4, then each plane's coefficients grouped by frequency
// After packing and unpacking the image equals what a later load gives.

#include <cstdint>

// 0, or -1 when a stage's working buffer could not be had: the stages
// already applied are undone, so the image is as it was given.
int MP_PackExposureData(uint16_t* image, int width, int height, int saveMode);
// 0, or -1 when a working buffer could not be had (the image is then left
// partly unpacked; the caller treats the data as unreadable).
int MP_UnpackExposureData(uint16_t* image, int width, int height, int saveMode);

// Every full 8 x 8 block of one plane into the same place of the other
// buffer; the rest of the destination is not written.
void MP_ForwardDCT8x8(const uint16_t* plane, uint16_t* coefficients, int width, int height);
void MP_InverseDCT8x8(const uint16_t* coefficients, uint16_t* plane, int width, int height);
