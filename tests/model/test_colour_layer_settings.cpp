/*
 * Checks the record that holds the source and destination colour of one layer: its fresh values,
 * colour picks, moving a centre, reset and comparison, and saving to and loading from a QSettings
 * group. Hue is a circle from 0 to 1, so a hue range may have its minimum above its maximum. The
 * source hue and saturation are the centres of their ranges, so code that edits a limit directly
 * has to call CenterSource before it relies on the centre. Loading mends or skips bad values one
 * by one and does not reject the group.
 */
#include "model/colour_layer_settings.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>

using ColorModule::SLayerSettings;

namespace {

// The limits come from float sums, and QColor stores its components as whole numbers, so a picked
// 0.6 does not come back exactly.
const float kLayerTolerance = 1e-4f;

}  // namespace

TEST(ColourLayerSettings, FreshRecordHoldsTheValuesOfPureRed)
{
    const SLayerSettings s;
    EXPECT_FALSE(s.m_bActive);
    EXPECT_TRUE(s.m_bSrcFirstSet);
    EXPECT_TRUE(s.m_bDstFirstSet);
    // No pick has been made yet; the position lies outside the 0 to 1 values that the picks below
    // pass.
    EXPECT_EQ(s.m_pntSrcImagePosRel, QPointF(-1, -1));
    EXPECT_NEAR(s.m_fSrcHue, 0.0f, kLayerTolerance);
    // The hue range reaches 0.05 to each side of red: 0 - 0.05 wraps to 0.95, so the minimum is
    // larger than the maximum.
    EXPECT_NEAR(s.m_fSrcHueMin, 0.95f, kLayerTolerance);
    EXPECT_NEAR(s.m_fSrcHueMax, 0.05f, kLayerTolerance);
    EXPECT_NEAR(s.m_fSrcSat, 0.9f, kLayerTolerance);
    // The saturation of pure red is 1 and its range 0.2 to each side. The upper end is cut from
    // 1.2 to 1, which moves the centre to 0.9.
    EXPECT_NEAR(s.m_fSrcSatMin, 0.8f, kLayerTolerance);
    EXPECT_FLOAT_EQ(s.m_fSrcSatMax, 1.0f);
    EXPECT_FLOAT_EQ(s.m_fSrcVal, 1.0f);
    EXPECT_FLOAT_EQ(s.m_fSrcSoftness, 0.5f);
    EXPECT_NEAR(s.m_fDstSat, 0.9f, kLayerTolerance);
    EXPECT_NEAR(s.m_fSrcSatReset, 0.9f, kLayerTolerance);
    EXPECT_FLOAT_EQ(s.m_fDstValContrast, 0.5f);
    EXPECT_TRUE(s.EqualColorSettings(SLayerSettings()));
}

