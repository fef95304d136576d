/*
 * Checks the plain records behind the crop tool, with no window and no picture. The first test
 * drives an aspect record through preset lookups and direct ratios, the second fills a crop record
 * and then resets it. The presets share one aspect record, so a later step starts from the index
 * and ratio the earlier one left.
 */
#include "gui/tools/crop/crop_data.h"

#include <gtest/gtest.h>

TEST(CropAspect, PresetsAndBounds)
{
    SCropAspect aspect;
    aspect.SetPreset(5);
    EXPECT_EQ(aspect.iIndex, 5);
    EXPECT_FLOAT_EQ(aspect.fRatioWidth, 13.0f);
    EXPECT_FLOAT_EQ(aspect.fRatioHeight, 9.0f);
    // Outside the table the index stays and the ratio is gone.
    aspect.SetPreset(72);
    EXPECT_EQ(aspect.iIndex, 5);
    EXPECT_EQ(aspect.fRatioWidth, -1.0f);
    EXPECT_EQ(aspect.fRatioHeight, -1.0f);

    // Set() limits both parts of the ratio: 0.5 rises to 1 and 1500 falls to 999.99.
    aspect.Set(3, 0.5f, 1500.0f);
    EXPECT_EQ(aspect.iIndex, 3);
    EXPECT_EQ(aspect.fRatioWidth, 1.0f);
    EXPECT_EQ(aspect.fRatioHeight, 999.99f);

    struct SCase {
        int index;
        float width, height;
    };
    const SCase kCases[] = {{0, 1, 1}, {2, 1, 1}, {38, 29.7f, 21}, {54, 17.78f, 12.7f}, {64, 16, 9}, {71, 16, 25}};
    for (const SCase& c : kCases) {
        aspect.SetPreset(c.index);
        EXPECT_EQ(aspect.fRatioWidth, c.width) << c.index;
        EXPECT_EQ(aspect.fRatioHeight, c.height) << c.index;
    }
    // Preset 1 is the image's own ratio.
    aspect.fCustomWidth = 1.5f;
    aspect.SetPreset(1);
    EXPECT_EQ(aspect.fRatioWidth, 1.5f);
    EXPECT_EQ(aspect.fRatioHeight, 1.0f);
}

TEST(CropData, DefaultsKeepTheCustomRatio)
{
    SCropData data;
    data.sAspect.fCustomWidth = 1.5f;
    data.sAspect.SetPreset(64);
    data.bCropUsed = true;
    data.rectRelative.SetValues(0.2f, 0.3f, 0.4f, 0.5f);
    data.strText = "x";
    data.iGuideType = 2;
    // The reset goes back to preset 0 at 1:1 but leaves the custom width of 1.5, which preset 1
    // needs later.
    data.SetToDefaults();
    EXPECT_EQ(data.sAspect.fCustomWidth, 1.5f);
    EXPECT_EQ(data.sAspect.fCustomHeight, 1.0f);
    EXPECT_EQ(data.sAspect.iIndex, 0);
    EXPECT_EQ(data.sAspect.fRatioWidth, 1.0f);
    EXPECT_FALSE(data.bCropUsed);
    EXPECT_EQ(data.rectRelative.right.value, 1.0f);
    EXPECT_EQ(data.rectRelative.left.value, 0.0f);
    EXPECT_EQ(data.fAspectRatio, -1.0f);
    EXPECT_EQ(data.iGuideType, 0);
    EXPECT_TRUE(data.strText.isEmpty());
    // A null QString is empty too, so this tells the two states apart.
    EXPECT_FALSE(data.strText.isNull());
    EXPECT_EQ(data.strFont, "Arial");
    EXPECT_TRUE(data.bTextBottom);
    EXPECT_EQ(data.iTextSize, 1);

    // A result nobody has filled in reads as cancelled.
    const SCropResult result;
    EXPECT_TRUE(result.bCancelled);
    EXPECT_FALSE(result.sData.bCropUsed);
}
