#pragma once

// A check box that reports a real change of its state once (SigValueChanged)
// and can colour its indicator while the state differs from a reference state.

#include <QCheckBox>
#include <QColor>

namespace GUI {

class CCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CCheckBox(QWidget* parent);

    bool GetValue() const { return isChecked(); }
    // Sets the state without the box's own signals; reports a change against
    // the last reported state unless silent.
    void SetChecked(bool bChecked, bool bSilent);

    // The mark settings take effect at the next state change or SetChecked.
    void SetMarkChanged(bool mark) { m_bMarkChanged = mark; }
    void SetReferenceValue(bool reference) { m_bReferenceValue = reference; }
    void SetMarkColor(const QColor& colour) { m_colMark = colour; }
    // True only while the mark is on and the state equals the reference.
    bool IsUnchanged() const;

    QString IndicatorMarkStyleSheet() const;
    void UpdateStyleSheet();

signals:
    void SigValueChanged();

private slots:
    void Toggled(bool bState);

private:
    bool m_bMarkChanged = false;
    bool m_bReferenceValue = false;
    bool m_bLastValue = false;
    QColor m_colMark = Qt::red;
    QString m_strBaseStyleSheet;
};

}  // namespace GUI