TEST(ColourLayerSettings, PicksAndCopies)
{
    SLayerSettings s;
    // The first source pick also sets the destination, and it clears both first-set flags. The
    // values equal those of a fresh record, because that one starts from pure red.
    s.ApplyPickedSource(QColor(255, 0, 0), QPointF(0.25, 0.5));
    EXPECT_TRUE(s.m_bActive);
    EXPECT_FALSE(s.m_bSrcFirstSet);
    EXPECT_FALSE(s.m_bDstFirstSet);
    EXPECT_NEAR(s.m_fSrcHueMin, 0.95f, kLayerTolerance);
    EXPECT_NEAR(s.m_fSrcHueMax, 0.05f, kLayerTolerance);
    EXPECT_NEAR(s.m_fSrcHue, 0.0f, kLayerTolerance);
    EXPECT_NEAR(s.m_fSrcSatMin, 0.8f, kLayerTolerance);
    EXPECT_NEAR(s.m_fSrcSatMax, 1.0f, kLayerTolerance);
    EXPECT_NEAR(s.m_fSrcSat, 0.9f, kLayerTolerance);
    EXPECT_NEAR(s.m_fDstHue, s.m_fSrcHue, kLayerTolerance);
    EXPECT_NEAR(s.m_fDstSat, s.m_fSrcSat, kLayerTolerance);
    EXPECT_NEAR(s.m_fDstVal, s.m_fSrcVal, kLayerTolerance);
    EXPECT_EQ(s.m_pntSrcImagePosRel, QPointF(0.25, 0.5));

    // A second pick keeps the values before it as double-click values.
    s.ApplyPickedSource(QColor::fromHsvF(0.5f, 0.5f, 0.8f), QPointF(0.5, 0.5));
    EXPECT_NEAR(s.m_fSrcHueMin, 0.45f, kLayerTolerance);
    EXPECT_NEAR(s.m_fSrcHueMax, 0.55f, kLayerTolerance);
    // Saturation 0.5 lies far enough from both ends for the full range of 0.2 to each side.
    EXPECT_NEAR(s.m_fSrcSatMin, 0.3f, kLayerTolerance);
    EXPECT_NEAR(s.m_fSrcSatMax, 0.7f, kLayerTolerance);
    EXPECT_NEAR(s.m_fSrcHueReset, 0.0f, kLayerTolerance);
    EXPECT_NEAR(s.m_fSrcSatReset, 0.9f, kLayerTolerance);

    // A destination pick sets hue and saturation only.
    s.m_fDstVal = 0.3f;
    // The picked colour has value 1.0, which must not replace the 0.3 set just before.
    s.ApplyPickedDestination(QColor::fromHsvF(0.25f, 0.6f, 1.0f), QPointF(0.1, 0.1));
    EXPECT_NEAR(s.m_fDstHue, 0.25f, kLayerTolerance);
    EXPECT_NEAR(s.m_fDstSat, 0.6f, kLayerTolerance);
    EXPECT_FLOAT_EQ(s.m_fDstVal, 0.3f);
    // The destination hue before this pick was still the red of the first pick: the second source
    // pick, with hue 0.5, did not reach it.
    EXPECT_NEAR(s.m_fDstHueReset, 0.0f, kLayerTolerance);

    // A grey colour: hue 0, saturation range 0.1..0.2.
    SLayerSettings grey;
    // Saturation 0 would give -0.2 to 0.2. The lower end is raised to 0.1, and the centre follows
    // to 0.15.
    grey.SetSourceColor(QColor(128, 128, 128), QPointF(0, 0));
    EXPECT_FLOAT_EQ(grey.m_fSrcHue, 0.0f);
    EXPECT_NEAR(grey.m_fSrcSatMin, 0.1f, kLayerTolerance);
    EXPECT_NEAR(grey.m_fSrcSatMax, 0.2f, kLayerTolerance);
    EXPECT_NEAR(grey.m_fSrcSat, 0.15f, kLayerTolerance);
}

TEST(ColourLayerSettings, MovingOneCentreKeepsTheWidths)
{
    SLayerSettings s;
    // The range 0.95 to 0.05 is 0.1 wide across the wrap, and this width is kept around the new
    // centre.
    s.SetSourceHue(0.5f);
    EXPECT_NEAR(s.m_fSrcHueMin, 0.45f, kLayerTolerance);
    EXPECT_NEAR(s.m_fSrcHueMax, 0.55f, kLayerTolerance);
    EXPECT_NEAR(s.m_fSrcHue, 0.5f, kLayerTolerance);

    // The fresh width of 0.2 is kept: 0.3 gives 0.2 to 0.4.
    s.SetSourceSat(0.3f);
    EXPECT_NEAR(s.m_fSrcSatMin, 0.2f, kLayerTolerance);
    EXPECT_NEAR(s.m_fSrcSatMax, 0.4f, kLayerTolerance);

    // The widest saturation range cannot move.
    s.m_fSrcSatMin = 0.1f;
    s.m_fSrcSatMax = 1.0f;
    // Writing the limits directly leaves the old centre in place, so it is recomputed here, to
    // (0.1 + 1.0) / 2 = 0.55.
    s.CenterSource();
    // The range already fills 0.1 to 1.0, so a request for 0.9 leaves the centre at 0.55.
    s.SetSourceSat(0.9f);
    EXPECT_NEAR(s.m_fSrcSat, 0.55f, kLayerTolerance);

    // The value has no range around it and leaves the hue limits alone.
    s.SetSourceVal(0.25f);
    EXPECT_FLOAT_EQ(s.m_fSrcVal, 0.25f);
    EXPECT_NEAR(s.m_fSrcHueMin, 0.45f, kLayerTolerance);

    // Hue 1 is the same colour as hue 0, so the result stays below 1. A small step over either end
    // comes back in at the other.
    EXPECT_FLOAT_EQ(SLayerSettings::WrapHue(1.0f), 0.0f);
    EXPECT_NEAR(SLayerSettings::WrapHue(-0.05f), 0.95f, kLayerTolerance);
    EXPECT_NEAR(SLayerSettings::WrapHue(1.05f), 0.05f, kLayerTolerance);
    EXPECT_FLOAT_EQ(SLayerSettings::WrapHue(5.0f), 0.0f);
}

