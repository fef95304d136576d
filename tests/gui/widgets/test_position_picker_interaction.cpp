// Editing a position picker with the mouse on its picture and with its spin
// boxes: hover, press, drag and release, the point rules of each kind.

#include "engine/engine_init.h"
#include "engine/settings.h"
#include "gui/widgets/picker/position_picker_label.h"
#include "gui/widgets/position_picker.h"
#include "gui/widgets/spin_boxes.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Relative picture coordinates to a position in the label.
QPointF at(const QWidget* label, float fx, float fy)
{
    // Uses the label's size at the time of the call, so the same fractions fit every picture size.
    // The y axis points down here, unlike in the values of a curve.
    return {static_cast<double>(fx) * label->width(), static_cast<double>(fy) * label->height()};
}

// Delivers the event straight to the label, without window routing, and returns once it has been
// handled, so the checks can follow at once. As in Qt's own events, a move names no button; what
// is held is passed separately.
void send(QWidget* label, QEvent::Type type, float fx, float fy, Qt::MouseButtons held)
{
    const QPointF position = at(label, fx, fy);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, label->mapToGlobal(position), button, held, Qt::NoModifier);
    QApplication::sendEvent(label, &event);
}

// Hover and drag are both move events and differ only in the held buttons. A release carries none,
// because Qt gives the state after the button went up.
void hover(QWidget* label, float fx, float fy) { send(label, QEvent::MouseMove, fx, fy, Qt::NoButton); }
void press(QWidget* label, float fx, float fy) { send(label, QEvent::MouseButtonPress, fx, fy, Qt::LeftButton); }
void dragTo(QWidget* label, float fx, float fy) { send(label, QEvent::MouseMove, fx, fy, Qt::LeftButton); }
void release(QWidget* label, float fx, float fy) { send(label, QEvent::MouseButtonRelease, fx, fy, Qt::NoButton); }

// Point n has its x at 2n and its y at 2n + 1; for the colour kind, values 2 to 4 are red, green
// and blue.
float value(const HDRPositionPicker& picker, int index)
{
    float values[256];
    picker.getValues(values);
    return values[index];
}

class PickerMouse : public testing::Test
{
protected:
    void SetUp() override { MP_Init("", 2, 1920, 1080); }
};

