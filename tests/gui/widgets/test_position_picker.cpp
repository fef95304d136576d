// The position picker's values: curve presets and mirrors, defaults and
// resets, point groups, curve files with the clipboard and the file dialogs,
// and the sizes by screen class and document.

#include "engine/engine_init.h"
#include "engine/render/color_wheel.h"
#include "gui/mainwindow/curve_file_dialogs.h"
#include "gui/widgets/picker/position_picker_label.h"
#include "gui/widgets/position_picker.h"
#include "gui/widgets/spin_boxes.h"
#include "model/exposure_series.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using Points = std::array<float, 12>;

// A picker hands out its values through a caller's buffer of 256 floats, the room that 32 point
// groups of eight need. A curve uses the first twelve, as x and y of points 0 to 5, so point n
// sits at 2n and 2n + 1.
Points curvePoints(const HDRPositionPicker& picker)
{
    float values[256];
    picker.getValues(values);
    Points points;
    std::copy(values, values + 12, points.begin());
    return points;
}

// The tolerance absorbs float rounding, as in 1 - 0.8f against 0.2f. A failure prints the flat
// index: value 5 is the y of point 2.
void expectPoints(const Points& actual, const Points& expected)
{
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "value " << i;
}

// Point n lies at (n / 5, n / 5). Several tests start from this curve because a changed coordinate
// stands out against it.
const Points kLinear = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};

// Truncating drops the contents of an earlier file of the same name. The QFile closes as the
// function returns, so the text is on disk before the caller hands the path on.
QString writeFile(const QString& name, const QByteArray& text)
{
    const QString path = testsupport::tempDir() + "/" + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text);
    return path;
}

class PositionPicker : public testing::Test
{
protected:
    // The third argument is the screen width, which picker sizes depend on; PickerSizes below
    // varies it.
    void SetUp() override { MP_Init("", 2, 1920, 1080); }
    // The dialogs are held outside the fixture, and a test may install a lambda that refers to its
    // own locals. Emptying both here keeps a later test from calling into a stack frame that has
    // ended.
    void TearDown() override { SetCurveFileDialogs({}, {}); }
};

TEST_F(PositionPicker, CurvePresetsSelectAndAreRecognised)
{
    HDRPositionPicker curve(HDRPositionPicker::Curve, "Kurve", nullptr, 0);
    // The spy starts before the first preset, so its running count includes that one; the checks
    // below compare against a stored count instead of a fixed number.
    QSignalSpy updates(&curve, &HDRPositionPicker::valueUpdated);
    curve.setDefaultPreset(0, 1);  // "eSplGradation linear"
    expectPoints(curvePoints(curve), kLinear);
    float values[256];
    curve.getDefaultValues(values);
    // Index 10 is the x of point 5, the last value pair of the curve.
    EXPECT_EQ(values[10], 1.0f);
    EXPECT_EQ(values[12], 0.0f);  // points beyond the six stay (0, 0)
    EXPECT_EQ(curve.presetComboBox()->itemText(1), "eSplGradation linear");

    curve.setPoint(0.4f, 0.44f, 2);  // within 0.05 of the preset
    // Showing "custom" first makes the recognition do the work: index 1 can come back only if
    // updatePresetSelection compares the points. Here y is 0.44 against 0.4, a distance of 0.04,
    // while 0.46 below is 0.06 away and matches no more.
    curve.presetComboBox()->setCurrentIndex(0);
    curve.updatePresetSelection();
    EXPECT_EQ(curve.presetComboBox()->currentIndex(), 1);
    curve.setPoint(0.4f, 0.46f, 2);
    curve.updatePresetSelection();
    EXPECT_EQ(curve.presetComboBox()->currentIndex(), 0);

    // "custom" keeps the points and reports nothing; a preset reports once.
    const Points before = curvePoints(curve);
    const auto reported = updates.count();
    curve.presetComboBox()->setCurrentIndex(1);
    curve.presetComboBox()->setCurrentIndex(0);
    EXPECT_EQ(updates.count(), reported + 1);
    expectPoints(curvePoints(curve), kLinear);
    // Puts the 0.46 from before the preset back into point 2. The slot is then called directly,
    // because the box already stands at 0 and setting the same index again would emit no change.
    curve.setPoint(before[4], before[5], 2);
    curve.comboBoxIndexChanged(0);
    EXPECT_EQ(curvePoints(curve)[5], before[5]);
    EXPECT_EQ(updates.count(), reported + 1);

    HDRPositionPicker effect(HDRPositionPicker::Curve, "Effekt", nullptr, 1);
    effect.setDefaultPreset(1, 11);  // "eSplEffect centered"
    expectPoints(curvePoints(effect), {0, 0.5f, 0.2f, 0.9f, 0.4f, 1, 0.6f, 1, 0.8f, 0.9f, 1, 0.5f});
}

