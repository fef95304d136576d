/*
 * Builds and drives a control in which three values have to agree: the control's own, the inner
 * slider's and, divided by m_iDivisor, the spin box's. setValueSilent is the point where they are
 * brought together: it quantises, lets the control clamp, then copies the result to both children
 * with signals blocked. User input travels the other way, from a child's signal into sliderUpdated
 * or spinboxUpdated, which call setValueSilent and then compare with m_iLastReported to decide
 * whether valueUpdated goes out. The build step must finish before any setter runs, because the
 * setters use the children without a null check. Font sizes wait for the first show, and radius
 * controls rescale their range while painting.
 */
#include "gui/widgets/hdr_slider.h"

#include "engine/helper/helper_numbers.h"
#include "engine/settings.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/spin_boxes.h"
#include "gui/widgets/text_helpers.h"
#include "gui/widgets/widget_clock.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Marks m_iLastReported as "nothing reported", so the next user action differs from it and sends
// valueUpdated even when the value has not moved.
constexpr int kNotReported = INT_MAX;
// Longest gap in milliseconds between two handle presses that still counts as a double press.
constexpr double kDoublePressMs = 200.0;
// updateEnabledLook starts from this sheet and appends to it, because setStyleSheet replaces the
// whole sheet and the arrows would otherwise come back.
const char* const kNoArrowsStyleSheet =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// Screen class 0 (normal), 1 (from 2,560) or 2 (from 3,840).
int screenClass()
{
    const int width = MP_UI_GetScreenWidth();
    // Both terms add up: a width of 3840 passes both tests and gives 2, while 2560 gives 1.
    return (width >= 2560 ? 1 : 0) + (width >= 3840 ? 1 : 0);
}

// Single step in spin-box units for a range, by its twentieth.
int automaticSingleStep(int minimum, int maximum)
{
    // For 0..100 this is 5.1, cut to 5. The first row not above 5 is {3, 5}, so the step is 5.
    const int n = static_cast<int>(static_cast<double>(maximum - minimum) / 20.0 + 0.1);
    struct Row {
        int n;
        int step;
    };
    // The rows must stay in descending order of n, since the first match wins. For 0..1000 n is
    // 50, which misses 75 and takes the row of 37, a step of 50.
    static const Row kRows[] = {{6000, 8000}, {3000, 4000}, {1500, 2000}, {750, 1000}, {375, 500}, {175, 250},
                                {75, 100},    {37, 50},     {16, 25},     {8, 10},     {3, 5},     {2, 2}};
    for (const Row& row : kRows) {
        if (n >= row.n)
            return row.step;
    }
    // Reached for n of 0 or 1: a range of 30 gives 1.6, cut to 1, and so moves by single units.
    return 1;
}

}  // namespace

// _QSlider

_QSlider::_QSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void _QSlider::mousePressEvent(QMouseEvent* event) { QSlider::mousePressEvent(event); }

void _QSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // A press on the groove (not on the handle) moves the handle to the
    // released place.
    if (!isSliderDown() && width() > 0) {
        const double x = event->position().x();
        const double span = static_cast<double>(maximum()) - minimum() + 2.0;
        // The span is two wider than the range and starts one below it, so both ends are easy to
        // hit; setValue clamps the overshoot. For 0..100 on a width of 200, x = 100 gives 0.5 *
        // 102 - 1 = 50, x = 0 gives -1 and ends at 0, x = 200 gives 101 and ends at 100.
        setValue(static_cast<int>(std::trunc(x / width() * span + (minimum() - 1.0))));
    }
    QSlider::mouseReleaseEvent(event);
}

void _QSlider::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        // An ignored wheel event goes on to the parent widget, so a turn over an unfocused slider
        // can still scroll what surrounds it.
        event->ignore();
        return;
    }
    // Qt never moves a slider further than its page step on a wheel turn,
    // and the page step here is 0: lift the cap for the turn.
    const int pageStep = this->pageStep();
    setPageStep(maximum() - minimum());
    QSlider::wheelEvent(event);
    // With the page step left at the full range, a press on the groove could page the slider to
    // its end before the release places the handle.
    setPageStep(pageStep);
}

