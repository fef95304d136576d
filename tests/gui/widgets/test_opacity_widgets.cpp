/*
 * Exercises the opacity group box, label and slider as real widgets, with the engine started
 * before each test and the clock stopped after it. Input goes in as simulated mouse and key events
 * or direct setter calls; results are read from the value, the style sheet, counted paint events
 * and a spy on SigValueChanged. Much of it concerns how often something happens: one repaint per
 * new opacity, one signal per reported change, one jump per double click. Mouse tests ask for the
 * handle's current rectangle, since it moves with the value.
 */
#include "gui/widgets/opacity_slider.h"
#include "gui/widgets/opacity_widgets.h"
#include "tests/gui/widgets/slider_test_helpers.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Counts the event and returns false, so the widget still paints as usual.
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class OpacityWidgets : public ::testing::Test
{
protected:
    void SetUp() override { slidertest::startEngine(); }
    // Runs even when an ASSERT has ended the test body early.
    void TearDown() override { slidertest::stopClock(); }
};

// A 0..100 slider, 400 pixels wide, shown in its own window.
struct ShownSlider {
    QWidget window;
    // Owned by the window through Qt's parent link, so it is not deleted here and must not be used
    // after the struct is gone.
    GUI::COpacitySlider* slider;
    explicit ShownSlider(int width = 400)
    {
        slider = new GUI::COpacitySlider(0, 100, &window);
        slider->setGeometry(10, 10, width, 24);
        // Leaves 10 pixels on every side: a width of 400 gives a window of 420 by 44.
        window.resize(width + 20, 44);
        window.show();
    }
};

}  // namespace

TEST_F(OpacityWidgets, GroupBoxRepaintsAtOnceOnlyForANewOpacity)
{
    QWidget window;
    auto* box = new GUI::COpacityGroupBox(&window);
    box->setTitle("Gruppe");
    box->setGeometry(0, 0, 120, 60);
    window.show();
    // Lets the paints caused by showing the window pass before the counter is installed; otherwise
    // they could be counted as well.
    QCoreApplication::processEvents();
    PaintCounter counter;
    box->installEventFilter(&counter);

    EXPECT_FLOAT_EQ(box->GetOpacity(), 1.0f);
    box->SetOpacity(0.25f);
    EXPECT_EQ(counter.paints, 1);  // repaint, not a deferred update
    box->SetOpacity(0.25f);
    EXPECT_EQ(counter.paints, 1);

    // Drawn at a quarter over the background: the title text is faint.
    const QImage faded = box->grab().toImage();
    box->SetOpacity(1.0f);
    const QImage opaque = box->grab().toImage();
    EXPECT_NE(faded, opaque);
}

TEST_F(OpacityWidgets, LabelTakesItsStyleSheetWhenShown)
{
    QWidget window;
    auto* label = new GUI::COpacityLabel("Titel", &window);
    label->SetStyleSheetOnShow("font: 14px;");
    // The sheet is only stored until the label is shown.
    EXPECT_TRUE(label->styleSheet().isEmpty());
    window.show();
    EXPECT_EQ(label->styleSheet(), "font: 14px;");
}

TEST_F(OpacityWidgets, SliderStartsInTheMiddleOfItsRange)
{
    // The middle is the sum halved and cut towards zero: -5 + 10 = 5 gives 2, and -10 - 3 = -13
    // gives -6. Adding half the span to the minimum would give -7 in the last case.
    const struct {
        int minimum, maximum, middle;
    } cases[] = {{-5, 10, 2}, {0, 100, 50}, {-10, -3, -6}};
    for (const auto& c : cases) {
        GUI::COpacitySlider slider(c.minimum, c.maximum, nullptr);
        EXPECT_EQ(slider.value(), c.middle) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(slider.GetDefaultValue(), c.middle);
        EXPECT_EQ(slider.GetReferenceValue(), c.middle);
        EXPECT_EQ(slider.pageStep(), 0);
        EXPECT_EQ(slider.orientation(), Qt::Horizontal);
    }
}

