// The pick mode of the position picker against the real central preview:
// input goes through the windows as the platform delivers it, so Qt's window
// and widget routing is part of the test.

#include "engine/engine_init.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "gui/widgets/cursors.h"
#include "gui/widgets/position_picker.h"
#include "gui/widgets/spin_boxes.h"
#include "model/exposure_series.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The bands differ in all three channels, so a pixel taken from the wrong band shows up whichever
// channel a test looks at.
const QColor kBands[3] = {QColor(200, 30, 40), QColor(20, 180, 60), QColor(10, 40, 220)};

// Three vertical bands of colour.
QPixmap bandedPixmap(int width, int height)
{
    QPixmap pixmap(width, height);
    QPainter painter(&pixmap);
    // The extra pixel in the width covers the remainder when the width does not divide by three;
    // the next band paints over it. At 300 pixels the bands start at 0, 100 and 200.
    for (int band = 0; band < 3; ++band)
        painter.fillRect(band * width / 3, 0, width / 3 + 1, height, kBands[band]);
    return pixmap;
}

// Moves to the widget's point and clicks there, through its window.
void clickThroughWindow(QWidget* widget, QPoint position, Qt::MouseButton button = Qt::LeftButton)
{
    // The native window exists only once the widget has been shown, so callers wait for exposure
    // first.
    QWindow* window = widget->window()->windowHandle();
    const QPoint inWindow = widget->mapTo(widget->window(), position);
    QTest::mouseMove(window, inWindow);
    QTest::mouseClick(window, button, Qt::NoModifier, inWindow);
}

void clickCentre(QWidget* widget) { clickThroughWindow(widget, widget->rect().center()); }

bool overrideCursorIs(const GUI::CCursor& cursor)
{
    // Returns false when no override cursor is set. The pictures are compared because the
    // application keeps its own copy of the cursor, so its address says nothing.
    const QCursor* active = QApplication::overrideCursor();
    return active && active->pixmap().toImage() == cursor->pixmap().toImage();
}

// Records the key presses a widget receives.
class KeyRecorder : public QObject
{
public:
    int escapes = 0;

protected:
    // Returning false lets the event go on to its widget; the filter only counts.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            ++escapes;
        return false;
    }
};

class PickMode : public testing::Test
{
protected:
    // The cursors must exist before a pick can show one, and the preview must be exposed before
    // input can be sent through its window.
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        GUI::InitCursors();
        preview = std::make_unique<HDRImagePreview>(nullptr, nullptr, false);
        preview->resize(700, 500);
        preview->show();
        preview->SetPixmap(bandedPixmap(300, 200));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
    }
    void TearDown() override
    {
        CGlobalState::Release();
        // Override cursors form a stack shared by the whole application. All of them are taken
        // off, as one left behind would falsify the next test's cursor checks.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    std::unique_ptr<HDRPositionPicker> shownPicker(int kind)
    {
        auto picker = std::make_unique<HDRPositionPicker>(kind, "Test", nullptr, 0);
        picker->show();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(picker.get()));
        return picker;
    }

    _QPreviewLabel* label() const { return preview->GetImageLabel(); }

    // The label position over the middle of a band, and the pixel there.
    QPoint bandPosition(int band) const
    {
        // The centres lie at 1/6, 3/6 and 5/6 of the width: 50, 150 and 250 for a label 300 pixels
        // wide.
        return {(2 * band + 1) * label()->width() / 6, label()->height() / 2};
    }

    std::unique_ptr<HDRImagePreview> preview;
};

