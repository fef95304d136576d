#pragma once

// Bitmap matches of the rotation and zoom searches: the share of sampled
// reference pixels whose bitmap byte, turned or scaled about a centre,
// equals the reference. The sample density is the settings' samples per
// side (the "center" rate when the centre is the image centre). A bound
// above 0 lets a match stop as soon as it cannot reach the bound; its result
// is then below the bound. Every sampler returns 0 when no sample counts.

#include <cstdint>

// Angle in radians. Samples that fall outside the bitmap count as mismatches.
float MP_CalcRotatedMTBMatch(const uint8_t* reference, const uint8_t* bitmap, int width, int height, float angle,
                             float centreX, float centreY, float bound);
// The same points without early stop; matches over the samples that fell inside.
float MP_CalcRotatedMTBMatchFull(const uint8_t* reference, const uint8_t* bitmap, int width, int height, float angle,
                                 float centreX, float centreY, float bound);
// The first with MP_align_rotate_singleskip set, else the second.
float MP_CalcRotatedMTBMatchSel(const uint8_t* reference, const uint8_t* bitmap, int width, int height, float angle,
                                float centreX, float centreY, float bound);

// Samples whose scaled position falls outside are not counted. Images of
// 30,000 pixels or more in a direction take a direct path without tables
// and without early stop.
float MP_CalcZoomedMTBMatch(const uint8_t* reference, const uint8_t* bitmap, int width, int height, float zoom,
                            float centreX, float centreY, float bound);

// The source points of the image corners turned by the angle about the
// centre: top-left, top-right, bottom-left, bottom-right (x, y each).
void MP_RotatedCorners(int width, int height, float angle, float centreX, float centreY, float corners[8]);