TEST_F(OpacityWidgets, SetValueBoundsReportsOnceAndStaysQuietWhenSilent)
{
    GUI::COpacitySlider slider(0, 100, nullptr);
    QSignalSpy changed(&slider, &GUI::COpacitySlider::SigValueChanged);

    // 150 is cut to 100. The return value tells whether the value moved, so the same call with 100
    // then gives false and sends no signal.
    EXPECT_TRUE(slider.SetValue(150, false));
    EXPECT_EQ(slider.value(), 100);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(slider.SetValue(100, false));
    EXPECT_EQ(changed.count(), 1);

    // Silent suppresses the signal but not the return value.
    EXPECT_TRUE(slider.SetValue(20, true));
    EXPECT_EQ(changed.count(), 1);
    // The silent value counts as reported: moving back to 100 is news.
    EXPECT_TRUE(slider.SetValue(100, false));
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(OpacityWidgets, GrooveClickJumpsOnReleaseAndHandleClickDoesNot)
{
    ShownSlider shown;
    GUI::COpacitySlider* slider = shown.slider;
    QSignalSpy changed(slider, &GUI::COpacitySlider::SigValueChanged);

    const QPoint onHandle = slidertest::handleRect(slider).center();
    QTest::mouseClick(slider, Qt::LeftButton, {}, onHandle);
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(changed.count(), 0);

    // 370 of 400 pixels is roughly 92 percent. The exact value depends on the width of the handle,
    // hence the range checked below.
    const QPoint far(slider->width() - 30, slider->height() / 2);
    QTest::mousePress(slider, Qt::LeftButton, {}, far);
    EXPECT_EQ(slider->value(), 50);  // the press alone moves nothing (page step 0)
    QTest::mouseRelease(slider, Qt::LeftButton, {}, far);
    EXPECT_GT(slider->value(), 85);
    EXPECT_LT(slider->value(), 100);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(OpacityWidgets, DoubleClickOnHandleRestoresDefaultOnGrooveJumpsOnce)
{
    ShownSlider shown;
    GUI::COpacitySlider* slider = shown.slider;
    slider->SetDefaultValue(30);
    slider->SetValue(80, true);

    // Spells out the whole event sequence of a double click, because the releases are what trigger
    // a groove jump.
    auto doubleClick = [slider](const QPoint& at) {
        QTest::mousePress(slider, Qt::LeftButton, {}, at);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
        QTest::mouseDClick(slider, Qt::LeftButton, {}, at);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
    };

    QSignalSpy changed(slider, &GUI::COpacitySlider::SigValueChanged);
    doubleClick(slidertest::handleRect(slider).center());
    EXPECT_EQ(slider->value(), 30);  // and the release did not jump back to 80
    EXPECT_EQ(changed.count(), 1);

    const QPoint groove(slider->width() - 40, slider->height() / 2);
    // The first release already brings the handle to the pointer. The double click that follows
    // must not pass for one on the handle, which would restore 30, nor report a second jump.
    doubleClick(groove);
    const int jumped = slider->value();
    EXPECT_GT(jumped, 80);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(OpacityWidgets, KeysStepOrAreThrottled)
{
    ShownSlider shown;
    GUI::COpacitySlider* slider = shown.slider;
    slider->setSingleStep(3);
    QSignalSpy changed(slider, &GUI::COpacitySlider::SigValueChanged);

    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Right);
    // Two steps of 3 from the starting value: 50 + 3 + 3 = 56.
    EXPECT_EQ(slider->value(), 56);  // arrow keys are never throttled
    QTest::keyClick(slider, Qt::Key_Down);
    EXPECT_EQ(slider->value(), 53);
    EXPECT_EQ(changed.count(), 3);

    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(slider->value(), 0);
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(slider->value(), 0);  // within the key interval: dropped

    // The interval is over once the throttle timer has run out.
    auto* timer = slider->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100);
    // Stopping the timer stands in for waiting out the 100 ms, as the slider accepts the next key
    // once it is inactive.
    timer->stop();
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(slider->value(), 100);
    // Stopped again so that throttling cannot be why Page Down has no effect; the page step of 0
    // is.
    timer->stop();
    QTest::keyClick(slider, Qt::Key_PageDown);
    EXPECT_EQ(slider->value(), 100);
}

TEST_F(OpacityWidgets, MarkColoursTheHandleWhileTheValueDiffersFromTheReference)
{
    ShownSlider shown;
    GUI::COpacitySlider* slider = shown.slider;
    slider->SetMarkChanged(true);
    slider->SetReferenceValue(50);

    slider->SetValue(60, false);
    EXPECT_TRUE(slider->styleSheet().contains("QSlider::handle:horizontal { background: #ff0000; }"));
    // The hover colour is computed, not written out, so it follows Qt's own lightening of the mark
    // colour.
    EXPECT_TRUE(slider->styleSheet().contains(
        QString("QSlider::handle:horizontal:hover { background: %1; }").arg(QColor(Qt::red).lighter(130).name())));

    slider->SetValue(50, false);
    // Back at the reference, the handle rules vanish altogether instead of being set to a neutral
    // colour.
    EXPECT_FALSE(slider->styleSheet().contains("handle"));

    slider->SetGrooveGradient("stop:0 #000000, stop:1 #ffffff");
    slider->SetMarkColor(QColor("#00ff00"));
    // Moves away from the reference of 50 again, so groove and handle rules must now stand
    // together, the groove first.
    slider->SetValue(10, false);
    EXPECT_TRUE(slider->styleSheet().startsWith("QSlider::groove:horizontal { background: qlineargradient("));
    EXPECT_TRUE(slider->styleSheet().contains("background: #00ff00;"));
}

TEST_F(OpacityWidgets, SliderNarrowerThanItsHandleIgnoresAGrooveClick)
{
    ShownSlider shown(6);
    GUI::COpacitySlider* slider = shown.slider;
    const QRect handle = slidertest::handleRect(slider);
    // Precondition of the test: a handle at least as wide as the slider leaves no travel onto
    // which a click could be mapped.
    ASSERT_GE(handle.width(), slider->width());
    QSignalSpy changed(slider, &GUI::COpacitySlider::SigValueChanged);
    // A point outside the handle but inside the slider may not exist; the
    // release is sent past the handle's end.
    const QPoint past(handle.right() + 1, slider->height() / 2);
    QTest::mousePress(slider, Qt::LeftButton, {}, past);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, past);
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(changed.count(), 0);
}
