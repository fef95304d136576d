/*
 * Works the slider control as a user does, by keys, mouse and spin box, and checks its value, its
 * three signals and the style of its number. Shown puts a control into a window, finds its inner
 * slider and spin box and counts the signals. A test that prepares something with clicks calls
 * clearCounts() before the action it measures. Key repeat and double presses depend on time, which
 * the tests move on with slidertest::advanceMs() instead of waiting.
 */
#include "engine/settings.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/spin_boxes.h"
#include "tests/gui/widgets/slider_test_helpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Starts the engine and its settings for each test and stops the test clock afterwards.
class SliderControl : public ::testing::Test
{
protected:
    void SetUp() override { slidertest::startEngine(); }
    void TearDown() override
    {
        // The multiplier is shared by the whole program. The radius test raises it to 1, which
        // would stretch the range of radius controls in later tests.
        MP_UI_SetUnitKernelMultiplier(0.5f);
        slidertest::stopClock();
    }
};

// A control shown 420 pixels wide with its inner slider, spin box and the
// counts of its three reports.
struct Shown {
    // The control becomes a child of this window and is deleted with it, so a test must not delete
    // it. The spies are declared last and therefore go first, while the control still exists.
    QWidget window;
    HDRSlider* control;
    _QSlider* inner;
    GUI::CSpinBox* spinBox;
    std::unique_ptr<QSignalSpy> updated, stepped, finished;

    explicit Shown(HDRSlider* made)
    {
        control = made;
        control->setParent(&window);
        control->setGeometry(0, 0, 420, 50);
        window.resize(420, 50);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        inner = control->findChild<_QSlider*>();
        spinBox = control->findChild<GUI::CSpinBox*>();
        // The spies are connected after the first show, so nothing sent while the control was
        // being set up is counted.
        updated = std::make_unique<QSignalSpy>(control, &HDRSlider::valueUpdated);
        stepped = std::make_unique<QSignalSpy>(control, &HDRSlider::controlUpdated);
        finished = std::make_unique<QSignalSpy>(control, &HDRSlider::controlFinished);
    }
    void clearCounts()
    {
        updated->clear();
        stepped->clear();
        finished->clear();
    }
    // Worked out anew on each call, since the handle moves with the value.
    QPoint handle() const { return slidertest::handleRect(inner).center(); }
    void clickHandle()
    {
        QTest::mousePress(inner, Qt::LeftButton, {}, handle());
        QTest::mouseRelease(inner, Qt::LeftButton, {}, handle());
    }
};

HDRSlider* rangeSlider(int minimum, int maximum)
{
    return new HDRSlider(nullptr, "Radius", "klein", "groß", "px", minimum, maximum, false);
}

HDRSlider* fullSlider(int minimum, int maximum, int step, unsigned quantisation, bool dragUpdates, int divisor)
{
    return new HDRSlider(nullptr, "Stärke", "", "", "%", minimum, maximum, step, quantisation, dragUpdates, " ",
                         false, divisor);
}

// Presses the handle and moves it until the inner slider shows the value,
// then releases it there.
void dragInnerTo(_QSlider* inner, int value)
{
    // The press has to hit the handle itself; beside it, it would be a click on the groove.
    const QPoint start = slidertest::handleRect(inner).center();
    QTest::mousePress(inner, Qt::LeftButton, {}, start);
    QPoint at = start;
    const int step = value > inner->sliderPosition() ? 1 : -1;
    // Moves pixel by pixel so that the values on the way are passed too. The limits of 50 pixels
    // beyond either end stop the loop when the value is never reached.
    while (inner->sliderPosition() != value && at.x() > -50 && at.x() < inner->width() + 50) {
        at.rx() += step;
        QTest::mouseMove(inner, at);
    }
    QTest::mouseRelease(inner, Qt::LeftButton, {}, at);
}

}  // namespace

