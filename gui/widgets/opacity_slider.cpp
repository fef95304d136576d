/*
 * Value changes take two routes: arrow keys, a groove click and outside callers use SetValue,
 * while dragging, the wheel, Home/End and the double click on the handle change the Qt value and
 * arrive through the valueChanged connection. Both routes share m_iLastReported, which keeps one
 * change from being announced twice. The mouse handlers coordinate through m_bJumped and
 * m_bDoubleClickReset, because a double click reaches the widget as press, release, double click,
 * release. The style sheet is rebuilt from its parts when the value changes and before the slider
 * is shown.
 */
#include "gui/widgets/opacity_slider.h"
#include "gui/widgets/reported_value.h"

#include "engine/helper/helper_numbers.h"

#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>

namespace GUI {

namespace {

void opacityLog(const char* text)
{
    // Flushing after each line makes the text appear at once even when stdout is a pipe or file
    // and therefore fully buffered.
    std::printf("%s\n", text);
    std::fflush(stdout);
}

}  // namespace

COpacitySlider::COpacitySlider(int minimum, int maximum, QWidget* parent)
    : COpacityBase<QSlider>(Qt::Horizontal, parent),
      m_iDefaultValue((minimum + maximum) / 2),
      m_iReferenceValue((minimum + maximum) / 2),
      m_iLastReported((minimum + maximum) / 2),
      m_keyTimer(this)
{
    // The range has to come first: setValue clamps to the current range, which Qt starts at 0..99,
    // so for 0..255 the midpoint 127 would otherwise be cut to 99.
    setRange(minimum, maximum);
    setValue((minimum + maximum) / 2);
    setSingleStep(1);
    // Qt answers a press on the groove with a page step; a step of 0 leaves the value alone, so
    // the jump can wait for the release.
    setPageStep(0);
    // Hover events keep the handle's hover look, which the paint draws itself.
    setAttribute(Qt::WA_Hover);
    m_keyTimer.setSingleShot(true);
    m_keyTimer.setInterval(100);
    // Connecting after the initial setValue means that setting the midpoint emits no
    // SigValueChanged.
    connect(this, &QSlider::valueChanged, this, &COpacitySlider::ValueChanged);
    connect(this, &QSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

bool COpacitySlider::SetValue(int value, bool silent)
{
    if (!SetValueReported(*this, value, silent, m_iLastReported))
        return false;
    // A hidden slider can skip this, since showEvent rebuilds the sheet anyway.
    if (isVisible())
        UpdateStyleSheet();
    return true;
}

// Clamped to the range in force at the call; a later setRange does not clamp the stored value
// again.
void COpacitySlider::SetDefaultValue(int value) { m_iDefaultValue = std::clamp(value, minimum(), maximum()); }

void COpacitySlider::SetReferenceValue(int value) { m_iReferenceValue = std::clamp(value, minimum(), maximum()); }

// The stops are pasted behind the gradient's coordinates, for example "stop:0 black, stop:1
// white". The rule is kept apart from the applied sheet so that UpdateStyleSheet can add or drop
// the handle colour without losing it.
void COpacitySlider::SetGrooveGradient(const QString& stops)
{
    if (stops.isEmpty())
        m_strBaseStyleSheet.clear();
    else
        m_strBaseStyleSheet =
            "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, " + stops + "); }";
    if (isVisible())
        UpdateStyleSheet();
}

void COpacitySlider::SingleStepMinus()
{
    if (isEnabled())
        SetValue(value() - singleStep(), false);
}

// False means that nothing moved: the slider is disabled or already at its maximum.
bool COpacitySlider::SingleStepPlus()
{
    if (!isEnabled())
        return false;
    return SetValue(value() + singleStep(), false);
}

void COpacitySlider::ValueChanged()
{
    UpdateStyleSheet();
    if (value() != m_iLastReported) {
        // Stored before the signal goes out, so a listener that changes the value again is
        // compared against the new state.
        m_iLastReported = value();
        emit SigValueChanged();
    }
}

void COpacitySlider::SliderReleased()
{
    UpdateStyleSheet();
    emit SigSliderReleased();
}

// Starts from the stored groove rule each time, so handle rules never pile up and disappear once
// the value is back at the reference. A sheet set on the slider from elsewhere is replaced here.
void COpacitySlider::UpdateStyleSheet()
{
    QString sheet = m_strBaseStyleSheet;
    if (m_bMarkChanged && value() != m_iReferenceValue) {
        QString mark = "QSlider::handle:horizontal { background: COLOR_TAG0; } "
                       "QSlider::handle:horizontal:hover { background: COLOR_TAG1; }";
        // name() yields #rrggbb, so an alpha in the mark colour is dropped.
        mark.replace("COLOR_TAG0", m_markColor.name());
        mark.replace("COLOR_TAG1", m_markColor.lighter(130).name());
        if (!sheet.isEmpty())
            sheet += ' ';
        sheet += mark;
    }
    // Setting a style sheet makes Qt restyle the widget, which is too costly to repeat for every
    // value step when the text is the same.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

QRect COpacitySlider::HandleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void COpacitySlider::UpdateHoverState(const QPoint& position)
{
    const QStyle::SubControl control = HandleRect().contains(position) ? QStyle::SC_SliderHandle : QStyle::SC_None;
    // Hover moves arrive in quick succession; only a change of the part under the cursor needs a
    // repaint.
    if (control != m_hoverControl) {
        m_hoverControl = control;
        update();
    }
}

// Maps the release so that the handle's centre lands under the cursor. With a handle 10 wide,
// groove.left() 0, groove.right() 110 and a range of 0..200, start is 0 and end is 100; a release
// at 54 gives x = 54 - 4 = 50 and the value 200 * 50 / 100 = 100. True means the position could be
// mapped, even if the value stays the same.
bool COpacitySlider::JumpTo(int releaseX)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const int start = groove.left();
    const int end = std::max(start, groove.right() - handle.width());
    // A groove no longer than the handle leaves no usable length to map.
    if (end <= start)
        return false;
    const int x = std::clamp(releaseX - ((handle.left() + handle.right()) / 2 - handle.left()), start, end);
    const float span = static_cast<float>(maximum() - minimum());
    SetValue(minimum() + Helper::Round(span * static_cast<float>(x - start) / static_cast<float>(end - start)), false);
    return true;
}

bool COpacitySlider::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        UpdateHoverState(static_cast<QHoverEvent*>(event)->position().toPoint());
        break;
    // Arrow keys are finished here and never reach keyPressEvent, so its timer does not slow a
    // held arrow key.
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Down) {
            opacityLog("GUI::COpacitySlider::event() -> Key: Qt::Key_Left / Qt::Key_Down");
            if (isEnabled())
                SetValue(value() - singleStep(), false);
            event->accept();
            return true;
        }
        if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Up) {
            opacityLog("GUI::COpacitySlider::event() -> Key: Qt::Key_Right / Qt::Key_Up");
            SingleStepPlus();
            event->accept();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QSlider::event(event);
}

void COpacitySlider::mousePressEvent(QMouseEvent* event)
{
    // Limits the flag to the click that begins now.
    m_bJumped = false;
    QSlider::mousePressEvent(event);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // After a double click has reset the value, the handle may no longer be under the cursor;
    // without the flag this release would jump straight back to the clicked place.
    if (!HandleRect().contains(position) && !m_bDoubleClickReset && JumpTo(position.x())) {
        UpdateHoverState(position);
        m_bJumped = true;
    }
    m_bDoubleClickReset = false;
    QSlider::mouseReleaseEvent(event);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // When the first click of a double click jumped, it brought the handle under the cursor.
    // m_bJumped keeps the second click from taking that for a double click on the handle.
    if (HandleRect().contains(position) && !m_bJumped) {
        setValue(m_iDefaultValue);
        UpdateHoverState(position);
        m_bDoubleClickReset = true;
    }
    // QWidget's handler calls mousePressEvent, which clears m_bJumped, so it has to run after the
    // test above.
    QWidget::mouseDoubleClickEvent(event);
}

void COpacitySlider::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        // An ignored wheel event goes on to the parent, so a surrounding scroll area can still
        // scroll.
        event->ignore();
        return;
    }
    // Qt never moves a slider further than its page step on a wheel turn,
    // and the page step here is 0: lift the cap for the turn.
    const int pageStep = this->pageStep();
    setPageStep(maximum() - minimum());
    QAbstractSlider::wheelEvent(event);
    setPageStep(pageStep);
}

void COpacitySlider::keyPressEvent(QKeyEvent* event)
{
    // Home, End and the page keys act at most once per timer interval.
    if (m_keyTimer.isActive())
        return;
    QAbstractSlider::keyPressEvent(event);
    // Started by whichever key gets here. Keys dropped during the interval stay accepted and do
    // not travel on to the parent.
    m_keyTimer.start();
}

void COpacitySlider::focusInEvent(QFocusEvent* event)
{
    // While focused the policy includes the wheel; focusOutEvent takes it away again, so turning
    // the wheel over an unfocused slider does not give it the focus that wheelEvent asks for.
    setFocusPolicy(Qt::WheelFocus);
    QWidget::focusInEvent(event);
}

void COpacitySlider::focusOutEvent(QFocusEvent* event)
{
    setFocusPolicy(Qt::StrongFocus);
    QWidget::focusOutEvent(event);
}

void COpacitySlider::paintEvent(QPaintEvent*)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Just these two parts are drawn, so tick marks would not appear even if they were switched
    // on.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.activeSubControls = m_hoverControl;
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void COpacitySlider::showEvent(QShowEvent* event)
{
    UpdateStyleSheet();
    QSlider::showEvent(event);
}

}  // namespace GUI
