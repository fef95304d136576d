#pragma once

// The crop window's records: the crop of the document's image with its aspect
// choice, guide overlays and subtitle, and the window's answer. Plain values;
// the main window turns the relative rectangle into pixels.

#include "engine/helper/bounded_values.h"

#include <QString>

// One of the 72 aspect presets (0 free, 1 the image's own ratio) and the
// ratio parts it stands for.
struct SCropAspect {
    enum { ePRESET_COUNT = 72 };

    // Stores the index; each part is clamped into [1, 999.99].
    void Set(int index, float width, float height);
    // Both parts become -1 first; an index from 0 to 71 then sets that
    // preset's parts (preset 1 the custom parts). Any other index keeps the
    // old index and leaves the parts at -1.
    void SetPreset(int index);

    int iIndex = 0;
    float fCustomWidth = 1.0f;
    float fCustomHeight = 1.0f;
    float fRatioWidth = 1.0f;
    float fRatioHeight = 1.0f;
};

struct SCropData {
    SCropData();
    // Every field to its default; the custom ratio parts keep their values.
    void SetToDefaults();

    bool bCropUsed;
    BoundedRectF rectRelative;  // 0 the first, 1 the last pixel column (row)
    float fAspectRatio;         // width / height; not above 0 is free
    float fGuideFraction;       // fraction lines and spiral; not above 0 is off
    bool bShowCentre;
    bool bSymmetric;
    bool bGuideMirrorX;
    bool bGuideMirrorY;
    int iGuideType;  // 0 none, 1 fraction lines, 2 spiral
    SCropAspect sAspect;
    bool bTextBottom;
    bool bTextBackground;
    int iTextSize;  // 0 small, 1 medium, 2 large
    QString strText;
    QString strFont;
};

struct SCropResult {
    bool bCancelled = true;
    SCropData sData;
};