// In these cases a step of 5 acts as one twentieth of the range: 200 wide gives 10, 40 gives 2,
// and 1 to 500 gives 499 / 20 = 24.95, rounded to 25. A step of 2 is taken as it is.
TEST_F(SliderControl, RightKeyStepsByTheAutomaticOrExplicitStep)
{
    const struct {
        int minimum, maximum, step, expected;
    } cases[] = {{0, 100, 5, 5}, {-100, 100, 5, 10}, {1, 500, 5, 25}, {0, 100, 2, 2}, {0, 40, 5, 2}, {0, 20, 5, 1}};
    for (const auto& c : cases) {
        Shown shown(fullSlider(c.minimum, c.maximum, c.step, 1, false, 1));
        shown.control->setValueSilent(c.minimum);
        QTest::keyClick(shown.inner, Qt::Key_Right);
        // Without this gap the second key press would be swallowed as a repeat.
        slidertest::advanceMs(100);
        QTest::keyClick(shown.inner, Qt::Key_Right);
        EXPECT_EQ(shown.control->value(), c.minimum + 2 * c.expected) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(shown.spinBox->value(), c.minimum + 2 * c.expected);
    }
}

// The third press comes only 40 ms after the swallowed one but 100 ms after the first, and it
// counts: a swallowed press does not start the wait again.
TEST_F(SliderControl, HeldKeysActAtMostEveryHundredMilliseconds)
{
    Shown shown(rangeSlider(0, 100));
    shown.control->setValueSilent(0);
    QTest::keyClick(shown.inner, Qt::Key_Right);
    slidertest::advanceMs(60);
    QTest::keyClick(shown.inner, Qt::Key_Right);  // swallowed
    EXPECT_EQ(shown.control->value(), 5);
    slidertest::advanceMs(40);
    QTest::keyClick(shown.inner, Qt::Key_Right);
    EXPECT_EQ(shown.control->value(), 10);
}

// With a quantisation of 5, 12 goes to 10 and 13 to 15. The drag itself reports nothing here; the
// release settles the value, moves handle and spin box to it and sends one update and one finish.
TEST_F(SliderControl, QuantisedOnReleaseAndShownBySpinBoxAndHandle)
{
    const struct {
        int dragged, expected;
    } cases[] = {{12, 10}, {13, 15}};
    for (const auto& c : cases) {
        Shown shown(fullSlider(0, 100, 1, 5, false, 1));
        shown.control->setValueSilent(30);
        dragInnerTo(shown.inner, c.dragged);
        EXPECT_EQ(shown.control->value(), c.expected) << c.dragged;
        EXPECT_EQ(shown.inner->value(), c.expected);
        EXPECT_EQ(shown.spinBox->value(), c.expected);
        EXPECT_EQ(shown.updated->count(), 1);
        EXPECT_EQ(shown.finished->count(), 1);
    }
}

TEST_F(SliderControl, QuantisedWhileDraggingWithDragUpdates)
{
    Shown shown(fullSlider(0, 100, 1, 5, true, 1));
    shown.control->setValueSilent(30);
    const QPoint start = shown.handle();
    QTest::mousePress(shown.inner, Qt::LeftButton, {}, start);
    QPoint at = start;
    // The drag goes on until the inner slider is at 22 or below, and after every pixel the
    // control's own value must already be a multiple of 5.
    while (shown.inner->sliderPosition() > 22) {
        at.rx() -= 1;
        QTest::mouseMove(shown.inner, at);
        EXPECT_EQ(shown.control->value() % 5, 0);
    }
    EXPECT_GT(shown.stepped->count(), 0);
    // Steps are reported during the drag, but the finish has to wait for the release.
    EXPECT_EQ(shown.finished->count(), 0);
    QTest::mouseRelease(shown.inner, Qt::LeftButton, {}, at);
    EXPECT_EQ(shown.finished->count(), 1);
    EXPECT_EQ(shown.control->value() % 5, 0);
}

// The limits are given in units and held multiplied by the divisor: 1 to 3000 becomes 100000 to
// 300000000. The spin box shows the value divided again, so 10060000 is 100.6 and reads 101.
TEST_F(SliderControl, DivisorSpinBoxShowsWholeUnits)
{
    Shown shown(fullSlider(1, 3000, 1, 1, false, 100000));
    EXPECT_EQ(shown.control->minimum(), 100000);
    EXPECT_EQ(shown.control->maximum(), 300000000);
    shown.control->setValueSilent(10000000);
    EXPECT_EQ(shown.spinBox->text(), "100");
    shown.control->setValueSilent(10060000);
    EXPECT_EQ(shown.spinBox->text(), "101");  // rounded to the nearest unit

    // A typed value becomes spin-box units times the divisor.
    shown.spinBox->setValue(250);
    EXPECT_EQ(shown.control->value(), 25000000);
    EXPECT_EQ(shown.updated->count(), 1);
    EXPECT_EQ(shown.finished->count(), 1);
}

