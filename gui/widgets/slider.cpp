/*
 * Combines a child slider, labels and an optional spin box into one integer control whose value is
 * held in m_iValue. A change made in a child arrives in SliderUpdated or SpinBoxUpdated, goes
 * through ApplyValue, which brings the other child into step silently, and is then compared with
 * m_iLastReported to decide what to emit. SetValue takes the same path for values set by the
 * program. Default, reference, mark and groove settings are passed straight on to the child
 * slider.
 */
#include "gui/widgets/slider.h"

#include "engine/helper/helper_numbers.h"
#include "engine/settings.h"
#include "gui/widgets/opacity_slider.h"
#include "gui/widgets/opacity_widgets.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/spin_boxes.h"
#include "gui/widgets/text_helpers.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>

namespace GUI {

namespace {

// Single step by the span of the range: coarse steps for wide ranges.
int SingleStepForSpan(int span)
{
    struct Row {
        int span;
        int step;
    };
    // Rows must stay sorted from the widest span down, because the first match wins: a span of 100
    // falls through to the row for 60 and steps by 5. Spans below 30 step by 1.
    static const Row kRows[] = {{15000, 1000}, {7500, 500}, {3000, 250}, {1500, 100}, {750, 50},
                                {300, 25},     {150, 10},   {60, 5},     {30, 2}};
    for (const Row& row : kRows) {
        if (span >= row.span)
            return row.step;
    }
    return 1;
}

COpacityLabel* makeLabel(const QString& text, int fontPx, QWidget* parent)
{
    auto* label = new COpacityLabel(text, parent);
    label->SetStyleSheetOnShow(SliderCaptionStyleSheet(text, fontPx));
    return label;
}

}  // namespace

// The value and the last report both start at the middle that Build gives the children, so no
// report is owed after construction.
CSlider::CSlider(QWidget* parent, const QString& title, const QString& minText, const QString& maxText)
    : QWidget(parent), m_iMinimum(0), m_iMaximum(100), m_iValue(50), m_iLastReported(50), m_bHasSpinBox(false)
{
    Build(title, minText, maxText, QString(), 0);
}

CSlider::CSlider(QWidget* parent, const QString& title, const QString& minText, const QString& maxText,
                 const QString& unitText, int minimum, int maximum, int spinBoxWidth)
    : QWidget(parent),
      m_iMinimum(minimum),
      m_iMaximum(maximum),
      m_iValue((minimum + maximum) / 2),
      m_iLastReported((minimum + maximum) / 2),
      m_bHasSpinBox(true)
{
    Build(title, minText, maxText, unitText, spinBoxWidth);
}

CSlider::~CSlider() = default;

void CSlider::Build(const QString& title, QString minText, QString maxText, const QString& unitText,
                    int spinBoxWidth)
{
    // An empty end text shows the range limit itself, such as "0" and "100" for the constructor
    // without a spin box.
    if (minText.isEmpty())
        minText = QString::number(m_iMinimum);
    if (maxText.isEmpty())
        maxText = QString::number(m_iMaximum);
    const int width = MP_UI_GetScreenWidth();
    // k is 0, 1 or 2 by screen class, so the title is drawn at 12, 14 or 16 px.
    const int k = (width >= 2560 ? 1 : 0) + (width >= 3840 ? 1 : 0);
    const int middle = (m_iMinimum + m_iMaximum) / 2;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addSpacing(4);
    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    outer->addLayout(grid);
    QHBoxLayout* boxes[3];
    for (int column = 0; column < 3; ++column) {
        boxes[column] = new QHBoxLayout();
        boxes[column]->setContentsMargins(0, 0, 0, 0);
        boxes[column]->setSpacing(0);
        grid->addLayout(boxes[column], 0, column);
    }
    QHBoxLayout* left = boxes[0];
    QHBoxLayout* centre = boxes[1];
    QHBoxLayout* right = boxes[2];
    auto* sliderBox = new QHBoxLayout();
    outer->addLayout(sliderBox);

    m_pMinLabel = makeLabel(minText, 9 + 2 * k, this);
    m_pTitleLabel = makeLabel(title, 12 + 2 * k, this);
    m_pMaxLabel = makeLabel(maxText, 9 + 2 * k, this);

    left->addWidget(m_pMinLabel, 0, Qt::AlignLeft | Qt::AlignTop);
    left->addStretch();
    if (m_bHasSpinBox) {
        m_pUnitLabel = makeLabel(unitText, 10 + 2 * k, this);
        centre->addSpacing(2);
        left->addWidget(m_pTitleLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_pSpinBox = new CSpinBoxExt(this, m_iMinimum, m_iMaximum);
        if (spinBoxWidth > 0)
            m_pSpinBox->setFixedWidth(ScaledSize(spinBoxWidth, 1.5f));
        // Set silently and before the connect below: m_pSlider is still null here, and
        // SpinBoxUpdated would dereference it through ApplyValue.
        m_pSpinBox->SetValue(middle, true);
        right->addWidget(m_pSpinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
        right->addSpacing(2);
        right->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        connect(m_pSpinBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
    } else {
        centre->addWidget(m_pTitleLabel, 0, Qt::AlignCenter);
    }
    right->addStretch();
    right->addWidget(m_pMaxLabel, 0, Qt::AlignRight | Qt::AlignTop);

    m_pSlider = new COpacitySlider(m_iMinimum, m_iMaximum, this);
    m_pSlider->SetValue(middle, true);
    sliderBox->addWidget(m_pSlider);
    connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
    // The release shares the slot of the value change, because SliderUpdated holds back
    // SigControlFinished while the handle is down and needs this further call to send it.
    connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);
    m_pSlider->setSingleStep(std::clamp(SingleStepForSpan(m_iMaximum - m_iMinimum), 1, 1000));

    // The unit label stays null without a spin box, hence the check in the loop.
    for (COpacityLabel* label : {m_pMinLabel, m_pTitleLabel, m_pMaxLabel, m_pUnitLabel}) {
        if (label)
            label->SetOpacity(1.0f);
    }
    m_pSlider->SetOpacity(1.0f);
}

// Brings both children and m_iValue to the bounded value and tells whether one of them moved. The
// child that started the change already holds the value, so the comparison with m_iValue is what
// detects it. The silent sets keep the children from calling back into the slots.
bool CSlider::ApplyValue(int value)
{
    const int bounded = std::clamp(value, m_iMinimum, m_iMaximum);
    bool changed = m_pSlider->SetValue(bounded, true);
    if (m_pSpinBox && m_pSpinBox->SetValue(bounded, true))
        changed = true;
    if (bounded != m_iValue) {
        m_iValue = bounded;
        changed = true;
    }
    return changed;
}

// After a tracked drag the value already equals the last report, so only the pending
// SigControlFinished goes out. A silent call sends nothing, yet still advances m_iLastReported and
// clears the pending flag, so a value set silently is not announced by a later call.
void CSlider::ReportAndFinish(bool silent)
{
    if (m_iValue != m_iLastReported) {
        if (!silent)
            emit SigValueChanged();
        m_bControlFinishedPending = true;
        m_iLastReported = m_iValue;
    }
    if (m_bControlFinishedPending) {
        if (!silent)
            emit SigControlFinished();
        m_bControlFinishedPending = false;
    }
}

void CSlider::SetValue(int value, bool silent)
{
    // When nothing moved, a finish still owed from a drag stays owed.
    if (ApplyValue(value))
        ReportAndFinish(silent);
}

void CSlider::SetValueRel(float fraction, bool silent) { SetValue(Helper::LerpInt(m_iMinimum, m_iMaximum, fraction), silent); }

float CSlider::GetValueRel() const
{
    // An empty or reversed range would otherwise divide by zero or turn the fraction round. In a
    // range of 20 to 120, the value 45 gives 25 / 100 = 0.25.
    if (m_iMaximum - m_iMinimum <= 0)
        return 0.0f;
    const float fraction =
        static_cast<float>(m_iValue - m_iMinimum) / static_cast<float>(m_iMaximum - m_iMinimum);
    return std::clamp(fraction, 0.0f, 1.0f);
}

void CSlider::SetDefaultValue(int value) { m_pSlider->SetDefaultValue(value); }

void CSlider::SetDefaultValueRel(float fraction)
{
    m_pSlider->SetDefaultValue(Helper::LerpInt(m_iMinimum, m_iMaximum, fraction));
}

void CSlider::SetReferenceValueRel(float fraction)
{
    m_pSlider->SetReferenceValue(Helper::LerpInt(m_iMinimum, m_iMaximum, fraction));
}

void CSlider::SetMarkChanged(bool mark) { m_pSlider->SetMarkChanged(mark); }

void CSlider::SetMarkColor(const QColor& color) { m_pSlider->SetMarkColor(color); }

bool CSlider::IsUnchanged() const
{
    // Marking off means "not judged", never "unchanged".
    return m_pSlider->IsMarkChanged() && m_pSlider->value() == m_pSlider->GetReferenceValue();
}

void CSlider::SetGrooveGradient(const QString& stops) { m_pSlider->SetGrooveGradient(stops); }

void CSlider::TriggerAction(QAbstractSlider::SliderAction action) { m_pSlider->triggerAction(action); }

void CSlider::SetEnabled(bool enabled)
{
    m_pSlider->setEnabled(enabled);
    if (m_pSpinBox)
        m_pSpinBox->setEnabled(enabled);
}

void CSlider::SetOpacity(float opacity)
{
    const float applied = m_bHasSpinBox ? 1.0f : opacity;
    for (COpacityLabel* label : {m_pMinLabel, m_pMaxLabel, m_pTitleLabel, m_pUnitLabel}) {
        if (label)
            label->SetOpacity(applied);
    }
    m_pSlider->SetOpacity(applied);
}

void CSlider::SingleStepMinus() { m_pSlider->SingleStepMinus(); }

void CSlider::SingleStepPlus() { m_pSlider->SingleStepPlus(); }

void CSlider::SliderUpdated()
{
    ApplyValue(m_pSlider->value());
    // With the handle up, the change is complete and is reported and finished at once. During a
    // drag without tracking, m_iValue follows the handle but nothing is emitted: dragging from 50
    // to 70 leaves m_iLastReported at 50, so the release sends both signals once, for 70. With
    // tracking, each new value is reported here and the finish is left pending for the release.
    if (!m_pSlider->isSliderDown()) {
        ReportAndFinish(false);
    } else if (m_bTracking && m_iValue != m_iLastReported) {
        emit SigValueChanged();
        m_bControlFinishedPending = true;
        m_iLastReported = m_iValue;
    }
}

void CSlider::SpinBoxUpdated()
{
    ApplyValue(m_pSpinBox->value());
    // A spin box has no drag phase, so its change is reported and finished in one go.
    ReportAndFinish(false);
}

bool CSlider::event(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::event(event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning false without calling QWidget::event lets Qt offer other keys to the parent
    // widget.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (m_pSpinBox && m_pSpinBox->hasFocus()) {
        // Losing the focus runs the spin box's focus-out handling, after which it ignores the
        // wheel until it is focused again.
        m_pSlider->setFocus(Qt::OtherFocusReason);
        std::printf("GUI::CSlider::event() -> Focus of spinbox removed.\n");
        std::fflush(stdout);
    }
    // Accepting ends the key's way up the parents, so Return does not also press the default
    // button of a surrounding dialog.
    event->accept();
    return true;
}

}  // namespace GUI