void _QSlider::keyPressEvent(QKeyEvent* event)
{
    // Held keys step at most once per interval; presses in between are swallowed.
    if (GUI::ElapsedMs(m_dLastKeyStamp) < m_dKeyInterval)
        return;
    m_dLastKeyStamp = GUI::TimeStamp();
    QSlider::keyPressEvent(event);
}

// HDRSlider

HDRSlider::HDRSlider(QWidget* parent, const QString& title, const QString& leftText, const QString& rightText,
                     const QString& unit, int minimum, int maximum, int singleStep, unsigned quantisation,
                     bool updateWhileDragging, const QString& gradientStops, bool centred, int divisor)
    : QAbstractSlider(parent)
{
    build(title, leftText, rightText, unit, minimum, maximum, singleStep, quantisation, updateWhileDragging,
          gradientStops, centred, divisor, true);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& title, const QString& leftText, const QString& rightText,
                     const QString& unit, int minimum, int maximum, bool centred)
    : QAbstractSlider(parent)
{
    build(title, leftText, rightText, unit, minimum, maximum, 5, 1, false, " ", centred, 1, true);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& title, const QString& leftText, const QString& rightText,
                     bool centred)
    : QAbstractSlider(parent)
{
    build(title, leftText, rightText, tr("%"), 0, 100, 5, 1, false, " ", centred, 1, true);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& leftText, const QString& rightText) : QAbstractSlider(parent)
{
    build("UNDEFINED", leftText, rightText, "UNDEFINED", 0, 100, 5, 1, false, " ", false, 1, false);
}