TEST_F(SliderControl, RelativeSettersAndGetters)
{
    // This control never gets a parent, so the test has to delete it itself.
    auto control = std::unique_ptr<HDRSlider>(rangeSlider(0, 100));
    const struct {
        float x;
        int value;
    } cases[] = {{1.0f, 100}, {0.5f, 50}, {1.7f, 100}, {-0.3f, 0}, {0.333f, 33}};
    // Values outside 0 to 1 end at the limits: 1.7 gives 100 and -0.3 gives 0.
    for (const auto& c : cases) {
        control->setRelativeValue(c.x);
        EXPECT_EQ(control->value(), c.value) << c.x;
    }
    control->setValueSilent(25);
    EXPECT_FLOAT_EQ(control->getRelativeValue(), 0.25f);
    control->setRelativeValueRounded(0.125f);
    EXPECT_EQ(control->value(), 13);  // 12.5 rounds away from zero

    // The plain setter cuts 33.9 down to 33, the rounded one takes it to 34.
    control->setRelativeDefaultValue(0.339f);
    EXPECT_FLOAT_EQ(control->getRelativeDefaultValue(), 0.33f);
    control->setRelativeDefaultValueRounded(0.339f);
    EXPECT_FLOAT_EQ(control->getRelativeDefaultValue(), 0.34f);
    // A default beyond the range is held at the maximum, so its relative value is 1.
    control->setDefaultValue(500);
    EXPECT_FLOAT_EQ(control->getRelativeDefaultValue(), 1.0f);
}

TEST_F(SliderControl, EmptyRangeAndNegativeQuantisation)
{
    // With equal limits the range is zero and a relative value would divide by it; 0 is returned
    // instead.
    auto empty = std::unique_ptr<HDRSlider>(rangeSlider(7, 7));
    EXPECT_EQ(empty->value(), 7);
    EXPECT_FLOAT_EQ(empty->getRelativeValue(), 0.0f);
    EXPECT_FLOAT_EQ(empty->getRelativeValueClamped(), 0.0f);
    EXPECT_FLOAT_EQ(empty->getRelativeDefaultValue(), 0.0f);

    // Below zero the nearest multiple too, halves rounded up.
    auto negative = std::unique_ptr<HDRSlider>(fullSlider(-100, 100, 1, 5, false, 1));
    // -13 / 5 is -2.6 and goes to -3, so -15; -2 / 5 is -0.4 and goes to 0.
    const struct {
        int in, out;
    } cases[] = {{-12, -10}, {-13, -15}, {-2, 0}, {-3, -5}, {12, 10}, {13, 15}};
    for (const auto& c : cases) {
        negative->setValueSilent(c.in);
        EXPECT_EQ(negative->value(), c.out) << c.in;
    }
}

// A gap of exactly 200 ms still counts as a double press, 250 ms does not.
TEST_F(SliderControl, TwoHandlePressesWithinTwoHundredMillisecondsRestoreTheDefault)
{
    const struct {
        double gapMs;
        bool restores;
    } cases[] = {{150.0, true}, {200.0, true}, {250.0, false}};
    for (const auto& c : cases) {
        Shown shown(rangeSlider(0, 100));
        shown.control->setDefaultValue(50);
        shown.control->setValueSilent(80);
        // The first click reports 80 itself. Its counts are cleared, so that what follows belongs
        // to the second click alone.
        shown.clickHandle();
        shown.clearCounts();

        slidertest::advanceMs(c.gapMs);
        QTest::mousePress(shown.inner, Qt::LeftButton, {}, shown.handle());
        EXPECT_EQ(shown.updated->count(), 0) << "nothing before the release";
        QTest::mouseRelease(shown.inner, Qt::LeftButton, {}, shown.handle());
        EXPECT_EQ(shown.control->value(), c.restores ? 50 : 80) << c.gapMs;
        // Without a restore the value is still the 80 already reported, so the release sends a
        // finish and no update.
        EXPECT_EQ(shown.updated->count(), c.restores ? 1 : 0) << c.gapMs;
        EXPECT_EQ(shown.finished->count(), 1);
        // Keeps the clicks of this case apart from those of the next one.
        slidertest::advanceMs(1000);
    }

    // Off for controls that do not want it.
    Shown off(rangeSlider(0, 100));
    off.control->m_bDoubleClickDefault = false;
    off.control->setValueSilent(80);
    off.clickHandle();
    slidertest::advanceMs(50);
    off.clickHandle();
    EXPECT_EQ(off.control->value(), 80);
}

