#pragma once

// Median-threshold bitmaps: every pixel's weighted luminance replaced by its
// level (0 .. size - 1) against percentiles of the image's own luminance, so
// that a dark and a bright exposure of one scene give nearly the same bitmap.
// One byte a pixel, rows without gaps, the pixel order of the 16-bit RGB image.
//
// Routines that take a task group g split their rows over the task runner in
// that group; g = -1 does every row in the calling thread, whatever the
// cancel flag says. The bitmap size is MP_UI_GetAlignMTBSize (2, 4 or 6).

#include <cstdint>

// Builds the bitmap with the builder of the current size and reports the
// three thresholds (0..1) through the pointers that are not null.
void MP_CreateMTB(int g, const uint16_t* rgb, uint8_t* mtb, int width, int height, float* t1, float* t2, float* t3);
void MP_CreateMTB2(int g, const uint16_t* rgb, uint8_t* mtb, int width, int height, float* t1, float* t2, float* t3);
void MP_CreateMTB4(int g, const uint16_t* rgb, uint8_t* mtb, int width, int height, float* t1, float* t2, float* t3);
void MP_CreateMTB6(int g, const uint16_t* rgb, uint8_t* mtb, int width, int height, float* t1, float* t2, float* t3);

// Writes levelTable[luminance index] for every pixel; the weights are the
// luminance weights times 16384, truncated.
void MP_MapLuminanceLevels(int g, const uint16_t* rgb, uint8_t* mtb, int width, int height, int wR, int wG, int wB,
                           const uint8_t* levelTable);

// Box blur in place over 2r samples each way, clamped at the edges; scratch
// (width x height bytes) receives the horizontal pass. A radius below 1 leaves
// the bitmap as it is; the radius is limited to width - 1. Radius 2 on a
// bitmap wider and higher than 4 takes MP_BlurMTB2 (horizontal pass in row
// bands of g, vertical pass with running column sums in the calling thread;
// without its row of sums the bitmap stays as it was), everything else the
// single-threaded MP_BlurMTBAnyRadius. Both give the same bytes.
void MP_BlurMTB(int g, int radius, int width, int height, uint8_t* mtb, uint8_t* scratch);
void MP_BlurMTB2(int g, int width, int height, uint8_t* mtb, uint8_t* scratch);
void MP_BlurMTBAnyRadius(int radius, int width, int height, uint8_t* mtb, uint8_t* scratch);

// Share of equal samples on every 4th column of every 4th row; 0 for a null
// plane or an empty size.
float MP_CalcMTBMatch(const uint8_t* a, const uint8_t* b, int width, int height);
// Share of equal bytes over all pixels; 0 for a null plane or an empty size.
float MP_CalcMTBMatchFull(const uint8_t* a, const uint8_t* b, int width, int height);

// Builds the bitmap of rgb into mtb, blurs it with radius 2 (scratch holds the
// intermediate) and returns its full match with the reference; 0 without rgb.
float MP_CalcImageMTBMatch(int g, const uint8_t* reference, uint8_t* scratch, uint8_t* mtb, const uint16_t* rgb,
                           int width, int height);

// Share of pixels where a equals b, and where a equals b turned by half a
// turn. Runs in task group 0, so only one call at a time; does nothing for a
// null plane, an empty size or when its counters cannot be had. Under the
// cancel flag its bands do not run and the shares are not valid.
void MP_CalcMTBCongruence180(const uint8_t* a, const uint8_t* b, int width, int height, float* straight,
                             float* turned);
