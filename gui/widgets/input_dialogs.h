#pragma once

// The two input boxes: a free text, and a time code hh:mm:ss.zzz for which the
// user types only digits while the box inserts the separators. Both are fixed
// in size by their layout and size their buttons by the screen class.

#include <QInputDialog>

class HDRInputDialog : public QInputDialog
{
public:
    // The label is followed by 50 spaces, which widens the box.
    HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                   const QString& okText, const QString& cancelText);
};

namespace GUI {

// While shown it filters every event of the application: mouse buttons reach
// push buttons only (the cursor cannot be placed by mouse), and of the keys
// only digits (up to 12 characters), Backspace, Return, Enter, Left and Right
// pass.
class CInputDialog : public QInputDialog
{
    Q_OBJECT

public:
    CInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                 const QString& okText, const QString& cancelText);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The text as it was at the last key press.
    QString m_strLastText;
};

// The entered text, or "" when cancelled.
QString TextInput(QWidget* parent, const QString& title, const QString& label, const QString& text,
                  const QString& okText, const QString& cancelText);
// The entered time code, or the preset text unchanged when cancelled.
QString TimeCodeInput(QWidget* parent, const QString& title, const QString& label, const QString& text,
                      const QString& okText, const QString& cancelText);

}  // namespace GUI