// The first click has already reported this value, so an ordinary release would send only a
// finish. Restoring the default sends its update all the same.
TEST_F(SliderControl, DoublePressReportsTheDefaultEvenWhenAlreadyThere)
{
    Shown shown(rangeSlider(0, 100));
    shown.control->setValueSilent(50);
    shown.clickHandle();
    shown.clearCounts();
    slidertest::advanceMs(100);
    shown.clickHandle();
    EXPECT_EQ(shown.updated->count(), 1);
    EXPECT_EQ(shown.finished->count(), 1);
}

// User actions against the three reports.
TEST_F(SliderControl, ReportsFollowTheUserAction)
{
    struct Case {
        const char* action;
        bool dragUpdates;
        std::function<void(Shown&)> run;
        int updated, stepped, finished;
    };
    // An update is sent only when the value differs from the last one reported. In the first row
    // 20 counts as reported and 40 was set silently, so a mere click reports it; in the second
    // nothing has changed and only the finish comes.
    const Case cases[] = {
        {"release without moving after a silent change", false,
         [](Shown& s) {
             s.control->initRelativeValue(0.2f);
             s.control->setValueSilent(40);
             s.clickHandle();
         },
         1, 0, 1},
        {"release without moving on the reported value", false,
         [](Shown& s) {
             s.control->initRelativeValue(0.2f);
             s.clickHandle();
         },
         0, 0, 1},
        {"drag, drag updates off", false, [](Shown& s) { dragInnerTo(s.inner, 70); }, 1, 0, 1},
        {"groove click", false,
         [](Shown& s) {
             // 20 pixels from the right end, far from the handle in the middle, so the press lands
             // on the groove.
             const QPoint at(s.inner->width() - 20, s.inner->height() / 2);
             QTest::mousePress(s.inner, Qt::LeftButton, {}, at);
             QTest::mouseRelease(s.inner, Qt::LeftButton, {}, at);
         },
         1, 0, 1},
        {"key press", false, [](Shown& s) { QTest::keyClick(s.inner, Qt::Key_Left); }, 1, 0, 1},
        {"spin box value", false, [](Shown& s) { s.spinBox->setValue(64); }, 1, 0, 1},
    };
    for (const Case& c : cases) {
        Shown shown(fullSlider(0, 100, 1, 1, c.dragUpdates, 1));
        shown.control->setValueSilent(50);
        c.run(shown);
        EXPECT_EQ(shown.updated->count(), c.updated) << c.action;
        EXPECT_EQ(shown.stepped->count(), c.stepped) << c.action;
        EXPECT_EQ(shown.finished->count(), c.finished) << c.action;
        slidertest::advanceMs(1000);
    }

    // Drag with updates on: one update and one step per new value, the
    // finish at the release only.
    Shown tracked(fullSlider(0, 100, 1, 1, true, 1));
    tracked.control->setValueSilent(50);
    dragInnerTo(tracked.inner, 60);
    // From 50 to 60 the drag passes ten new values, each reported once. More steps than that are
    // allowed, but not fewer.
    EXPECT_EQ(tracked.updated->count(), 10);
    EXPECT_GE(tracked.stepped->count(), 10);
    EXPECT_EQ(tracked.finished->count(), 1);
    EXPECT_EQ(tracked.control->value(), 60);
}

