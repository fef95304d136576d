/*
 * Implements an integer spin box that tells its owner about new values and colours its text while
 * it differs from a reference. User input arrives in ValueChanged through Qt's own signal;
 * SetValue blocks that signal and goes through SetValueReported. Both paths share m_iLastReported,
 * which decides whether SigValueChanged is due, and both refresh the style sheet only while the
 * box is visible.
 */
#include "gui/widgets/spin_boxes.h"
#include "gui/widgets/reported_value.h"

#include <algorithm>

namespace GUI {

namespace {
const char* const kSpinNoArrowsStyleSheet =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
}

bool SetDoubleSpinBoxValue(QDoubleSpinBox* spinBox, double value, bool silent)
{
    if (!spinBox)
        return false;
    if (silent)
        spinBox->blockSignals(true);
    spinBox->setValue(value);
    if (spinBox->signalsBlocked())
        spinBox->blockSignals(false);
    return true;
}

CSpinBoxExt::CSpinBoxExt(QWidget* parent, int minimum, int maximum)
    : CSpinBox(parent),
      m_iDefaultValue((minimum + maximum) / 2),
      m_iReferenceValue((minimum + maximum) / 2),
      m_iLastReported((minimum + maximum) / 2),
      m_strBaseStyleSheet(kSpinNoArrowsStyleSheet)
{
    setRange(minimum, maximum);
    // Precedes the connect, so the starting value does not reach ValueChanged.
    setValue((minimum + maximum) / 2);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

CSpinBoxExt::~CSpinBoxExt() = default;

bool CSpinBoxExt::SetValue(int value, bool silent)
{
    if (!SetValueReported(*this, value, silent, m_iLastReported))
        return false;
    // Needed here because the blocked signal keeps ValueChanged from refreshing the mark.
    if (isVisible())
        UpdateStyleSheet();
    return true;
}

// Bounding keeps the default reachable: in a range of 0 to 100, a default of 130 becomes 100,
// which IsDefault can match.
void CSpinBoxExt::SetDefaultValue(int value) { m_iDefaultValue = std::clamp(value, minimum(), maximum()); }

void CSpinBoxExt::SetReferenceValue(int value) { m_iReferenceValue = std::clamp(value, minimum(), maximum()); }

void CSpinBoxExt::ResetToDefault(bool silent)
{
    if (value() != m_iDefaultValue)
        SetValue(m_iDefaultValue, silent);
}

bool CSpinBoxExt::IsDefault() const { return value() == m_iDefaultValue; }

bool CSpinBoxExt::IsUnchanged() const { return m_bMarkChanged && value() == m_iReferenceValue; }

void CSpinBoxExt::wheelEvent(QWheelEvent* event) { CSpinBox::wheelEvent(event); }

void CSpinBoxExt::showEvent(QShowEvent* event)
{
    // Catches up on value, mark and base sheet changes made while the box was hidden.
    UpdateStyleSheet();
    CSpinBox::showEvent(event);
}

void CSpinBoxExt::ValueChanged()
{
    if (isVisible())
        UpdateStyleSheet();
    if (value() != m_iLastReported) {
        m_iLastReported = value();
        emit SigValueChanged();
    }
}

void CSpinBoxExt::UpdateStyleSheet()
{
    QString sheet = m_strBaseStyleSheet;
    if (m_bMarkChanged && value() != m_iReferenceValue) {
        QString mark = "QSpinBox { color: COLOR_TAG; }";
        mark.replace("COLOR_TAG", m_markColor.name());
        if (!sheet.isEmpty())
            sheet += ' ';
        sheet += mark;
    }
    // Setting a style sheet makes Qt restyle the widget, so an unchanged one is skipped.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

}  // namespace GUI
