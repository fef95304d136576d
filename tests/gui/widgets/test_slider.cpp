/*
 * Checks the composite slider, which joins labels, an inner slider and an optional spin box, and
 * keeps one value across them. The tests set that value silently, by step, by drag and by typing,
 * then compare the parts with each other and count the two signals through Reports. The drag test
 * turns a value into a pixel with xForValue and hands it to dragHandleTo, so both must agree on
 * where the handle is held. The last test puts four kinds of control into a scroll area and turns
 * the wheel over them with and without focus.
 */
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/opacity_slider.h"
#include "gui/widgets/opacity_widgets.h"
#include "gui/widgets/slider.h"
#include "gui/widgets/spin_boxes.h"
#include "tests/gui/widgets/slider_test_helpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The clock is stopped in TearDown, not in the test bodies, because googletest runs TearDown even
// after a failed ASSERT has left the body early.
class CompositeSlider : public ::testing::Test
{
protected:
    void SetUp() override { slidertest::startEngine(); }
    void TearDown() override { slidertest::stopClock(); }
};

// Counts of the two reports of a composite.
struct Reports {
    QSignalSpy changed;
    QSignalSpy finished;
    // The spies connect here and count only what is emitted later. Silent preparation belongs
    // before this object is made, and the slider must outlive it.
    explicit Reports(GUI::CSlider* slider)
        : changed(slider, &GUI::CSlider::SigValueChanged), finished(slider, &GUI::CSlider::SigControlFinished)
    {
    }
};

// The search goes through all levels of children. The order of the texts is not part of the
// checks, so callers use contains().
QStringList labelTexts(const QWidget& widget)
{
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// Drags the handle from its place to the x position, one pixel a move.
void dragHandleTo(QSlider* slider, int targetX)
{
    // Taken before the press, since the handle moves during the drag. Holding it at its centre
    // makes the cursor's x the centre of the handle, which is what xForValue calculates.
    const QPoint start = slidertest::handleRect(slider).center();
    QTest::mousePress(slider, Qt::LeftButton, {}, start);
    const int step = targetX > start.x() ? 1 : -1;
    // The end is one step past the target so that the target itself gets a move: from 50 to 53 the
    // moves are 51, 52 and 53. If the target equals the start, step is -1 and the loop ends at
    // once, leaving a press and a release.
    for (int x = start.x() + step; x != targetX + step; x += step)
        QTest::mouseMove(slider, QPoint(x, start.y()));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(targetX, start.y()));
}

// The x position at which a drag of the handle shows the value.
int xForValue(QSlider* slider, int value)
{
    // The style returns the left edge of the handle within the free groove, so half a handle is
    // added to reach its centre. With a slider 220 wide, a handle 20 wide and a range of 0 to 100,
    // the value 40 gives 80 + 10 = 90. The widget must have its final size before this is called.
    const QRect handle = slidertest::handleRect(slider);
    const int grooveSpan = slider->width() - handle.width();
    return handle.width() / 2 +
           QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value, grooveSpan);
}

}  // namespace

TEST_F(CompositeSlider, ShortFormShowsItsEndsAndStartsInTheMiddle)
{
    GUI::CSlider slider(nullptr, "Helligkeit", "", "");
    EXPECT_EQ(slider.GetValue(), 50);
    EXPECT_EQ(slider.Slider()->value(), 50);
    EXPECT_EQ(slider.SpinBox(), nullptr);
    const QStringList texts = labelTexts(slider);
    EXPECT_TRUE(texts.contains("0"));
    EXPECT_TRUE(texts.contains("100"));
    EXPECT_TRUE(texts.contains("Helligkeit"));
}

TEST_F(CompositeSlider, SilentSetThenUserStepReportsOnce)
{
    GUI::CSlider slider(nullptr, "Radius", "", "", "px", 0, 100, 0);
    Reports reports(&slider);

    // The second argument true means silent: both parts follow, but neither signal goes out.
    slider.SetValue(30, true);
    EXPECT_EQ(slider.Slider()->value(), 30);
    EXPECT_EQ(slider.SpinBox()->value(), 30);
    EXPECT_EQ(reports.changed.count(), 0);
    EXPECT_EQ(reports.finished.count(), 0);

    slider.SingleStepPlus();
    EXPECT_EQ(slider.GetValue(), 35);  // span 100 steps by 5
    EXPECT_EQ(slider.SpinBox()->value(), 35);
    EXPECT_EQ(reports.changed.count(), 1);
    EXPECT_EQ(reports.finished.count(), 1);

    slider.SetValue(35, false);  // already there
    EXPECT_EQ(reports.changed.count(), 1);
    // A set that is not silent counts as a finished change too, so both counters rise together.
    // The set to 35 before it raised neither.
    slider.SetValue(60, false);
    EXPECT_EQ(reports.changed.count(), 2);
    EXPECT_EQ(reports.finished.count(), 2);
}

