#pragma once

// Merge of the exposure series into a 32-bit float RGB FreeImage bitmap, for
// saving at 32 bits per channel: the exposures are averaged per pixel with
// weights from their weight and ghost maps, then the whole range is stretched
// so that the darkest pixel mean becomes 0 and the brightest 1, and raised to
// the engine's float gamma.

#include <FreeImage.h>

#include <cstdint>

// One exposure at the working size; it counts only when all three buffers are set.
struct MP_FloatMergeExposure {
    const uint16_t* image;      // interleaved 16-bit RGB
    const uint16_t* weightMap;  // one value per pixel
    const int16_t* ghostMap;    // one signed value per pixel
};

// Built and zero-filled by the caller.
struct MP_FloatMergeRecord {
    int32_t width;
    int32_t height;
    MP_FloatMergeExposure exposure;
    FIBITMAP* bitmap;  // FIT_RGBF, allocated by the caller
};

// Fills rows firstRow .. endRow - 1 of the bitmap (stored bottom-up: row 0
// lands in the last scan line), never past the bitmap's own size, reporting
// progress on `progressCategory`. Reads the signed contrast table, which the
// caller has built.
//
// Returns MP_SUCCESS; MP_ZEROPOINTER without a float RGB bitmap; MP_OUTOFMEMORY
// when the work rows cannot be allocated, and then the bitmap is not written.
// A flat image (darkest and brightest mean equal) is not stretched: its
// values only receive the gamma.
int MP_MergeSeriesToFloatImage(const MP_FloatMergeRecord* record, int firstRow, int endRow, int progressCategory);