// Shared by the constructors. The order matters: the divisor comes before the ranges and steps
// that are multiplied by it, the range before the default that is clamped to it, and both children
// before the first setValueSilent.
void HDRSlider::build(const QString& title, const QString& leftText, const QString& rightText,
                      const QString& unit, int minimum, int maximum, int singleStep, unsigned quantisation,
                      bool updateWhileDragging, const QString& gradientStops, bool centred, int divisor,
                      bool titleShown)
{
    // toSpinUnits divides by this, so a divisor of 0 or less is raised to 1.
    m_iDivisor = std::max(1, divisor);
    m_strTitle = title;
    m_strUnit = unit;
    m_bUpdateWhileDragging = updateWhileDragging;
    m_iLastReported = kNotReported;
    QAbstractSlider::setRange(minimum * m_iDivisor, maximum * m_iDivisor);
    // Kept apart from the live range because adaptRadius changes that one and must scale from the
    // declared maximum again, not from its own last result.
    m_iDeclaredMinimum = this->minimum();
    m_iDeclaredMaximum = this->maximum();

    const int screen = screenClass();
    m_iTitleFontSize = 12 + 2 * screen;
    m_iUnitFontSize = 10 + 2 * screen;
    m_iLeftFontSize = 9 + 2 * screen;
    m_iRightFontSize = 9 + 2 * screen;

    // A literal step of 5 cannot be asked for: with a range of 0..10 it becomes 1. The step is
    // found in spin-box units and scaled afterwards, so 0..100 with a divisor of 100 moves by 500
    // control units.
    const int step = singleStep == 5 ? automaticSingleStep(minimum, maximum) : singleStep;
    setSingleStep(step * m_iDivisor);
    setPageStep(0);
    setRelativeDefaultValue(0.5f);
    m_uiQuantisation = std::max(1u, quantisation);

    // Basis of the field widths below: a / 6 is 8, 16 or 25, so a centred spin box is 48, 56 or 65
    // wide.
    const int a = screen == 2 ? 150 : (screen == 1 ? 100 : 50);

    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* upper = new QHBoxLayout();
    upper->setSpacing(0);
    upper->setContentsMargins(0, 0, 0, 0);
    auto* lower = new QHBoxLayout();
    lower->setSpacing(0);
    lower->setContentsMargins(0, 0, 0, 0);
    column->addLayout(upper);
    column->addLayout(lower);

    m_pLeftLabel = new QLabel(leftText, this);
    m_pLeftLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_pRightLabel = new QLabel(rightText, this);
    m_pRightLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    m_pTitleLabel = new QLabel(title, this);
    m_pUnitLabel = new QLabel(unit, this);

    m_pSpinBox = new GUI::CSpinBox(this);
    m_pSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pSpinBox->setRange(minimum, maximum);
    if (screen == 2)
        m_pSpinBox->setFixedHeight(26);

    upper->addWidget(m_pLeftLabel);
    if (centred) {
        m_pSpinBox->setFixedWidth(a / 6 + 40);
        auto* group = new QHBoxLayout();
        group->setSpacing(0);
        group->setContentsMargins(0, 0, 0, 0);
        // The spacers exist only in the centred layout; setSpinBoxVisible takes a null
        // m_pSpacerBefore as the sign of the other one.
        m_pSpacerBefore = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pSpacerAfter = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        group->addStretch(8);
        group->addWidget(m_pTitleLabel, 0, Qt::AlignVCenter);
        group->addItem(m_pSpacerBefore);
        group->addWidget(m_pSpinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
        group->addItem(m_pSpacerAfter);
        group->addWidget(m_pUnitLabel, 0, Qt::AlignVCenter);
        group->addStretch(8);
        upper->addLayout(group);
    } else {
        m_pSpinBox->setFixedWidth(ScaledSize(40, 1.5f));
        m_pTitleLabel->setMinimumWidth(a / 6 + 90);
        m_pTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pUnitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        upper->addWidget(m_pTitleLabel);
        upper->addSpacing(2);
        upper->addWidget(m_pSpinBox);
        upper->addSpacing(2);
        upper->addWidget(m_pUnitLabel);
    }
    upper->addWidget(m_pRightLabel);

    m_pSlider = new _QSlider(this);
    m_pSlider->setFixedHeight(14);
    // The slider runs in control units like the control itself, so values pass between them
    // unconverted.
    m_pSlider->setRange(this->minimum(), this->maximum());
    m_pSlider->setSingleStep(this->singleStep());
    m_pSlider->setPageStep(0);
    // Tracking makes valueChanged fire during a drag, so the spin box follows the handle even when
    // m_bUpdateWhileDragging is false and nothing is reported.
    m_pSlider->setTracking(true);
    setGrooveGradient(gradientStops);
    lower->addWidget(m_pSlider);

    // Spin box and handle start at the control's value; nothing is reported.
    setValueSilent(value());
    connect(m_pSpinBox, &QSpinBox::valueChanged, this, &HDRSlider::spinboxUpdated);

    if (!titleShown) {
        m_pTitleLabel->hide();
        setSpinBoxVisible(false);
    }

    // Slots run in the order they are connected: the spin box first shows the raw handle position,
    // then sliderUpdated may replace it with the quantised value.
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);
}

// Multiples count from zero, not from the minimum. With q = 10, 24 becomes 29 - 9 = 20, 25 becomes
// 30, -25 becomes -20 and -26 becomes -30. The result may lie outside the range; the clamping
// follows in setValueSilent, so a range end that is no multiple, such as 95, can still be reached.
int HDRSlider::quantised(int value) const
{
    if (m_uiQuantisation <= 1)
        return value;
    // Nearest multiple of q, halves rounded up; a floored remainder keeps the
    // rule the same below zero.
    const long long q = m_uiQuantisation;
    const long long shifted = static_cast<long long>(value) + q / 2;
    const long long remainder = ((shifted % q) + q) % q;
    return static_cast<int>(std::clamp<long long>(shifted - remainder, INT_MIN, INT_MAX));
}