TEST_F(CompositeSlider, RelativeValues)
{
    GUI::CSlider slider(nullptr, "Stärke", "", "");
    // 0.333 of the range 0 to 100 is 33.3, which becomes 33. Shares outside 0 to 1 end at the
    // nearer limit, as 1.7 and -0.2 show below.
    slider.SetValueRel(0.333f, true);
    EXPECT_EQ(slider.GetValue(), 33);
    slider.SetValue(25, true);
    EXPECT_FLOAT_EQ(slider.GetValueRel(), 0.25f);
    slider.SetValueRel(1.7f, true);
    EXPECT_EQ(slider.GetValue(), 100);
    slider.SetValueRel(-0.2f, true);
    EXPECT_EQ(slider.GetValue(), 0);

    // Reference and value are both 0 here, yet IsUnchanged stays false until marking is switched
    // on.
    slider.SetReferenceValueRel(0.0f);
    EXPECT_FALSE(slider.IsUnchanged());
    slider.SetMarkChanged(true);
    EXPECT_TRUE(slider.IsUnchanged());
}

TEST_F(CompositeSlider, SingleStepFollowsTheSpan)
{
    // The step is not simply a twentieth of the span: 60 / 20 would be 3, but 5 is expected. The
    // spans 59 and 60 pin the place where the step jumps from 2 to 5.
    const struct {
        int maximum, step;
    } cases[] = {{100, 5}, {59, 2}, {29, 1}, {20000, 1000}, {60, 5}, {150, 10}};
    for (const auto& c : cases) {
        GUI::CSlider slider(nullptr, "", "", "", "", 0, c.maximum, 0);
        EXPECT_EQ(slider.Slider()->singleStep(), c.step) << "span " << c.maximum;
    }
}

TEST_F(CompositeSlider, DragReportsAtTheReleaseOrWhileTracking)
{
    for (const bool tracking : {false, true}) {
        // The window owns the slider and is rebuilt each round. The spies are declared after it
        // and so are destroyed first.
        QWidget window;
        auto* slider = new GUI::CSlider(&window, "Menge", "", "");
        slider->setGeometry(0, 0, 420, 60);
        window.show();
        slider->SetValue(10, true);
        slider->SetTracking(tracking);
        Reports reports(slider);

        QSlider* inner = slider->Slider();
        dragHandleTo(inner, xForValue(inner, 40));
        EXPECT_EQ(slider->GetValue(), 40) << "tracking " << tracking;
        // The count of 30 depends on the one-pixel moves of dragHandleTo. A move that jumped over
        // several values would report only the last of them.
        if (tracking)
            EXPECT_EQ(reports.changed.count(), 30);  // 11..40, each new value
        else
            EXPECT_EQ(reports.changed.count(), 1);
        EXPECT_EQ(reports.finished.count(), 1) << "tracking " << tracking;
    }
}

TEST_F(CompositeSlider, TypedValueAndReturnMoveTheFocusToTheSlider)
{
    QWidget window;
    auto* slider = new GUI::CSlider(&window, "Radius", "", "", "px", 0, 100, 30);
    window.resize(420, 60);
    window.show();
    window.activateWindow();
    // Keyboard focus needs an active window. Without this wait, hasFocus() below could fail for
    // reasons that have nothing to do with the slider.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Reports reports(slider);

    GUI::CSpinBoxExt* box = slider->SpinBox();
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    box->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "75");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_EQ(slider->GetValue(), 75);
    EXPECT_EQ(slider->Slider()->value(), 75);
    // Typing passes through 7 before it reaches 75. A single report shows that the half-typed
    // number is not passed on.
    EXPECT_EQ(reports.changed.count(), 1);
    EXPECT_EQ(reports.finished.count(), 1);
    EXPECT_TRUE(slider->Slider()->hasFocus());
}

TEST_F(CompositeSlider, OpacityOnlyWithoutSpinBox)
{
    GUI::CSlider plain(nullptr, "Deckkraft", "", "");
    plain.SetOpacity(0.3f);
    EXPECT_FLOAT_EQ(plain.Slider()->GetOpacity(), 0.3f);
    for (const GUI::COpacityLabel* label : plain.findChildren<GUI::COpacityLabel*>())
        EXPECT_FLOAT_EQ(label->GetOpacity(), 0.3f);

    // With a spin box the composite leaves all its parts opaque, so slider and labels alike must
    // still be at 1.0.
    GUI::CSlider withBox(nullptr, "Deckkraft", "", "", "%", 0, 100, 0);
    withBox.SetOpacity(0.3f);
    EXPECT_FLOAT_EQ(withBox.Slider()->GetOpacity(), 1.0f);
    for (const GUI::COpacityLabel* label : withBox.findChildren<GUI::COpacityLabel*>())
        EXPECT_FLOAT_EQ(label->GetOpacity(), 1.0f);
}

