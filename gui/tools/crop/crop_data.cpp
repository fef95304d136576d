/*
 * Holds the preset table and fills the crop records from it. SCropAspect::Set() is where the parts
 * are limited, for presets and custom values alike, and SCropData relies on it for its defaults.
 */
#include "gui/tools/crop/crop_data.h"

#include <algorithm>

namespace {

constexpr float kMinPart = 1.0f;
constexpr float kMaxPart = 999.99f;

// Width and height parts of the presets; 0 free and 1 the image's own ratio
// are placeholders here.
constexpr float kPresets[SCropAspect::ePRESET_COUNT][2] = {
    {1, 1},         {1, 1},         {1, 1},         {10, 7},      {7, 10},         {13, 9},        {9, 13},
    {13, 10},       {10, 13},       {15, 10},       {10, 15},     {18, 13},        {13, 18},       {19, 13},
    {13, 19},       {24, 18},       {18, 24},       {30, 20},     {20, 30},        {4, 3},         {3, 4},
    {6, 6},         {7, 6},         {6, 7},         {9, 6},       {6, 9},          {17, 13},       {13, 17},
    {28, 28},       {24, 24},       {11, 8},        {8, 11},      {2, 1},          {1, 2},         {3, 2},
    {2, 3},         {4, 3},         {3, 4},         {29.7f, 21},  {21, 29.7f},     {35.3f, 25},    {25, 35.3f},
    {32.4f, 22.9f}, {22.9f, 32.4f}, {27.2f, 19.2f}, {19.2f, 27.2f}, {16.18f, 10},  {10, 16.18f},   {14.8f, 10},
    {10, 14.8f},    {23.5f, 12.5f}, {12.5f, 23.5f}, {15.24f, 10.16f}, {10.16f, 15.24f}, {17.78f, 12.7f},
    {12.7f, 17.78f}, {3, 2},        {2, 3},         {4, 3},       {3, 4},          {5, 3},         {3, 5},
    {5, 4},         {4, 5},         {16, 9},        {9, 16},      {16, 10},        {10, 16},       {17, 10},
    {10, 17},       {25, 16},       {16, 25},
};

// Lifts zero and negative parts to 1, so a ratio of two clamped parts has no zero divisor.
float clampPart(float part)
{
    if (part < kMinPart)
        return kMinPart;
    if (part > kMaxPart)
        return kMaxPart;
    return part;
}

}  // namespace

void SCropAspect::Set(int index, float width, float height)
{
    iIndex = index;
    fRatioWidth = clampPart(width);
    fRatioHeight = clampPart(height);
}

void SCropAspect::SetPreset(int index)
{
    // Written directly, past the clamp in Set(). Since Set() turns -1 into 1, a part of -1
    // afterwards shows that the index was refused: 5 gives 13 to 9, while 72 leaves -1 and -1.
    fRatioWidth = -1.0f;
    fRatioHeight = -1.0f;
    if (index < 0 || index >= ePRESET_COUNT)
        return;
    if (index == 1)
        Set(index, fCustomWidth, fCustomHeight);
    else
        Set(index, kPresets[index][0], kPresets[index][1]);
}

// The plain members have no initial values of their own and get them here.
SCropData::SCropData() { SetToDefaults(); }

void SCropData::SetToDefaults()
{
    bCropUsed = false;
    rectRelative = BoundedRectF();
    rectRelative.SetValues(0.0f, 0.0f, 1.0f, 1.0f);
    fAspectRatio = -1.0f;
    fGuideFraction = -1.0f;
    bShowCentre = false;
    bSymmetric = false;
    bGuideMirrorX = false;
    bGuideMirrorY = false;
    iGuideType = 0;
    // The clamp makes both parts 1 here, not -1. fCustomWidth and fCustomHeight are not touched,
    // so custom parts survive a reset.
    sAspect.Set(0, -1.0f, -1.0f);
    bTextBottom = true;
    bTextBackground = false;
    iTextSize = 1;
    strText = QLatin1String("");
    strFont = QStringLiteral("Arial");
}