// Half a divisor is added before the integer division: with a divisor of 100, 149 shows as 1 and
// 150 as 2.
int HDRSlider::toSpinUnits(int value) const { return (value + m_iDivisor / 2) / m_iDivisor; }

void HDRSlider::setValueSilent(int value)
{
    {
        const QSignalBlocker blocker(this);
        QAbstractSlider::setValue(quantised(value));
    }
    // Read back because the base class has clamped it; the children must get the clamped value.
    // The control keeps the full value even where the spin box shows it rounded.
    const int bounded = this->value();
    {
        const QSignalBlocker blocker(m_pSpinBox);
        m_pSpinBox->setValue(toSpinUnits(bounded));
    }
    // Unblocked, the slider's valueChanged would run sliderUpdated, which calls this method again
    // and reports a programmatic change as a user action.
    const QSignalBlocker blocker(m_pSlider);
    m_pSlider->setValue(bounded);
}

void HDRSlider::setDefaultValue(int value) { m_iDefault = std::clamp(value, minimum(), maximum()); }

void HDRSlider::setRelativeDefaultValue(float x)
{
    const double span = static_cast<double>(maximum()) - minimum();
    // Truncated, not rounded: 0.5 of a range 0..5 gives 2.
    setDefaultValue(minimum() + static_cast<int>(std::trunc(span * x)));
}

void HDRSlider::setRelativeDefaultValueRounded(float x)
{
    setDefaultValue(minimum() + Helper::Round(static_cast<float>(maximum() - minimum()) * x));
}

float HDRSlider::getRelativeDefaultValue() const
{
    if (maximum() <= minimum())
        return 0.0f;
    return static_cast<float>(m_iDefault - minimum()) / static_cast<float>(maximum() - minimum());
}

void HDRSlider::resetToDefault()
{
    setValueSilent(m_iDefault);
    m_iLastReported = kNotReported;
}

float HDRSlider::getRelativeValue() const
{
    if (maximum() == minimum())
        return 0.0f;
    return static_cast<float>((static_cast<double>(value()) - minimum()) /
                              (static_cast<double>(maximum()) - minimum()));
}

float HDRSlider::getRelativeValueClamped() const
{
    if (maximum() - minimum() <= 0)
        return 0.0f;
    return std::clamp(getRelativeValue(), 0.0f, 1.0f);
}

void HDRSlider::setRelativeValue(float x)
{
    const double fraction = std::clamp(static_cast<double>(x), 0.0, 1.0);
    // The extra unit makes up for the truncation, so a value survives getRelativeValue and back.
    // In 0..100, 29 is read as 0.29f, slightly under 0.29; times 100 it would be cut to 28, times
    // 101 it is 29.29 and stays 29. A fraction of 1 gives 101, which the base class clamps to 100.
    const double span = static_cast<double>(maximum()) - minimum() + std::max(1, m_iDivisor / 100);
    setValueSilent(minimum() + static_cast<int>(std::trunc(span * fraction)));
}

void HDRSlider::initRelativeValue(float x)
{
    setRelativeValue(x);
    // A user action that ends on this value then sends no valueUpdated, though controlFinished
    // still comes.
    m_iLastReported = value();
}

void HDRSlider::setRelativeValueRounded(float x)
{
    const int target = minimum() + Helper::Round(static_cast<float>(maximum() - minimum()) * x);
    setValueSilent(std::clamp(target, minimum(), maximum()));
}

void HDRSlider::setKeyInterval(double ms) { m_pSlider->m_dKeyInterval = ms; }

void HDRSlider::setEnabledSilent(bool enabled)
{
    {
        const QSignalBlocker blocker(this);
        QAbstractSlider::setEnabled(enabled);
    }
    // Must follow setEnabled, which sets or clears the WA_ForceDisabled attribute read there.
    updateEnabledLook();
}