TEST_F(CompositeSlider, EnableLeavesTheLabels)
{
    GUI::CSlider slider(nullptr, "Radius", "", "", "px", 0, 100, 0);
    slider.SetEnabled(false);
    EXPECT_FALSE(slider.Slider()->isEnabled());
    EXPECT_FALSE(slider.SpinBox()->isEnabled());
    for (const QLabel* label : slider.findChildren<QLabel*>())
        EXPECT_TRUE(label->isEnabled());
    // A step on the disabled composite must do nothing. The expected 50 is the middle of 0 to 100,
    // so the final constructor argument 0 is not the start value.
    slider.SingleStepPlus();
    EXPECT_EQ(slider.GetValue(), 50);
}

// The wheel over a control that has no keyboard focus scrolls the dock and
// leaves the value; with focus it changes the value.
TEST_F(CompositeSlider, WheelScrollsTheAreaUnlessTheControlHasFocus)
{
    struct Case {
        const char* name;
        std::function<QWidget*(QWidget*)> make;  // returns the widget to turn the wheel over
        std::function<int(QWidget*)> value;
    };
    // Each control has to begin at 50, since the checks compare with that number. Two entries set
    // it themselves, the other two start in the middle of 0 to 100.
    const Case cases[] = {
        {"HDRSlider",
         [](QWidget* parent) {
             auto* slider = new HDRSlider(parent, "Radius", "klein", "groß", "px", 0, 100, false);
             slider->setValueSilent(50);
             return static_cast<QWidget*>(slider->findChild<_QSlider*>());
         },
         [](QWidget* w) { return w->parentWidget()->property("value").toInt(); }},
        {"CSlider",
         [](QWidget* parent) {
             auto* slider = new GUI::CSlider(parent, "Menge", "", "");
             return static_cast<QWidget*>(slider->Slider());
         },
         [](QWidget* w) { return static_cast<GUI::CSlider*>(w->parentWidget())->GetValue(); }},
        {"CSpinBox",
         [](QWidget* parent) {
             auto* box = new GUI::CSpinBox(parent);
             box->setRange(0, 100);
             box->setValue(50);
             return static_cast<QWidget*>(box);
         },
         [](QWidget* w) { return static_cast<QSpinBox*>(w)->value(); }},
        {"CSpinBoxExt",
         [](QWidget* parent) { return static_cast<QWidget*>(new GUI::CSpinBoxExt(parent, 0, 100)); },
         [](QWidget* w) { return static_cast<QSpinBox*>(w)->value(); }},
    };
    for (const Case& c : cases) {
        QScrollArea area;
        auto* content = new QWidget();
        // Ten times the height of the area, so there is something to scroll.
        content->setFixedSize(400, 3000);
        auto* layout = new QVBoxLayout(content);
        QWidget* control = c.make(content);
        // For the composites make() returns the inner slider, so its parent goes into the layout.
        // This and the value functions rely on the inner slider being a direct child of the
        // composite.
        layout->addWidget(control->parentWidget() == content ? control : control->parentWidget());
        layout->addStretch();
        area.setWidget(content);
        area.resize(440, 300);
        area.show();
        area.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
        area.setFocus();  // activation gave the first control the focus
        ASSERT_FALSE(control->hasFocus()) << c.name;

        // Unfocused: the control leaves the value and passes the turn on.
        QWidget* under = area.childAt(control->mapTo(&area, control->rect().center()));
        // The turn goes to the deepest widget at that point, as with a real mouse. This may be a
        // child of the control, such as the line edit of a spin box.
        ASSERT_NE(under, nullptr);
        EXPECT_FALSE(slidertest::wheelOn(under, -120)) << c.name;
        EXPECT_EQ(c.value(control), 50) << c.name;

        // With focus the same turn changes the value and is taken.
        control->setFocus();
        ASSERT_TRUE(control->hasFocus()) << c.name;
        EXPECT_TRUE(slidertest::wheelOn(control, -120)) << c.name;
        // Only a difference is checked, because the size of a wheel step varies between the
        // controls.
        EXPECT_NE(c.value(control), 50) << c.name;
        EXPECT_EQ(area.verticalScrollBar()->value(), 0) << c.name;
    }
}