TEST_F(PositionPicker, MirrorsTurnTheCurveAndShowCustom)
{
    HDRPositionPicker curve(HDRPositionPicker::Curve, "Kurve", nullptr, 0);
    // An asymmetric preset is needed, since a symmetric curve would look the same after the
    // horizontal mirror and the test would prove nothing.
    curve.setDefaultPreset(0, 2);  // "over exposed", not symmetric
    const Points overExposed = curvePoints(curve);
    QSignalSpy updates(&curve, &HDRPositionPicker::valueUpdated);

    // This mirror also reverses the order of the points, so x still rises from point 0 to point 5.
    // Value 3 is the y of point 1, which comes from point 4.
    curve.curveButton(2)->click();
    EXPECT_EQ(curve.presetComboBox()->currentIndex(), 0);
    EXPECT_NEAR(curvePoints(curve)[3], 1.0f - 0.1f, 1e-6f);  // point 1 = (1 - x4, y4) = (0.2, 0.9)
    // The mirror is its own inverse: x4 = 0.8 became 0.2 at point 1 and now returns to 0.8 at
    // point 4.
    curve.curveButton(2)->click();
    expectPoints(curvePoints(curve), overExposed);

    curve.setDefaultPreset(0, 1);
    // The vertical mirror replaces y by 1 - y and leaves x and the order alone, so (0.2, 0.2)
    // becomes (0.2, 0.8).
    curve.curveButton(3)->click();
    expectPoints(curvePoints(curve), {0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0});
    EXPECT_EQ(curve.presetComboBox()->currentIndex(), 0);
    // Two horizontal mirrors, one preset and one vertical mirror make four. The switch of the box
    // to "custom" that goes with a mirror must not add a report of its own.
    EXPECT_EQ(updates.count(), 4);  // each mirror once, and the preset
}

TEST_F(PositionPicker, ResetRestoresDefaultsByKind)
{
    HDRPositionPicker line(HDRPositionPicker::Line, "Linie", nullptr, 0);
    line.setDefaultPoint(0.1f, 0.5f, 0);
    line.setDefaultPoint(0.9f, 0.5f, 1);
    // Moves only the second end, so the reset has to bring value 2 back from 0.3 to 0.9.
    line.setPoint(0.3f, 0.3f, 1);
    line.resetValues(false);
    float values[256];
    line.getValues(values);
    EXPECT_FLOAT_EQ(values[0], 0.1f);
    EXPECT_FLOAT_EQ(values[2], 0.9f);

    // A curve whose default preset is "custom" keeps its points as defaults.
    HDRPositionPicker curve(HDRPositionPicker::Curve, "Kurve", nullptr, 0);
    curve.setPoint(0.5f, 0.7f, 2);
    curve.setDefaultPreset(0, 0);
    curve.setPoint(0.5f, 0.1f, 2);
    // With "custom" as default there is no stored curve to return to. The reset leaves y at 0.1
    // and the defaults then read 0.1 as well, not the 0.7 that was set when the default was
    // chosen.
    curve.resetValues(false);
    EXPECT_FLOAT_EQ(curvePoints(curve)[5], 0.1f);
    curve.getDefaultValues(values);
    EXPECT_FLOAT_EQ(values[5], 0.1f);
}

TEST_F(PositionPicker, ColourResetShowsTheNearestWheelColour)
{
    HDRPositionPicker colour(HDRPositionPicker::Colour, "Farbe", nullptr, 0);
    // 0.5 x 255 is 127.5 and is cut to 127, which is why the expected wheel position below is
    // computed from 127 / 255 and not from 0.5.
    colour.setDefaultColorRel(0.5f, 0.5f, 0.5f);
    colour.setColorRGB(255, 0, 0);
    colour.resetValues(true);

    float wheelX = 0.0f;
    float wheelY = 0.0f;
    MP_RGBToColorWheel(127.0f / 255.0f, 127.0f / 255.0f, 127.0f / 255.0f, &wheelX, &wheelY);
    float values[256];
    colour.getValues(values);
    EXPECT_EQ(values[0], wheelX);
    EXPECT_EQ(values[1], wheelY);
    // The colour shown is the one converted back from the wheel position, so it need not be
    // exactly the default. Each channel is cut to a whole number for its spin box, and values 2 to
    // 4 hold that whole number over 255.
    float rgb[3];
    MP_ColorWheelToRGB(wheelX, wheelY, &rgb[0], &rgb[1], &rgb[2]);
    for (int channel = 0; channel < 3; ++channel) {
        const int whole = static_cast<int>(rgb[channel] * 255.0f);
        EXPECT_EQ(colour.spinBox(channel)->value(), whole);
        EXPECT_FLOAT_EQ(values[2 + channel], static_cast<float>(whole) / 255.0f);
    }
    EXPECT_FALSE(colour.pictureLabel()->pixmap().isNull());
}