void HDRSlider::updateEnabledLook()
{
    QString sheet = kNoArrowsStyleSheet;
    // Only a control disabled itself hides its number: one disabled with its
    // window (a video being prepared) shows it in the theme's disabled look,
    // and shows it again once the window is enabled.
    if (testAttribute(Qt::WA_ForceDisabled)) {
        // The number takes the field's own colour and so disappears.
        const QColor background = m_pSpinBox->palette().color(m_pSpinBox->backgroundRole());
        sheet += ' ';
        sheet += QString::asprintf("QSpinBox { color : rgba( %i, %i, %i, %i ); }", background.red(),
                                   background.green(), background.blue(), background.alpha());
    }
    // Setting a style sheet makes Qt style the widget anew, so an unchanged one is not set again.
    if (sheet != m_pSpinBox->styleSheet())
        m_pSpinBox->setStyleSheet(sheet);
}

void HDRSlider::setGrooveGradient(const QString& stops)
{
    // The stops are spliced into the gradient as style sheet text. An empty or one-character
    // string changes nothing, so it does not remove a gradient set earlier.
    if (stops.size() > 1)
        m_pSlider->setStyleSheet(
            "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, " + stops + "); }");
}

void HDRSlider::setSpinBoxVisible(bool visible)
{
    m_pSpinBox->setVisible(visible);
    m_pUnitLabel->setVisible(visible);
    if (m_pSpacerBefore) {
        const int width = visible ? 4 : 0;
        m_pSpacerBefore->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pSpacerAfter->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        // A spacer's changed size takes effect only once the layout is invalidated.
        layout()->invalidate();
    }
}

void HDRSlider::setTitle(const QString& title)
{
    m_strTitle = title;
    m_pTitleLabel->setText(title);
}

void HDRSlider::setFontSizes(int title, int unit, int left, int right)
{
    if (title > 0)
        m_iTitleFontSize = title;
    if (unit > 0)
        m_iUnitFontSize = unit;
    if (left > 0)
        m_iLeftFontSize = left;
    if (right > 0)
        m_iRightFontSize = right;
}

void HDRSlider::applyFontSizes()
{
    const std::pair<QLabel*, int> labels[] = {{m_pTitleLabel, m_iTitleFontSize},
                                              {m_pUnitLabel, m_iUnitFontSize},
                                              {m_pLeftLabel, m_iLeftFontSize},
                                              {m_pRightLabel, m_iRightFontSize}};
    for (const auto& [label, size] : labels) {
        if (size > 0)
            label->setStyleSheet(GUI::SliderCaptionStyleSheet(label->text(), size));
    }
    // The arrow-hiding sheet, and for a control disabled before its first
    // show the hidden number too.
    updateEnabledLook();
}

void HDRSlider::setValue(int value) { QAbstractSlider::setValue(value); }

void HDRSlider::setEnabled(bool enabled) { QAbstractSlider::setEnabled(enabled); }

void HDRSlider::updateSpinBoxValue(int value)
{
    // Without the blocker a drag would run spinboxUpdated, which rounds the value to whole
    // spin-box units and sends controlFinished while the handle is still held.
    const QSignalBlocker blocker(m_pSpinBox);
    m_pSpinBox->setValue(toSpinUnits(value));
}

// Runs on a changed slider value and on the release of the handle. In a drag without
// m_bUpdateWhileDragging nothing happens here until the release, so value() keeps the old value
// meanwhile. A key, wheel turn or groove click that changes the value is not "held" and reports
// and finishes at once.
void HDRSlider::sliderUpdated()
{
    const bool held = m_pSlider->isSliderDown();
    if (!held || m_bUpdateWhileDragging) {
        setValueSilent(m_pSlider->value());
        // Compared after quantising: with q = 10 and 20 reported, a tracked drag to 21 snaps back
        // to 20 and sends controlUpdated but no valueUpdated. A release on the value last reported
        // likewise sends just controlFinished.
        if (m_pSlider->value() != m_iLastReported) {
            m_iLastReported = m_pSlider->value();
            emit valueUpdated();
        }
    }
    if (!held)
        emit controlFinished();
    else if (m_bUpdateWhileDragging)
        emit controlUpdated();
}

