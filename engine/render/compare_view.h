#pragma once

#include <cstdint>

// What the super-resolution compare window hands the compare-view renderer;
// it refills the record before each call.
struct MP_CompareViewJob {
    const uint16_t* processed;  // the enlarged result, 16-bit RGB
    int processedWidth;
    int processedHeight;
    const uint16_t* unprocessed;  // the original, 16-bit RGB
    int unprocessedWidth;
    int unprocessedHeight;
    uint32_t* target;  // ARGB32, rows of targetWidth pixels
    int targetWidth;
    int targetHeight;
    int split;  // column of the split, in target pixels
    // Visible area, fractions of the image size.
    float top;
    float left;
    float bottom;
    float right;
    // 0 original left of the split, 1 original right of it, 2 side by side
    // with the original left, 3 side by side with the original right.
    int layout;
    int interpolation;  // 1 bilinear, otherwise nearest
};

// Draws the visible area of both images into the target. In the side-by-side
// layouts a position outside the image is transparent black. MP_SUCCESS, or
// MP_ZEROPOINTER when the target or an image is null.
int MP_MT_RenderCompareView(MP_CompareViewJob* job);