TEST(ColourLayerSettings, ResetComparesOnlyTheColourValues)
{
    SLayerSettings s;
    s.m_bActive = true;
    s.m_bShowModifiedMask = true;
    s.m_fDstValContrast = 0.7f;
    // The contrast of 0.7 makes the difference. After the reset the records compare equal although
    // the two flags set above are still on.
    EXPECT_FALSE(s.EqualColorSettings(SLayerSettings()));
    s.ResetColorSettings();
    EXPECT_TRUE(s.EqualColorSettings(SLayerSettings()));
    EXPECT_TRUE(s.m_bActive);
    EXPECT_TRUE(s.m_bShowModifiedMask);
    // Unlike the two flags above, inversion counts as a colour setting in the comparison.
    s.m_bInverted = true;
    EXPECT_FALSE(s.EqualColorSettings(SLayerSettings()));
}

TEST(ColourLayerSettings, SavedGroupReadsBackAndBadValuesAreMended)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("layer.cml");
    SLayerSettings saved;
    saved.ApplyPickedSource(QColor::fromHsvF(0.6f, 0.7f, 0.5f), QPointF(0.3, 0.7));
    saved.m_bInverted = true;
    saved.m_fDstValContrast = 0.35f;
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup("Layer0");
        saved.Save(settings);
        settings.endGroup();
        settings.sync();
        // The group is opened again because childKeys lists the keys of the current group.
        settings.beginGroup("Layer0");
        // Pins the number of saved keys, so a field added to or dropped from Save has to be
        // matched here.
        EXPECT_EQ(settings.childKeys().size(), 27);
    }
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup("Layer0");
        SLayerSettings loaded;
        loaded.Load(settings);
        EXPECT_TRUE(loaded.EqualColorSettings(saved));
        // EqualColorSettings ignores m_bActive, as the reset test shows, so it needs a check of
        // its own.
        EXPECT_EQ(loaded.m_bActive, saved.m_bActive);
        EXPECT_EQ(loaded.m_bSrcFirstSet, saved.m_bSrcFirstSet);
        EXPECT_EQ(loaded.m_pntSrcImagePosRel, saved.m_pntSrcImagePosRel);
    }

    // A hand-edited group: plain decimals, a hue of 5, a saturation of -3,
    // "nan" and text; m_bActive missing.
    QFile file(dir.filePath("edited.cml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write("[Layer0]\nm_fSrcHueMin=5\nm_fSrcSatMin=-3\nm_fDstVal=nan\nm_fDstSat=abc\nm_fSrcHueMax=0.25\n"
               "m_fSrcSoftness=0.125\n");
    // Closing writes the buffered text out before QSettings reads the file.
    file.close();
    QSettings settings(file.fileName(), QSettings::IniFormat);
    settings.beginGroup("Layer0");
    SLayerSettings loaded;
    // Set to something other than the fresh value, so the checks show that a missing key and "nan"
    // keep what the record held before.
    loaded.m_bActive = true;
    loaded.m_fDstVal = 0.4f;
    loaded.Load(settings);
    EXPECT_FLOAT_EQ(loaded.m_fSrcHueMin, 0.0f);
    // -3 is raised to 0.1, the same lower limit that a grey pick gets.
    EXPECT_FLOAT_EQ(loaded.m_fSrcSatMin, 0.1f);
    EXPECT_FLOAT_EQ(loaded.m_fDstVal, 0.4f);
    // Text that is no number leaves the fresh 0.9 in place.
    EXPECT_NEAR(loaded.m_fDstSat, 0.9f, kLayerTolerance);
    // Good values in the same group are still taken over.
    EXPECT_FLOAT_EQ(loaded.m_fSrcHueMax, 0.25f);
    EXPECT_FLOAT_EQ(loaded.m_fSrcSoftness, 0.125f);
    EXPECT_TRUE(loaded.m_bActive);
}
