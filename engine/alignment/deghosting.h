#pragma once

// Automatic deghosting: three-level bitmaps (0 dark, 1 bright, 2 middle band
// or excluded) of preview images, the block comparison of an exposure with
// the reference, and the disc stamp that marks ghost blocks in the signed
// 16-bit ghost maps (negative values lower the exposure's merge weight).

#include "engine/alignment/brush_stamps.h"

#include <cstdint>

// Global thresholds from a sampled luminance histogram; t45 and t55 report
// the 45 % and 55 % points (0..1) through the pointers that are not null.
void MP_CreateDeGhostMTB(const uint16_t* image, uint8_t* bitmap, int width, int height, float* t45, float* t55);
// Thresholds from each pixel's diamond window of radius 4; reports 0.45 and 0.55.
void MP_CreateDeGhostLocalMTB(const uint16_t* image, uint8_t* bitmap, int width, int height, float* t45,
                              float* t55);

// Compares the exposure's preview with the reference bitmap (same builder as
// MP_UI_GetDeGhostLocal selects now) in blocks of 16 down to 4 pixels and
// stamps every ghost block into both maps. 1 when something was stamped,
// 0 when not, -1 when the working bitmap cannot be had.
int MP_DeGhostExposure(int previewWidth, int previewHeight, int fullWidth, int fullHeight, const uint16_t* previewImage,
                       const uint8_t* referenceBitmap, int16_t* previewGhostMap, int16_t* fullGhostMap, float strength);
