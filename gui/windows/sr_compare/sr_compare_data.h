#pragma once

// The record that the still-image save fills for the compare window; the
// window's view writes its render fields and hands it to the engine's
// compare-view renderer.

#include <cstdint>

struct SSRCompareData {
    const char16_t* pTitle;             // null: "Compare view"
    const char16_t* pOriginalCaption;   // null: the translated default
    const char16_t* pProcessedCaption;  // null: the translated default
    const uint16_t* pOriginal;          // 16-bit RGB, rows without padding
    int32_t iOriginalWidth;
    int32_t iOriginalHeight;
    const uint16_t* pProcessed;  // the enlarged image, 16-bit RGB
    int32_t iProcessedWidth;
    int32_t iProcessedHeight;
    uint32_t* pTarget;  // ARGB32, written by the renderer
    int32_t iTargetWidth;
    int32_t iTargetHeight;
    int32_t iSplit;  // target column at which the two images meet
    // Shown part, fractions of the enlarged image's height and width.
    float fTop;
    float fLeft;
    float fBottom;
    float fRight;
    // 0 split, enlarged left; 1 split, source left; 2 side by side, enlarged
    // left; 3 side by side, source left.
    int32_t iMode;
    int32_t iQuality;  // 1 bilinear, else nearest
    // Start centre of the view, fractions of the enlarged image.
    float fCenterX;
    float fCenterY;
};

// Renders the record's region of both images into its target. 0, or -2
// without writing when the target or an image is null.
int RenderCompareData(SSRCompareData* data);
