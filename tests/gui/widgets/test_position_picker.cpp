// The position picker's values: curve presets, defaults, colours and point
// groups.

#include "engine/engine_init.h"
#include "gui/widgets/position_picker.h"

#include <QComboBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(PositionPicker, CurvePresetsLoadAndAreRecognised)
{
    HDRPositionPicker curve(HDRPositionPicker::Curve, "Kurve", nullptr, 0);
    QSignalSpy updates(&curve, &HDRPositionPicker::valueUpdated);
    curve.setDefaultPreset(0, 1);  // "eSplGradation linear"
    float values[256];
    curve.getDefaultValues(values);
    for (int point = 0; point < 6; ++point) {
        EXPECT_FLOAT_EQ(values[2 * point], 0.2f * static_cast<float>(point));
        EXPECT_FLOAT_EQ(values[2 * point + 1], 0.2f * static_cast<float>(point));
    }
    EXPECT_EQ(values[12], 0.0f);

    curve.setPoint(0.4f, 0.9f, 2);
    curve.updatePresetSelection();
    EXPECT_EQ(curve.presetComboBox()->currentIndex(), 0);
    curve.setPoint(0.4f, 0.44f, 2);  // within 0.05 of the preset again
    curve.updatePresetSelection();
    EXPECT_EQ(curve.presetComboBox()->currentIndex(), 1);

    const int before = static_cast<int>(updates.count());
    curve.comboBoxIndexChanged(0);  // custom: nothing changes, nothing is reported
    EXPECT_EQ(updates.count(), before);
    curve.presetComboBox()->setCurrentIndex(11);  // "eSplGradation inverted"
    EXPECT_EQ(updates.count(), before + 1);
    curve.getValues(values);
    EXPECT_FLOAT_EQ(values[1], 1.0f);
    EXPECT_FLOAT_EQ(values[11], 0.0f);
}

TEST(PositionPicker, ResetRestoresDefaultsByKind)
{
    MP_Init("", 2, 1920, 1080);
    HDRPositionPicker line(HDRPositionPicker::Line, "Linie", nullptr, 0);
    line.setDefaultPoint(0.1f, 0.5f, 0);
    line.setDefaultPoint(0.9f, 0.5f, 1);
    line.resetValues(false);
    float values[256];
    line.getValues(values);
    EXPECT_FLOAT_EQ(values[0], 0.1f);
    EXPECT_FLOAT_EQ(values[2], 0.9f);

    HDRPositionPicker colour(HDRPositionPicker::Colour, "Farbe", nullptr, 0);
    colour.setDefaultColorRel(0.5f, 0.5f, 0.5f);
    colour.resetValues(false);
    colour.getDefaultValues(values);
    EXPECT_FLOAT_EQ(values[2], 127.0f / 255.0f);
    colour.getValues(values);
    // The reset colour is that of the nearest wheel position, in whole 255ths.
    for (int channel = 2; channel < 5; ++channel)
        EXPECT_FLOAT_EQ(values[channel] * 255.0f, static_cast<float>(static_cast<int>(values[channel] * 255.0f + 0.5f)));

    HDRPositionPicker groups(HDRPositionPicker::PointGroups, QString(), nullptr, 0);
    groups.setPointGroup(1, 2, 3, 4, 5, 6, 7, 8, 31);
    groups.setPointGroup(9, 9, 9, 9, 9, 9, 9, 9, 32);  // beyond the 32 groups: ignored
    groups.getValues(values);
    EXPECT_EQ(values[248], 1.0f);
    EXPECT_EQ(values[255], 8.0f);
    float y3 = 0.0f;
    groups.getPointGroup(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &y3, 31);
    EXPECT_EQ(y3, 8.0f);
}

}  // namespace
