#pragma once

// Transforms the alignment applies to a 16-bit RGB image: copy, whole-pixel
// shift, mapping of the image rectangle onto a source quadrilateral, and an
// axis-parallel scale. Each writes a target image from a source row by row,
// in the row bands of task group g (alignment_bands.h); g < 0 does every row
// in the calling thread. Under the cancel flag a routine with g >= 0 writes
// nothing. Source and target must not overlap.
//
// corners[8] are the source points of the target corners: top-left (x, y),
// top-right, bottom-left, bottom-right. Interpolation 0 or less samples the
// nearest pixel, above 0 bilinear with the engine's zoom table weights.

#include <cstdint>

// T is the band count the caller read (the engine thread count).
void MP_CopyImageInGroup(int T, int g, int width, int height, const uint16_t* source, uint16_t* target);
// The same, but bands the cancel flag kept from starting are copied in the
// calling thread: for results that must land whole.
void MP_CopyImageInGroupToCompletion(int T, int g, int width, int height, const uint16_t* source, uint16_t* target);

// target(x, y) = source(clamp(x + dx), clamp(y + dy)).
void MP_ShiftImageInGroup(int g, int dx, int dy, int width, int height, const uint16_t* source, uint16_t* target);

// Target pixels whose source point lies outside the image are not written;
// callers fill the target first.
void MP_WarpQuadInGroup(int g, int interpolation, int width, int height, const float corners[8], uint16_t* target,
                        const uint16_t* source);

// Reads the x of all four corners and the y of the two left ones; rows and
// columns whose source lies outside are not written. Bilinear runs from a
// column table when one can be had, else samples each column directly.
void MP_ZoomImageInGroup(int g, int interpolation, int width, int height, const float corners[8], uint16_t* target,
                         const uint16_t* source);