TEST_F(PositionPicker, PointGroupsHoldThirtyTwoGroups)
{
    HDRPositionPicker groups(HDRPositionPicker::PointGroups, QString(), nullptr, 0);
    // This kind has no picture, so code that handles pickers of every kind must expect a null
    // label.
    EXPECT_EQ(groups.pictureLabel(), nullptr);
    // A group is four x, y pairs. Group 31 is the last and fills values 31 x 8 = 248 to 255, the
    // end of the buffer; an accepted group 32 would write past it.
    groups.setPointGroup(1, 2, 3, 4, 5, 6, 7, 8, 31);
    groups.setPointGroup(9, 9, 9, 9, 9, 9, 9, 9, 32);  // beyond the 32 groups: ignored
    float values[256];
    groups.getValues(values);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(values[248 + i], static_cast<float>(i + 1));
    // Value 247 is the last of group 30 and shows that the write did not start too early.
    EXPECT_EQ(values[247], 0.0f);
    float y3 = 0.0f;
    float x0 = 0.0f;
    // Null stands for a coordinate the caller does not want; only the first and the last of the
    // eight are fetched here.
    groups.getPointGroup(&x0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &y3, 31);
    EXPECT_EQ(x0, 1.0f);
    EXPECT_EQ(y3, 8.0f);
}

