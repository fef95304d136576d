// The free colour window: the bright switch by the colour's sum, the picker
// limits, the preview following the switch, and what confirm and discard
// leave for the main window.

#include "engine/engine_init.h"
#include "gui/windows/style_select_window.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class StyleSelectWindowTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { MP_Init("", 2, 1920, 1080); }

    // Calls the widget's handlers directly: sendEvent returns after the press was handled, so the
    // caller can read the result on the next line. No release event follows.
    static void Press(QWidget* widget, QPoint at)
    {
        QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
};

}  // namespace

TEST_F(StyleSelectWindowTest, BrightSwitchFollowsTheColourSum)
{
    HDRStyleSelectWindow window(nullptr);
    // The channel sums are 3 * 191 = 573 for 0xBFBFBF and 111 + 95 + 95 = 301 for 0x6F5F5F. The
    // same window shows both, so the second round also proves that a switch set before is cleared
    // again.
    for (const auto& [colour, bright] : {std::pair{0xBFBFBF, true}, std::pair{0x6F5F5F, false}}) {
        window.SetStyle(colour, true);
        window.show();
        EXPECT_EQ(window.BrightCheckBox()->isChecked(), bright) << std::hex << colour;
        EXPECT_FALSE(window.ColorField()->pixmap().isNull());
        window.close();
    }
}

TEST_F(StyleSelectWindowTest, EdgeColumnsGiveTheLimitedFractions)
{
    HDRStyleSelectWindow window(nullptr);
    window.SetStyle(0x6F5F5F, true);
    window.show();
    HDRStyleColorLabel* field = window.ColorField();
    // The outermost pixels must give 0.001 and 0.999, not 0 and 1.
    Press(field, QPoint(0, 0));
    EXPECT_FLOAT_EQ(window.PickerX(), 0.001f);
    EXPECT_FLOAT_EQ(window.PickerY(), 0.001f);
    Press(field, QPoint(field->width() - 1, field->height() - 1));
    EXPECT_FLOAT_EQ(window.PickerX(), 0.999f);
    EXPECT_FLOAT_EQ(window.PickerY(), 0.999f);
    window.close();
}

TEST_F(StyleSelectWindowTest, BrightSwitchChangesThePreview)
{
    HDRStyleSelectWindow window(nullptr);
    window.SetStyle(0x6F5F5F, true);
    window.show();
    const int before = window.GetSelectedColor();
    const QRgb shownBefore = window.Preview()->pixmap().toImage().pixel(5, 5);
    window.BrightCheckBox()->click();
    EXPECT_NE(window.GetSelectedColor(), before);
    const QRgb shownAfter = window.Preview()->pixmap().toImage().pixel(5, 5);
    EXPECT_NE(shownAfter, shownBefore);
    // The mask drops the alpha byte of the QRgb, since the selected colour is compared as plain
    // 0xRRGGBB.
    EXPECT_EQ(shownAfter & 0xFFFFFFu, unsigned(window.GetSelectedColor()));
    window.close();
}

TEST_F(StyleSelectWindowTest, DiscardKeepsAndConfirmTakesTheSelection)
{
    HDRStyleSelectWindow window(nullptr);
    window.SetStyle(0x6F5F5F, true);
    window.show();
    // Colour and border are both changed first, so that the discard has something to throw away.
    Press(window.ColorField(), QPoint(20, 20));
    window.RoundCheckBox()->click();
    window.DiscardButton()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.GetAppliedColor(), 0x6F5F5F);
    EXPECT_TRUE(window.GetAppliedBorder());

    // Set again, because the discarded half has moved the picker and the round switch. From border
    // true, one click gives false.
    window.SetStyle(0x6F5F5F, true);
    window.show();
    // Read back after showing, so the check does not depend on the picker reproducing 0x6F5F5F
    // exactly.
    const int atShow = window.GetSelectedColor();
    window.RoundCheckBox()->click();
    window.ConfirmButton()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.GetAppliedColor(), atShow);
    EXPECT_FALSE(window.GetAppliedBorder());
}