TEST_F(SliderControl, QuantisedSpinBoxValueOnTheLastReportOnlyFinishes)
{
    Shown shown(fullSlider(0, 100, 1, 5, false, 1));
    shown.control->setValueSilent(10);
    // 12 becomes 10 and is reported. The 11 set afterwards also becomes 10, which is no news, so
    // only the finish is sent and the spin box goes back to 10.
    shown.spinBox->setValue(12);  // quantised to 10 and reported once
    shown.clearCounts();
    shown.spinBox->setValue(11);
    EXPECT_EQ(shown.updated->count(), 0);
    EXPECT_EQ(shown.finished->count(), 1);
    EXPECT_EQ(shown.spinBox->value(), 10);
}

TEST_F(SliderControl, SettersAreSilentAndResetMakesTheNextActionNews)
{
    Shown shown(rangeSlider(0, 100));
    shown.control->setDefaultValue(30);
    shown.control->setRelativeValue(0.9f);
    shown.control->setValueSilent(20);
    shown.control->resetToDefault();
    shown.control->setRelativeValueRounded(0.2f);
    shown.control->initRelativeValue(0.3f);
    shown.control->setEnabledSilent(false);
    shown.control->setEnabledSilent(true);
    // Neither the setters nor switching the control off and on may send one of the three signals.
    EXPECT_EQ(shown.updated->count() + shown.stepped->count() + shown.finished->count(), 0);

    // initRelativeValue counted 30 as reported; a reset forgets it.
    shown.clickHandle();
    EXPECT_EQ(shown.updated->count(), 0);
    // The default is 30 as well, so the value stays where it was. Only the memory of the last
    // report is gone, which makes the next click send 30 again.
    shown.control->resetToDefault();
    // Long enough that the next click is not taken as the second half of a double press, which
    // would send an update in any case.
    slidertest::advanceMs(1000);
    shown.clickHandle();
    EXPECT_EQ(shown.updated->count(), 1);
}

TEST_F(SliderControl, DisabledControlHidesItsNumber)
{
    Shown shown(rangeSlider(0, 100));
    const QString arrows =
        "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
    EXPECT_EQ(shown.spinBox->styleSheet(), arrows);

    shown.control->setEnabledSilent(false);
    EXPECT_FALSE(shown.control->isEnabled());
    // The number is hidden by writing it in the field's own background colour, added behind the
    // rule that removes the arrows. Enabling the control must leave exactly the arrow rule.
    const QColor field = shown.spinBox->palette().color(shown.spinBox->backgroundRole());
    EXPECT_EQ(shown.spinBox->styleSheet(),
              arrows + QString::asprintf(" QSpinBox { color : rgba( %i, %i, %i, %i ); }", field.red(),
                                         field.green(), field.blue(), field.alpha()));

    shown.control->setEnabledSilent(true);
    EXPECT_EQ(shown.spinBox->styleSheet(), arrows);
}

TEST_F(SliderControl, ControlDisabledBeforeItsFirstShowKeepsTheNumberHidden)
{
    auto* control = rangeSlider(0, 100);
    // Disabled before any window exists: the styling done at the first show must not bring the
    // number back.
    control->setEnabledSilent(false);
    Shown shown(control);
    EXPECT_TRUE(shown.spinBox->styleSheet().contains("color : rgba("));
}