// Keys count from 1, so x3 and y3 set point 2. A point is taken only when both its numbers are
// present and finite, and each is then limited to 0..1: x2=-3 with y2=7 gives (0, 1), while nan,
// inf and abc leave the point as it was.
TEST_F(PositionPicker, CurveFilesSetOnlyUsablePoints)
{
    struct Case {
        const char* name;
        QByteArray text;
        Points expected;
    } const cases[] = {
        {"only point 3", "x3=0.45\ny3=0.9\n", {0, 0, 0.2f, 0.2f, 0.45f, 0.9f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}},
        {"x without y", "x4=0.3\n", kLinear},
        {"bad values", "x1=nan\ny1=0.5\nx2=-3\ny2=7\nx5=abc\ny5=0.1\nx6=inf\ny6=0\n",
         {0, 0, 0, 1, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}},
        // Order is not enforced: a file may hold any curve.
        {"any order", "x1=0.9\ny1=0.1\nx6=0.1\ny6=0.2\n", {0.9f, 0.1f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 0.1f, 0.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDRPositionPicker curve(HDRPositionPicker::Curve, "Kurve", nullptr, 0);
        // Every case starts from the linear curve with index 1 shown, so untouched points are
        // recognisable and the 0 at the end must come from the load, even when no point changed.
        curve.setDefaultPreset(0, 1);
        curve.loadCurveFile(writeFile(QString("%1.ini").arg(c.name), c.text));
        expectPoints(curvePoints(curve), c.expected);
        EXPECT_EQ(curve.presetComboBox()->currentIndex(), 0);
    }

    // A missing file changes nothing but still shows "custom".
    HDRPositionPicker curve(HDRPositionPicker::Curve, "Kurve", nullptr, 0);
    curve.setDefaultPreset(0, 1);
    curve.loadCurveFile(testsupport::tempDir() + "/none.ini");
    expectPoints(curvePoints(curve), kLinear);
    EXPECT_EQ(curve.presetComboBox()->currentIndex(), 0);
}

TEST_F(PositionPicker, ClipboardCarriesACurveToAnotherPicker)
{
    // The two pickers share nothing but the file that button 0 writes and button 1 reads. The
    // target starts on another curve, so equal points must have come through that file.
    HDRPositionPicker source(HDRPositionPicker::Curve, "Kurve", nullptr, 0);
    source.setDefaultPreset(0, 10);  // "Artwork"
    source.setPoint(0.5f, 0.123f, 3);
    source.curveButton(0)->click();
    EXPECT_TRUE(QFile::exists(testsupport::homeDir() + "/Quorvel 1/spline.ini"));

    HDRPositionPicker target(HDRPositionPicker::Curve, "Kurve", nullptr, 0);
    target.setDefaultPreset(0, 1);
    QSignalSpy updates(&target, &HDRPositionPicker::valueUpdated);
    target.curveButton(1)->click();
    expectPoints(curvePoints(target), curvePoints(source));
    EXPECT_EQ(target.presetComboBox()->currentIndex(), 0);
    // Pasting sets the points and also moves the box from 1 to 0, yet only one report may result.
    EXPECT_EQ(updates.count(), 1);
}

TEST_F(PositionPicker, FileButtonsUseTheDialogsAnswer)
{
    HDRPositionPicker curve(HDRPositionPicker::Curve, "Kurve", nullptr, 0);
    curve.setDefaultPreset(0, 3);
    QSignalSpy updates(&curve, &HDRPositionPicker::valueUpdated);
    QString answer;
    QString startPath;
    // One function serves as both the save and the open dialog. It refers to the locals, so the
    // test can change the answer between clicks and see which start path each click passed.
    const CurveFileDialog dialog = [&](const QString&, const QString& start, const QString& filter) {
        startPath = start;
        EXPECT_TRUE(filter.endsWith(" (*.ini)"));
        return answer;
    };
    SetCurveFileDialogs(dialog, dialog);

    // Cancelled: nothing is written, loaded or reported.
    curve.curveButton(4)->click();
    EXPECT_TRUE(startPath.endsWith("/My Curve"));
    curve.curveButton(5)->click();
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(curve.presetComboBox()->currentIndex(), 3);

    answer = testsupport::tempDir() + "/saved.ini";
    curve.curveButton(4)->click();
    // Reads the file independently of the picker. Key x2 belongs to point 1, and comparing as text
    // makes sure that 0.2 is written in short form, not with the digits of its float rounding.
    const QSettings saved(answer, QSettings::IniFormat);
    EXPECT_EQ(saved.value("x2").toString(), "0.2");
    EXPECT_EQ(saved.value("y2").toString(), "0.08");
    EXPECT_EQ(updates.count(), 0);

    // Leaves the saved curve first; otherwise the load would have nothing visible to restore.
    curve.setDefaultPreset(0, 1);
    curve.curveButton(5)->click();
    expectPoints(curvePoints(curve), {0, 0, 0.2f, 0.08f, 0.4f, 0.2f, 0.6f, 0.39f, 0.8f, 0.7f, 1, 1});
    EXPECT_EQ(updates.count(), 2);  // the preset and the load
    // The chosen file's folder is where the next dialog starts.
    curve.curveButton(5)->click();
    EXPECT_EQ(startPath, testsupport::tempDir());
}

struct SizeCase {
    int screenWidth;
    int pictureSide;
    int pickButton;
};

// There is no SetUp here because each case has to initialise the engine with its own screen width.
class PickerSizes : public testing::TestWithParam<SizeCase>
{
};

TEST_P(PickerSizes, FollowTheScreenAndTheDocument)
{
    const SizeCase c = GetParam();
    // Must come before the picker is built, since the sizes are checked straight after
    // construction.
    MP_Init("", 2, c.screenWidth, 1080);
    HDRPositionPicker position(HDRPositionPicker::Position, "Position", nullptr, 0);
    EXPECT_EQ(position.pictureLabel()->size(), QSize(c.pictureSide, c.pictureSide));
    EXPECT_EQ(position.positionButton()->size(), QSize(c.pickButton, c.pickButton));

    // The series is never passed to the picker: adaptToImage finds the current document by itself,
    // so this object has to stay alive through the calls below.
    CExposureSeries series;
    series.m_iWidth = 4000;
    series.m_iHeight = 3000;
    // 0.5 of 4000 is 2000 and 0.25 of 3000 is 750. The document's ratio of 3000 / 4000 = 0.75 also
    // flattens the picture, for example from 283 to 212 pixels.
    position.setPoint(0.5f, 0.25f, 0);
    position.adaptToImage();
    EXPECT_EQ(position.spinBox(0)->maximum(), 4000);
    EXPECT_EQ(position.spinBox(1)->maximum(), 3000);
    EXPECT_EQ(position.spinBox(0)->value(), 2000);
    EXPECT_EQ(position.spinBox(1)->value(), 750);
    // trunc(0.75 x side) lies just below the lower bound 0.75 x side.
    EXPECT_EQ(position.pictureLabel()->size(),
              QSize(c.pictureSide, static_cast<int>(0.75f * static_cast<float>(c.pictureSide))));

    // A portrait document keeps the square; the colour kind keeps 0..255.
    series.m_iWidth = 1000;
    series.m_iHeight = 4000;
    position.adaptToImage();
    EXPECT_EQ(position.pictureLabel()->height(), c.pictureSide);
    HDRPositionPicker colour(HDRPositionPicker::Colour, "Farbe", nullptr, 0);
    colour.adaptToImage();
    EXPECT_EQ(colour.spinBox(0)->maximum(), 255);
}

// One width for each screen class. The picture grows by 50 pixels per class, the button only in
// the largest.
INSTANTIATE_TEST_SUITE_P(ScreenClasses, PickerSizes,
                         testing::Values(SizeCase{1920, 283, 22}, SizeCase{2560, 333, 22},
                                         SizeCase{3840, 383, 30}));

}  // namespace
