/*
 * The box's own state and m_bLastValue, the state last reported, are compared on both ways in: a
 * toggle ends in Toggled, a call in SetChecked. SigValueChanged goes out only when the two differ.
 */
#include "gui/widgets/check_box.h"

namespace GUI {

CCheckBox::CCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    setChecked(false);
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
    UpdateStyleSheet();
}

void CCheckBox::SetChecked(bool bChecked, bool bSilent)
{
    // Blocked signals keep Toggled from running, so the comparison is repeated below. They are
    // unblocked before SigValueChanged, which would otherwise be lost too.
    blockSignals(true);
    setChecked(bChecked);
    blockSignals(false);
    if (isChecked() != m_bLastValue) {
        // A silent change is recorded as well: after a silent false to true, a click back to false
        // is still reported.
        m_bLastValue = isChecked();
        if (!bSilent)
            emit SigValueChanged();
    }
    UpdateStyleSheet();
}

void CCheckBox::Toggled(bool)
{
    UpdateStyleSheet();
    if (isChecked() != m_bLastValue) {
        m_bLastValue = isChecked();
        emit SigValueChanged();
    }
}

bool CCheckBox::IsUnchanged() const { return m_bMarkChanged && isChecked() == m_bReferenceValue; }

QString CCheckBox::IndicatorMarkStyleSheet() const
{
    return QString("QCheckBox::indicator:checked { background: COLOR_TAG; }"
                   "QCheckBox::indicator:unchecked { background: COLOR_TAG; }")
        .replace("COLOR_TAG", m_colMark.name());
}

void CCheckBox::UpdateStyleSheet()
{
    QString wanted = m_strBaseStyleSheet;
    if (m_bMarkChanged && isChecked() != m_bReferenceValue)
        wanted += IndicatorMarkStyleSheet();
    if (styleSheet() != wanted)
        setStyleSheet(wanted);
}

}  // namespace GUI
