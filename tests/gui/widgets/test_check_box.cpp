// The check box's reports and mark, and the colour element.

#include "gui/mainwindow/main_window_instance.h"
#include "gui/widgets/check_box.h"
#include "gui/widgets/colour_element.h"
#include "gui/widgets/spin_boxes.h"
#include "tests/gui/widgets/slider_test_helpers.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(CheckBox, ReportsRealChangesOnce)
{
    GUI::CCheckBox box(nullptr);
    QSignalSpy changed(&box, &GUI::CCheckBox::SigValueChanged);
    // The second argument silences the report: the value changes and the count stays 0. After the
    // click has unchecked the box, setting false again is no change, and setting true unsilenced
    // is the second report.
    box.SetChecked(true, true);
    EXPECT_TRUE(box.GetValue());
    EXPECT_EQ(changed.size(), 0);
    box.click();
    EXPECT_EQ(changed.size(), 1);
    box.SetChecked(false, false);
    EXPECT_EQ(changed.size(), 1);
    box.SetChecked(true, false);
    EXPECT_EQ(changed.size(), 2);
}

TEST(CheckBox, MarksAStateThatDiffersFromTheReference)
{
    GUI::CCheckBox box(nullptr);
    // While marking is off the answer is false, even for a box nobody has touched, so false alone
    // does not mean that the value differs.
    EXPECT_FALSE(box.IsUnchanged());
    box.SetMarkChanged(true);
    box.SetMarkColor(QColor(0xAB, 0x00, 0x01));
    EXPECT_TRUE(box.IsUnchanged());
    box.SetChecked(true, true);
    EXPECT_EQ(box.styleSheet(), "QCheckBox::indicator:checked { background: #ab0001; }"
                                "QCheckBox::indicator:unchecked { background: #ab0001; }");
    EXPECT_FALSE(box.IsUnchanged());
    // Back at the unchecked reference state, the mark is removed by emptying the sheet, not by
    // painting another colour.
    box.click();
    EXPECT_EQ(box.styleSheet(), "");
}

namespace {

class ColorElement : public testing::Test
{
protected:
    // The swatch is themed and waits for a main window.
    void SetUp() override
    {
        slidertest::startEngine(1920);
        SetMainWindowInstance(&m_mainWindow);
    }
    // The window is a member and is destroyed only after TearDown, so the global pointer is
    // cleared while it is still valid. The test without a main window relies on it being null.
    void TearDown() override { SetMainWindowInstance(nullptr); }

    static QColor swatchColour(const GUI::CColorElement& element)
    {
        return element.Swatch()->pixmap().toImage().pixelColor(0, 0);
    }

    QWidget m_mainWindow;
};

}  // namespace

TEST_F(ColorElement, HslShowsGreyAndDisabledSwatchIsBlack)
{
    GUI::CColorElement element(GUI::CColorElement::eCM_HSL, true, nullptr);
    QSignalSpy changed(&element, &GUI::CColorElement::SigValueChanged);
    element.SetColor(QColor(128, 128, 128), true);
    // QColor reports a hue of -1 for a grey; the box shows 0 instead.
    EXPECT_EQ(element.ComponentBox(0)->value(), 0);
    EXPECT_EQ(element.ComponentBox(1)->value(), 0);
    EXPECT_EQ(element.ComponentBox(2)->value(), 128);
    EXPECT_EQ(changed.size(), 0);
    ASSERT_TRUE(element.Swatch());
    EXPECT_EQ(swatchColour(element), QColor(128, 128, 128));

    element.SetEnabled(false);
    // Black is only the disabled look. Enabling again has to bring back 128, so the element's
    // colour must survive in the meantime.
    EXPECT_EQ(swatchColour(element), QColor(Qt::black));
    element.SetEnabled(true);
    EXPECT_EQ(swatchColour(element), QColor(128, 128, 128));
}

TEST_F(ColorElement, RgbEditsBecomeTheColour)
{
    GUI::CColorElement element(GUI::CColorElement::eCM_RGB, QSize(30, 20), nullptr);
    // This call is not silenced, so it comes before the spy is made; the one signal counted below
    // belongs to the edit of the green box.
    element.SetColor(QColor(10, 20, 30), false);
    EXPECT_EQ(element.ComponentBox(2)->value(), 30);
    QSignalSpy changed(&element, &GUI::CColorElement::SigValueChanged);
    element.ComponentBox(1)->SetValue(200, false);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(element.GetColor(), QColor(10, 200, 30));
    EXPECT_EQ(swatchColour(element), QColor(10, 200, 30));
    EXPECT_EQ(element.Swatch()->size(), QSize(30, 20));
}

// A plain TEST, so no fixture registers a main window. The swatch is then missing even in swatch
// mode, and that mode has no component boxes, so asking for one gives null.
TEST(ColorElementWithoutMainWindow, HasNoSwatch)
{
    GUI::CColorElement element(GUI::CColorElement::eCM_SWATCH, true, nullptr);
    EXPECT_EQ(element.Swatch(), nullptr);
    EXPECT_EQ(element.ComponentBox(0), nullptr);
}
