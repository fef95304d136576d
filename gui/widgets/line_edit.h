#pragma once

// A line edit with an optional theme icon at its left and an optional clear
// button at its right. It reports finished editing (SigEditingFinished) only
// for Return, Enter and Tab, never when the focus simply moves elsewhere, and
// keeps Return and Enter from reaching a dialog's default button.

#include <QLineEdit>

class QLabel;
class QToolButton;

namespace GUI {

class CLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    CLineEdit(bool bClearButton, const QString& strIconName, QWidget* parent);

    QToolButton* ClearButton() const { return m_pClearButton; }

signals:
    void SigEditingFinished();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnEditingFinished();
    void OnClearBtn();
    void OnUpdateClearBtn(const QString& rStr);

private:
    // Room for the icon and the clear button inside the edit field.
    void UpdateLayout();

    bool m_bFocusLost = false;
    bool m_bClearButton;
    QString m_strIconName;
    QToolButton* m_pClearButton = nullptr;
    QLabel* m_pIconLabel = nullptr;
};

}  // namespace GUI