void HDRSlider::spinboxUpdated(int spinValue)
{
    // The quantised value is written back to the spin box: with a divisor of 1 and q = 10, an
    // entry of 24 turns into 20.
    setValueSilent(spinValue * m_iDivisor);
    // Held through both signals, so a receiver that sets this control's value does not start
    // spinboxUpdated again.
    const QSignalBlocker blocker(m_pSpinBox);
    if (m_pSlider->value() != m_iLastReported) {
        m_iLastReported = m_pSlider->value();
        emit valueUpdated();
    }
    emit controlFinished();
}

void HDRSlider::sliderClicked()
{
    // The second quick press goes to the default without a signal. Clearing m_iLastReported makes
    // the following release report it through sliderUpdated, even if the default was the value
    // reported last.
    if (m_bDoubleClickDefault && GUI::ElapsedMs(m_dLastPressStamp) <= kDoublePressMs) {
        setValueSilent(m_iDefault);
        m_iLastReported = kNotReported;
    }
    m_dLastPressStamp = GUI::TimeStamp();
}

void HDRSlider::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QAbstractSlider::wheelEvent(event);
    else
        event->ignore();
}

void HDRSlider::adaptRadius()
{
    // Twice the declared maximum times the multiplier, rounded: a declared 100 gives 100 at a
    // multiplier of 0.5 and 200 at 1.
    const int wanted =
        static_cast<int>(MP_UI_GetUnitKernelMultiplier() * static_cast<float>(m_iDeclaredMaximum) * 2.0f + 0.5f);
    const int oldMaximum = maximum();
    // This runs on each paint of a radius control, so the usual case of an unchanged range has to
    // end here.
    if (wanted == oldMaximum)
        return;
    const QSignalBlocker blockControl(this);
    const QSignalBlocker blockSlider(m_pSlider);
    const QSignalBlocker blockSpinBox(m_pSpinBox);
    // The relative value and the default are taken before the range changes, since both are read
    // against the old one.
    const float relative = getRelativeValue();
    const int oldDefault = m_iDefault;
    QAbstractSlider::setRange(m_iDeclaredMinimum, wanted);
    if (oldMaximum > 0) {
        const float scale = static_cast<float>(wanted) / static_cast<float>(oldMaximum);
        // The distance from the minimum is scaled: with a minimum of 10 and a maximum going from
        // 100 to 200, a default of 55 becomes 45 * 2 + 10 = 100. It is set after the new range
        // because setDefaultValue clamps to the current one.
        setDefaultValue(static_cast<int>(static_cast<float>(oldDefault - m_iDeclaredMinimum) * scale +
                                         static_cast<float>(m_iDeclaredMinimum) + 0.5f));
    }
    m_pSlider->setRange(m_iDeclaredMinimum, wanted);
    m_pSpinBox->setRange(toSpinUnits(m_iDeclaredMinimum), toSpinUnits(wanted));
    // Comes last because it writes to both children, whose old ranges would cut the value: 75 of
    // 0..100 becomes 150 of 0..200.
    setRelativeValue(relative);
}

void HDRSlider::paintEvent(QPaintEvent* event)
{
    // The range follows a changed multiplier at the next repaint, not at once; until then the
    // value and range read are the old ones.
    if (m_bIsRadius)
        adaptRadius();
    QAbstractSlider::paintEvent(event);
}

void HDRSlider::showEvent(QShowEvent* event)
{
    // Waiting for the first show lets an owner call setFontSizes after construction; once the flag
    // is set, stored sizes no longer reach the labels.
    if (!m_bFontsApplied) {
        applyFontSizes();
        m_bFontsApplied = true;
    }
    QAbstractSlider::showEvent(event);
}