// A window disabled while the control first shows (a video being
// prepared) leaves the number drawn: only the control's own disabling hides it.
TEST_F(SliderControl, ControlFirstShownInADisabledWindowKeepsItsNumber)
{
    // Built by hand and not with Shown, because the window has to be disabled before it is first
    // shown. The control then counts as disabled through its parent, and its number must stay
    // visible all the same.
    auto* control = rangeSlider(0, 100);
    QWidget window;
    control->setParent(&window);
    window.setEnabled(false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* spinBox = control->findChild<GUI::CSpinBox*>();
    EXPECT_FALSE(spinBox->styleSheet().contains("color"));
    window.setEnabled(true);
    EXPECT_FALSE(spinBox->styleSheet().contains("color"));
}

// A sign or a unit of one character is drawn bold and at least 12 px, so
// that its thin strokes reach their ink; words keep their size.
TEST_F(SliderControl, SignsAndOneLetterUnitsAreDrawnBold)
{
    auto* control = new HDRSlider(nullptr, "Zoom", "-", "+", "%", 1, 100, false);
    // The sizes are for title, unit, left and right label. The unit's 10 and the signs' 9 are
    // raised to 12 because each is a single character.
    control->setFontSizes(12, 10, 9, 9);
    Shown shown(control);
    QStringList sheets;
    for (const QLabel* label : control->findChildren<QLabel*>())
        sheets << label->text() + "=" + label->styleSheet();
    EXPECT_TRUE(sheets.contains("Zoom=font: 12px;")) << sheets.join(" | ").toStdString();
    for (const char* sign : {"-=font: bold 12px;", "+=font: bold 12px;", "%=font: bold 12px;"})
        EXPECT_TRUE(sheets.contains(sign)) << sign << " in " << sheets.join(" | ").toStdString();
}

TEST_F(SliderControl, FormsAndFonts)
{
    // The form without limits runs from 0 to 100 percent in steps of 5.
    Shown percent(new HDRSlider(nullptr, "Deckkraft", "aus", "voll", true));
    EXPECT_EQ(percent.control->getUnit(), "%");
    EXPECT_EQ(percent.control->minimum(), 0);
    EXPECT_EQ(percent.control->maximum(), 100);
    EXPECT_EQ(percent.control->singleStep(), 5);

    // Without a title the control keeps a placeholder text, whose label must stay hidden, and it
    // shows no spin box.
    Shown shortForm(new HDRSlider(nullptr, "weich", "hart"));
    EXPECT_EQ(shortForm.control->getTitle(), "UNDEFINED");
    EXPECT_FALSE(shortForm.spinBox->isVisible());
    for (const QLabel* label : shortForm.control->findChildren<QLabel*>()) {
        if (label->text() == "UNDEFINED") {
            EXPECT_FALSE(label->isVisible());
        }
    }

    // Font sizes apply at the first show only.
    auto* control = rangeSlider(0, 10);
    // Sizes of 0 and below fall back to the defaults, as the checks show: 10 for the unit and 9
    // for the left label.
    control->setFontSizes(20, 0, -1, 7);
    Shown shown(control);
    control->setFontSizes(30, 30, 30, 30);
    QStringList sheets;
    for (const QLabel* label : control->findChildren<QLabel*>())
        sheets << label->text() + "=" + label->styleSheet();
    EXPECT_TRUE(sheets.contains("Radius=font: 20px;"));
    EXPECT_TRUE(sheets.contains("px=font: 10px;"));
    EXPECT_TRUE(sheets.contains("klein=font: 9px;"));
    EXPECT_TRUE(sheets.contains("groß=font: 7px;"));

    control->setTitle("Weite");
    EXPECT_EQ(control->getTitle(), "Weite");
}

TEST_F(SliderControl, RadiusFollowsTheUnitKernelMultiplierSilently)
{
    auto* control = rangeSlider(0, 50);
    // Marks the control as one whose range follows the multiplier.
    control->m_bIsRadius = true;
    Shown shown(control);
    control->setDefaultValue(20);
    control->setValueSilent(25);
    // The range is brought in line when the control paints, and repaint() does that at once. At a
    // multiplier of 0.5 the maximum stays at 50.
    control->repaint();
    EXPECT_EQ(control->maximum(), 50);

    // Doubling the multiplier doubles the maximum to 100. Value and default keep their relative
    // places: 25 of 50 becomes 50 of 100, and the default of 20 of 50 stays at 0.4. None of this
    // is a user's action, so no update or finish is sent.
    MP_UI_SetUnitKernelMultiplier(1.0f);
    control->repaint();
    EXPECT_EQ(control->maximum(), 100);
    EXPECT_EQ(shown.inner->maximum(), 100);
    EXPECT_EQ(shown.spinBox->maximum(), 100);
    EXPECT_EQ(control->value(), 50);  // same relative place
    EXPECT_FLOAT_EQ(control->getRelativeDefaultValue(), 0.4f);
    EXPECT_EQ(shown.updated->count() + shown.finished->count(), 0);
}