// A curve accepts the y of a move even where it refuses the x: its inner points may not pass a
// neighbour and its ends keep x at 0 and 1. A line or triangle refuses the whole move when it
// would bring a point close to another, so (0.23, 0.52) next to the end at (0.2, 0.5) leaves the
// dragged end at (0.8, 0.5).
TEST_F(PickerMouse, DragsFollowTheKindsRules)
{
    struct Case {
        const char* name;
        int kind;
        // Hover and press here, drag to there (label coordinates, y down).
        float fromX, fromY, toX, toY;
        // The dragged point afterwards (picker values, y up for the curve).
        int point;
        float x, y;
    } const cases[] = {
        // Point 2 of the linear curve sits at (0.4, 0.4); past point 3 at
        // 0.6 it keeps its x and y follows.
        {"curve past neighbour", HDRPositionPicker::Curve, 0.4f, 0.6f, 0.7f, 0.1f, 2, 0.4f, 0.9f},
        {"curve within gap", HDRPositionPicker::Curve, 0.4f, 0.6f, 0.5f, 0.5f, 2, 0.5f, 0.5f},
        {"curve start stays left", HDRPositionPicker::Curve, 0.0f, 1.0f, 0.1f, 0.3f, 0, 0.0f, 0.7f},
        {"curve end stays right", HDRPositionPicker::Curve, 1.0f, 0.0f, 0.9f, 0.4f, 5, 1.0f, 0.6f},
        {"line end onto the other", HDRPositionPicker::Line, 0.8f, 0.5f, 0.23f, 0.52f, 1, 0.8f, 0.5f},
        {"line end elsewhere", HDRPositionPicker::Line, 0.8f, 0.5f, 0.6f, 0.9f, 1, 0.6f, 0.9f},
        {"triangle corner near another", HDRPositionPicker::Triangle, 0.5f, 0.2f, 0.21f, 0.79f, 0, 0.5f, 0.2f},
        {"triangle corner elsewhere", HDRPositionPicker::Triangle, 0.5f, 0.2f, 0.5f, 0.4f, 0, 0.5f, 0.4f},
        {"position anywhere", HDRPositionPicker::Position, 0.3f, 0.3f, 0.9f, 0.1f, 0, 0.9f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDRPositionPicker picker(c.kind, "Test", nullptr, 0);
        if (c.kind == HDRPositionPicker::Curve) {
            picker.setDefaultPreset(0, 1);
        } else {
            // Three x, y pairs. The line runs between the first two, and the triangle replaces
            // point 0 by (0.5, 0.2) so that its corners are well apart. For a position, the press
            // at (0.3, 0.3) is away from the point at (0.2, 0.5) and must still take hold of it.
            const float defaults[6] = {0.2f, 0.5f, 0.8f, 0.5f, 0.2f, 0.8f};
            for (unsigned n = 0; n < 3; ++n)
                picker.setDefaultPoint(defaults[2 * n], defaults[2 * n + 1], n);
            if (c.kind == HDRPositionPicker::Triangle)
                picker.setDefaultPoint(0.5f, 0.2f, 0);
            // Setting defaults does not by itself put the points there; the reset does, and it has
            // to run before the spy starts counting.
            picker.resetValues(false);
        }
        QSignalSpy updates(&picker, &HDRPositionPicker::valueUpdated);
        QWidget* label = picker.pictureLabel();

        hover(label, c.fromX, c.fromY);
        press(label, c.fromX, c.fromY);
        EXPECT_EQ(picker.activePoint(), c.point);
        dragTo(label, c.toX, c.toY);
        // The repeated move checks that a second event at the same spot neither shifts the point
        // further nor reports.
        dragTo(label, c.toX, c.toY);
        EXPECT_EQ(updates.count(), 0);
        // The box changes to "custom" during the drag, before anything has been reported.
        if (c.kind == HDRPositionPicker::Curve) {
            EXPECT_EQ(picker.presetComboBox()->currentIndex(), 0);
        }
        // Only the release reports, so a listener gets one update per drag, even for a move that
        // was refused.
        release(label, c.toX, c.toY);
        EXPECT_EQ(updates.count(), 1);
        // The label reports pixels: allow one pixel of the 283 px picture.
        EXPECT_NEAR(value(picker, 2 * c.point), c.x, 1.0f / 283);
        EXPECT_NEAR(value(picker, 2 * c.point + 1), c.y, 1.0f / 283);
    }
}

TEST_F(PickerMouse, ColourPressOutsideTheDiscLandsOnTheRim)
{
    HDRPositionPicker colour(HDRPositionPicker::Colour, "Farbe", nullptr, 0);
    colour.setDefaultColorRGB(128, 128, 128);
    colour.resetValues(false);
    QSignalSpy updates(&colour, &HDRPositionPicker::valueUpdated);
    QWidget* label = colour.pictureLabel();

    press(label, 1.0f, 0.5f);  // far right, outside the disc
    EXPECT_EQ(colour.activePoint(), 0);
    EXPECT_NEAR(value(colour, 0), 1.0f, 1e-5f);
    EXPECT_NEAR(value(colour, 1), 0.5f, 1e-5f);
    press(label, 0.0f, 0.0f);  // top left corner: the rim at 45 degrees
    // The disc has its centre at (0.5, 0.5) and radius 0.5. A press outside is pulled towards the
    // centre onto the rim; on the diagonal that is 0.5 - 0.3536, about 0.146, on both axes.
    const float rim = 0.5f - 0.5f / std::sqrt(2.0f);
    EXPECT_NEAR(value(colour, 0), rim, 1e-5f);
    EXPECT_NEAR(value(colour, 1), rim, 1e-5f);

    dragTo(label, 0.5f, 0.4f);
    EXPECT_NEAR(value(colour, 1), 0.4f, 1.0f / 283);
    // The rim of the wheel is black, its centre white; the spin boxes follow.
    EXPECT_GT(colour.spinBox(0)->value(), 150);
    release(label, 0.5f, 0.4f);
    // Two presses and a drag came before, but only the one release counts.
    EXPECT_EQ(updates.count(), 1);
}

TEST_F(PickerMouse, MovesWithoutAButtonChangeNothing)
{
    for (int kind : {HDRPositionPicker::Position, HDRPositionPicker::Line, HDRPositionPicker::Triangle,
                     HDRPositionPicker::Curve, HDRPositionPicker::Colour}) {
        SCOPED_TRACE(kind);
        HDRPositionPicker picker(kind, "Test", nullptr, 0);
        picker.setDefaultPreset(0, 1);
        picker.setPoint(0.5f, 0.5f, 0);
        float before[256];
        picker.getValues(before);
        QSignalSpy updates(&picker, &HDRPositionPicker::valueUpdated);
        QWidget* label = picker.pictureLabel();
        // Walks the pointer along the rising diagonal: label (0.2, 0.8) is (0.2, 0.2) with y up,
        // so on the curve it passes right over the points of the linear preset.
        for (float f : {0.0f, 0.2f, 0.4f, 0.5f, 0.6f, 0.8f, 1.0f})
            hover(label, f, 1.0f - f);
        // Ends on the place where setPoint put point 0, so the release happens on a point that
        // could have been caught.
        hover(label, 0.5f, 0.5f);
        release(label, 0.5f, 0.5f);  // a release without a drag reports, changes nothing
        float after[256];
        picker.getValues(after);
        // Compares the whole buffer bit for bit, so even a rounding change from a needless
        // recalculation would fail.
        EXPECT_TRUE(std::equal(before, before + 256, after));
        EXPECT_LE(updates.count(), 1);
    }
}

TEST_F(PickerMouse, SpinBoxesSetThePointAndTheColour)
{
    HDRPositionPicker position(HDRPositionPicker::Position, "Position", nullptr, 0);
    position.setPoint(0.25f, 0.75f, 0);
    QSignalSpy updates(&position, &HDRPositionPicker::valueUpdated);
    position.show();
    GUI::CSpinBox* xBox = position.spinBox(0);
    xBox->setFocus();
    // The box shows 64 for 0.25, trunc(256 x 0.25). With the text selected, the typed digits
    // replace it and are not added to it.
    xBox->selectAll();
    QTest::keyClicks(xBox, "51");
    EXPECT_EQ(updates.count(), 0);  // no keyboard tracking: nothing until Enter
    QTest::keyClick(xBox, Qt::Key_Return);
    EXPECT_EQ(updates.count(), 1);
    // Without a document the box ends at 255, so 51 is stored as 51 / 255 = 0.2 and leads back to
    // 51 when shown.
    EXPECT_FLOAT_EQ(value(position, 0), 51.0f / 255.0f);
    EXPECT_FLOAT_EQ(value(position, 1), 0.75f);
    EXPECT_EQ(xBox->value(), 51);  // trunc(256 x 51 / 255)

    // A value set by code reports at once, unlike typed digits, which wait for Enter.
    position.spinBox(1)->setValue(0);
    EXPECT_EQ(updates.count(), 2);
    EXPECT_FLOAT_EQ(value(position, 1), 0.0f);

    HDRPositionPicker colour(HDRPositionPicker::Colour, "Farbe", nullptr, 0);
    QSignalSpy colourUpdates(&colour, &HDRPositionPicker::valueUpdated);
    colour.spinBox(1)->setValue(200);
    EXPECT_EQ(colourUpdates.count(), 1);
    // Green is spin box 1 and value 3, since the three channels follow the two wheel coordinates.
    // Red stays 0 and the three boxes together give one report.
    EXPECT_FLOAT_EQ(value(colour, 3), 200.0f / 255.0f);
    EXPECT_FLOAT_EQ(value(colour, 2), 0.0f);
}

}  // namespace