TEST_F(PickMode, ColourPickTakesColoursUntilAnotherInput)
{
    auto picker = shownPicker(HDRPositionPicker::Colour);
    QPushButton* pipette = picker->pipetteButton();
    ASSERT_TRUE(pipette->isVisible());
    // -1 means that no pick is running. A colour pick sets 4 and a position pick 0, so 0 must not
    // be read as "none".
    EXPECT_EQ(g_iPickKind, -1);
    clickCentre(pipette);
    EXPECT_TRUE(pipette->isChecked());
    EXPECT_EQ(g_iPickKind, 4);
    EXPECT_TRUE(overrideCursorIs(GUI::CursorPipette));

    QSignalSpy updates(picker.get(), &HDRPositionPicker::valueUpdated);
    // The bands are visited out of order, so each click has to bring a new colour. The pick stays
    // active between clicks and each one reports once.
    for (int band : {0, 2, 1}) {
        clickThroughWindow(label(), bandPosition(band));
        float values[256];
        picker->getValues(values);
        EXPECT_EQ(picker->spinBox(0)->value(), kBands[band].red());
        EXPECT_EQ(picker->spinBox(2)->value(), kBands[band].blue());
        EXPECT_FLOAT_EQ(values[3], static_cast<float>(kBands[band].green()) / 255.0f);
    }
    EXPECT_EQ(updates.count(), 3);
    EXPECT_EQ(g_iPickKind, 4);

    // Escape ends the pick and still reaches the focused window.
    QWidget other;
    // The key goes to a window that is neither the picker nor the preview, so the pick has to
    // notice input anywhere in the application.
    other.resize(100, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    KeyRecorder keys;
    other.installEventFilter(&keys);
    QTest::keyClick(other.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(keys.escapes, 1);
    EXPECT_EQ(g_iPickKind, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(pipette->isChecked());

    // The preview is an ordinary widget again.
    clickThroughWindow(label(), bandPosition(0));
    EXPECT_EQ(updates.count(), 3);
}

// The second click is input outside the preview, which ends the pick, and also a click on a
// checked button, which toggles it. Both effects together must leave the button unchecked and must
// not start a new pick.
TEST_F(PickMode, ClickingTheActiveButtonEndsThePickUnchecked)
{
    auto picker = shownPicker(HDRPositionPicker::Colour);
    QPushButton* pipette = picker->pipetteButton();
    clickCentre(pipette);
    ASSERT_EQ(g_iPickKind, 4);
    clickCentre(pipette);
    EXPECT_FALSE(pipette->isChecked());
    EXPECT_EQ(g_iPickKind, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The next click starts a new pick.
    clickCentre(pipette);
    EXPECT_TRUE(pipette->isChecked());
    EXPECT_EQ(g_iPickKind, 4);
}

TEST_F(PickMode, ColourPickWithoutAPictureTakesNothing)
{
    auto picker = shownPicker(HDRPositionPicker::Colour);
    picker->setColorRGB(1, 2, 3);
    clickCentre(picker->pipetteButton());
    QSignalSpy updates(picker.get(), &HDRPositionPicker::valueUpdated);

    preview->ClearPixmap();
    // Gives the label an area to click on now that no picture determines its size.
    label()->resize(300, 200);
    clickThroughWindow(label(), QPoint(150, 100));
    EXPECT_EQ(updates.count(), 0);
    // The red of 1 set at the start is still there, so the click did not fall back to some other
    // colour.
    EXPECT_EQ(picker->spinBox(0)->value(), 1);
    EXPECT_EQ(g_iPickKind, 4);  // the press belonged to the pick
}

TEST_F(PickMode, PositionPickAtTheCentre)
{
    CExposureSeries series;
    series.m_iWidth = 4000;
    series.m_iHeight = 3000;
    auto picker = shownPicker(HDRPositionPicker::Position);
    picker->adaptToImage();
    QPushButton* button = picker->positionButton();
    clickCentre(button);
    EXPECT_EQ(g_iPickKind, 0);
    EXPECT_TRUE(overrideCursorIs(GUI::CursorCross));

    QSignalSpy updates(picker.get(), &HDRPositionPicker::valueUpdated);
    // With 600 x 400 the click at (300, 200) is exactly half on both axes, which allows the exact
    // comparison with 0.5.
    label()->resize(600, 400);
    clickThroughWindow(label(), QPoint(300, 200));
    EXPECT_EQ(updates.count(), 1);
    float values[256];
    picker->getValues(values);
    EXPECT_EQ(values[0], 0.5f);
    EXPECT_EQ(values[1], 0.5f);
    EXPECT_EQ(picker->spinBox(0)->value(), 2000);  // trunc(4001 x 0.5)
    EXPECT_EQ(picker->spinBox(1)->value(), 1500);

    // A right click ends the pick and reaches the preview.
    clickThroughWindow(label(), QPoint(10, 10), Qt::RightButton);
    EXPECT_EQ(g_iPickKind, -1);
    EXPECT_FALSE(button->isChecked());
}

TEST_F(PickMode, APickerDestroyedDuringItsPickEndsIt)
{
    auto picker = shownPicker(HDRPositionPicker::Colour);
    clickCentre(picker->pipetteButton());
    ASSERT_EQ(g_iPickKind, 4);
    // Destroying the picker has to end the pick it started: the shared pick kind, the override
    // cursor and the watch on the application's input would otherwise outlive it.
    picker.reset();
    EXPECT_EQ(g_iPickKind, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Input after it reaches its widgets and calls nothing that is gone.
    clickThroughWindow(label(), bandPosition(1));
    EXPECT_EQ(g_iPickKind, -1);
}

}  // namespace
