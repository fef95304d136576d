#pragma once

// Shift, rotation and zoom searches: each aligns one exposure's 16-bit RGB
// image to a reference by the equality of their median-threshold bitmaps,
// changes the image in place only when its best candidate improves the
// match enough, and reports the match before and after and the rectangle of
// the changed image that still holds image content. Result codes are those
// of alignment_search_frame.h; a search that sees the cancel flag returns -5
// with the image and rectangle untouched.
//
// work: null, or width x height x 8 bytes (see SAlignWork). master is only
// tested for null. reference: the blurred bitmap of the reference
// (MP_CreateMTB, then MP_BlurMTB radius 2). g: task group of the bitmap
// routines and transforms, -1 for all work in the calling thread. With the
// debug output on each search prints one line for every result but -2.

#include <cstdint>

// Whole-pixel shift with edge replication. The rectangle is set to
// (0, 0, width, height) first and moved by an accepted shift.
int AlignScroll(int g, uint8_t* work, const uint16_t* master, uint16_t* image, int width, int height,
                float radiusFactor, float* before, float* after, int* left, int* top, int* right, int* bottom,
                const uint8_t* reference);

// Small rotation about a centre near the image centre; pixels turned in from
// outside keep the image's own. The rectangle changes only on acceptance.
int AlignRotate(int pass, int g, uint8_t* work, const uint16_t* master, uint16_t* image, int width, int height,
                int interpolation, float* before, float* after, int* left, int* top, int* right, int* bottom,
                const uint8_t* reference);

// Axis-parallel scale about a centre near the image centre. The rectangle
// changes only when an accepted zoom enlarges the image.
int AlignZoom(int pass, int g, uint8_t* work, const uint16_t* master, uint16_t* image, int width, int height,
              int interpolation, float* before, float* after, int* left, int* top, int* right, int* bottom,
              const uint8_t* reference);

// Angle (radians) of index 0..N of the rotation search, N the angle steps:
// (index / N)^2 of the largest angle, so fine near 0 and coarse near the end.
float MP_AlignRotateAngle(int index);
// The coarse index step: the cube root of N, rounded, at least 1.
int MP_AlignRotateCoarseStep();
