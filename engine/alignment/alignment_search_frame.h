#pragma once

// The frame shared by the shift, rotation, zoom and mesh searches: the work
// buffer, the image's blurred bitmap with its information test, the cancel
// test and the acceptance. Result codes of every search: 0 aligned (the image
// was changed), -1 a buffer cannot be had or the reference is null, -2 the
// master or the image is null, -3 the image's bitmap holds too little
// information, -4 the image already matches, -5 no improvement, or the run
// was cancelled (image and valid rectangle untouched).

#include <cstdint>
#include <memory>

enum {
    MP_ALIGN_OK = 0,
    MP_ALIGN_NO_MEMORY = -1,
    MP_ALIGN_NULL_IMAGE = -2,
    MP_ALIGN_NO_INFORMATION = -3,
    MP_ALIGN_NOT_NEEDED = -4,
    MP_ALIGN_NO_IMPROVEMENT = -5,
};

// The work buffer holds, one after the other, the image bitmap and the blur
// scratch (width x height bytes each) and the warp target (width x height
// RGB pixels): 8 bytes a pixel. Without one the frame allocates its own.
struct SAlignWork {
    uint8_t* bitmap = nullptr;
    uint8_t* scratch = nullptr;
    uint16_t* target = nullptr;
    std::unique_ptr<uint8_t[]> owned;

    // False when no buffer could be had.
    bool acquire(uint8_t* work, int width, int height);
};

// Builds the blurred bitmap of rgb into work.bitmap (task group g) and
// reports its thresholds.
void MP_AlignBlurredBitmap(int g, SAlignWork& work, const uint16_t* rgb, int width, int height, float* t1,
                           float* t2, float* t3);

// The frame up to the bitmap: -1 without reference or buffers, -3 when the
// image's thresholds leave too little to align on (t3 < 0.001 or t1 > 0.999;
// with flatIsEmpty also three equal thresholds), else 0 with the blurred
// bitmap of the image in work.bitmap.
int MP_AlignPrepare(int g, SAlignWork& work, uint8_t* buffer, const uint16_t* image, int width, int height,
                    const uint8_t* reference, bool flatIsEmpty);

// The cancel flag: a search that sees it ends with -5 before it changes anything.
bool MP_AlignCancelled();

// The acceptance test of every search.
bool MP_AlignAccepts(float before, float after);

// Copies the accepted target into the image; never stops halfway, so the
// image is either the old or the new one.
void MP_AlignCopyBack(int g, const uint16_t* target, uint16_t* image, int width, int height);

// The candidate order of one axis: 0, -1, 1, -2, 2, ...
inline int MP_AlignOffset(int index) { return (index & 1) ? -((index + 1) >> 1) : ((index + 1) >> 1); }
