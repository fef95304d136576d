#pragma once

#include <cstdint>

// What the super-resolution compare window hands the compare-view renderer;
// it refills the record before each call. The fields follow the window's
// compare record, so its display mode is the layout here.
struct MP_CompareViewJob {
    const uint16_t* original;  // the source, 16-bit RGB
    int originalWidth;
    int originalHeight;
    const uint16_t* processed;  // the enlarged result, 16-bit RGB
    int processedWidth;
    int processedHeight;
    uint32_t* target;  // ARGB32, rows of targetWidth pixels
    int targetWidth;
    int targetHeight;
    int split;  // column of the split, in target pixels
    // Visible area, fractions of the image size.
    float top;
    float left;
    float bottom;
    float right;
    // 0 enlarged image left of the split, 1 enlarged image right of it,
    // 2 side by side with the enlarged image left, 3 with it right.
    int layout;
    int interpolation;  // 1 bilinear, otherwise nearest
};

// Draws the visible area of both images into the target. In the side-by-side
// layouts a position outside the image is transparent black. MP_SUCCESS, or
// MP_ZEROPOINTER when the target or an image is null.
int MP_MT_RenderCompareView(MP_CompareViewJob* job);
