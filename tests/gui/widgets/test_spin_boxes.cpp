/*
 * Checks the integer, floating-point and extended spin boxes: when a typed number is taken, which
 * sets are reported, how values are limited and how the style sheet marks a changed value. Signal
 * spies are attached after the range is set, so they count only the actions under test. In the
 * extended box, value, default and reference work together: silent sets move the value without a
 * signal, and the reference decides the text colour once marking is on.
 */
#include "gui/widgets/spin_boxes.h"
#include "tests/gui/widgets/slider_test_helpers.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SpinBoxes : public ::testing::Test
{
protected:
    void SetUp() override { slidertest::startEngine(); }
    void TearDown() override { slidertest::stopClock(); }
};

}  // namespace

TEST_F(SpinBoxes, TypedValueIsTakenOnReturnOnly)
{
    QWidget window;
    auto* box = new GUI::CSpinBox(&window);
    box->setRange(0, 500);
    window.show();
    QSignalSpy changed(box, &QSpinBox::valueChanged);

    // Selecting first makes the digits replace the old text instead of joining it.
    box->selectAll();
    QTest::keyClicks(box, "123");
    EXPECT_EQ(changed.count(), 0);  // no keyboard tracking
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->value(), 123);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(box->contextMenuPolicy(), Qt::NoContextMenu);
    // Invalid input falls back to the last valid value, not to the nearest limit.
    EXPECT_EQ(box->correctionMode(), QAbstractSpinBox::CorrectToPreviousValue);
}

TEST_F(SpinBoxes, SizesFollowTheScreenClass)
{
    const struct {
        int screenWidth, width, height;
    } cases[] = {{1920, 40, 22}, {2560, 43, 24}, {3840, 50, 28}};
    for (const auto& c : cases) {
        // Replaces the engine started by SetUp. It has to come before the box is made, because the
        // box is measured straight after construction.
        slidertest::startEngine(c.screenWidth);
        GUI::CDoubleSpinBox box(nullptr);
        EXPECT_EQ(box.minimumWidth(), c.width) << c.screenWidth;
        EXPECT_EQ(box.maximumWidth(), c.width);
        EXPECT_EQ(box.minimumHeight(), c.height);
    }
}

TEST_F(SpinBoxes, SetDoubleSpinBoxValueUnblocksSignalsAfterwards)
{
    GUI::CDoubleSpinBox box(nullptr);
    box.setRange(0.0, 10.0);
    QSignalSpy changed(&box, &QDoubleSpinBox::valueChanged);

    EXPECT_TRUE(GUI::SetDoubleSpinBoxValue(&box, 2.5, true));
    EXPECT_DOUBLE_EQ(box.value(), 2.5);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(box.signalsBlocked());

    EXPECT_TRUE(GUI::SetDoubleSpinBoxValue(&box, 3.5, false));
    EXPECT_EQ(changed.count(), 1);

    // The caller's own block is lifted as well, but only after the value is set: 4.5 goes in
    // unreported and the count stays at 1.
    box.blockSignals(true);
    GUI::SetDoubleSpinBoxValue(&box, 4.5, false);
    EXPECT_FALSE(box.signalsBlocked());
    EXPECT_EQ(changed.count(), 1);

    EXPECT_FALSE(GUI::SetDoubleSpinBoxValue(nullptr, 1.0, false));
}

TEST_F(SpinBoxes, ExtSilentValueCountsAsReported)
{
    QWidget window;
    auto* box = new GUI::CSpinBoxExt(&window, 0, 20);
    window.show();
    EXPECT_EQ(box->value(), 10);
    EXPECT_EQ(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
    QSignalSpy changed(box, &GUI::CSpinBoxExt::SigValueChanged);

    // 25 is cut to the maximum 20. The result is true because the value moved from 10, while
    // setting 20 again returns false.
    EXPECT_TRUE(box->SetValue(25, true));
    EXPECT_EQ(box->value(), 20);
    EXPECT_FALSE(box->SetValue(20, false));
    EXPECT_EQ(changed.count(), 0);

    // A user step back to the previous value is reported.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->value(), 19);
    EXPECT_EQ(changed.count(), 1);
    // 20 was last set silently, but the last report was 19, so the way back to 20 is a new value
    // and must be reported.
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(changed.count(), 2);

    EXPECT_TRUE(box->SetValue(5, false));
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(SpinBoxes, ExtDefaultAndReference)
{
    GUI::CSpinBoxExt box(nullptr, 0, 20);
    box.SetDefaultValue(40);
    // Moves the value away from the default, so that the reset has something to change and to
    // report.
    box.SetValue(3, true);
    EXPECT_FALSE(box.IsDefault());
    QSignalSpy changed(&box, &GUI::CSpinBoxExt::SigValueChanged);
    box.ResetToDefault(false);
    EXPECT_EQ(box.value(), 20);  // the default was kept inside the range
    EXPECT_TRUE(box.IsDefault());
    EXPECT_EQ(changed.count(), 1);

    box.SetReferenceValue(20);
    EXPECT_FALSE(box.IsUnchanged());  // marking off: never "unchanged"
    box.SetMarkChanged(true);
    EXPECT_TRUE(box.IsUnchanged());
}

TEST_F(SpinBoxes, ExtMarksAChangedValueInItsTextColour)
{
    QWidget window;
    auto* box = new GUI::CSpinBoxExt(&window, 0, 20);
    box->SetMarkChanged(true);
    box->SetReferenceValue(0);
    box->SetValue(5, true);
    window.show();
    const QString arrows =
        "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
    EXPECT_TRUE(box->styleSheet().startsWith(arrows));
    EXPECT_TRUE(box->styleSheet().contains("QSpinBox { color: #ff0000; }"));

    // Back at the reference, the colour rule disappears and only the base rules remain.
    box->SetValue(0, true);
    EXPECT_EQ(box->styleSheet(), arrows);

    // The new base replaces the arrow rules entirely. The colour rule is then appended after one
    // space.
    box->SetBaseStyleSheet("QSpinBox { border: 1px solid #123456; }");
    box->SetMarkColor(QColor("#0000ff"));
    box->SetValue(7, true);
    EXPECT_EQ(box->styleSheet(), "QSpinBox { border: 1px solid #123456; } QSpinBox { color: #0000ff; }");
}
