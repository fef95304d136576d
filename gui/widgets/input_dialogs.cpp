/*
 * Runs two modal text prompts that share one setup function. The time code prompt works through an
 * event filter on the application, installed while the box is visible. A key press first stores
 * the text as it stands before the edit; the matching key release compares the lengths before and
 * after and then adds or removes a separator. Press and release therefore belong together, and
 * m_strLastText is the state that links them.
 */
#include "gui/widgets/input_dialogs.h"

#include "gui/widgets/message_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>

#include <iostream>

namespace {

// Longest time code: "hh:mm:ss.zzz".
constexpr int kTimeCodeLength = 12;

void inputDialogLog(const char* line) { std::cout << line << std::endl; }

// Window flags, title, texts and preset of both input boxes. The fixed-size
// hint means nothing to X11 window managers, so the layout fixes the size.
void setUpInputBox(QInputDialog* box, const QString& title, const QString& label, const QString& text,
                   const QString& okText, const QString& cancelText)
{
    box->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box->setInputMode(QInputDialog::TextInput);
    box->setWindowTitle(title);
    box->setLabelText(label);
    box->setTextValue(text);
    box->setOkButtonText(okText);
    box->setCancelButtonText(cancelText);
    // QInputDialog creates its layout only when it is needed, so it is fetched after the texts are
    // set.
    if (QLayout* layout = box->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The length is the one before the key acts: at 11 characters a digit still passes and makes 12,
// at 12 it is refused. The editing keys pass at any length, so a full field can still be corrected
// and confirmed. Keys outside the list, Escape and Tab among them, are refused.
bool isTimeCodeKey(int key, qsizetype length)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return length < kTimeCodeLength;
    return key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Left
        || key == Qt::Key_Right;
}

}  // namespace

HDRInputDialog::HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                               const QString& okText, const QString& cancelText)
    : QInputDialog(parent)
{
    setUpInputBox(this, title, label + QString(50, QLatin1Char(' ')), text, okText, cancelText);
}

namespace GUI {

CInputDialog::CInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                           const QString& okText, const QString& cancelText)
    : QInputDialog(parent)
{
    setUpInputBox(this, title, label, text, okText, cancelText);
}

// Returning true swallows the event before its receiver sees it; events that break out of the
// switch go on.
bool CInputDialog::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const bool passed = watched->inherits("QPushButton");
        std::cout << "CInputDialog::eventFilter() -> MouseButton -> Passed: " << passed << std::endl;
        if (!passed)
            return true;
        break;
    }
    case QEvent::KeyPress: {
        // The filter runs before the edit field handles the key, so this is the text without the
        // new change.
        m_strLastText = textValue();
        const bool passed = isTimeCodeKey(static_cast<QKeyEvent*>(event)->key(), m_strLastText.size());
        std::cout << "CInputDialog::eventFilter() -> KeyPress -> Passed: " << passed << std::endl;
        if (!passed)
            return true;
        break;
    }
    case QEvent::KeyRelease:
        // The edit field accepts its key releases, so they never reach the
        // dialog's own handler; the filter hands them over.
        if (watched->parent() && watched->parent() == this && watched->inherits("QLineEdit"))
            keyReleaseEvent(static_cast<QKeyEvent*>(event));
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Decides by length alone, without looking at which key was released.
void CInputDialog::keyReleaseEvent(QKeyEvent*)
{
    inputDialogLog("CInputDialog::keyReleaseEvent()");
    QString text = textValue();
    const qsizetype now = text.size();
    const qsizetype before = m_strLastText.size();
    // With the cursor at the end, Backspace on "12:" leaves "12" (before 3, now 2); removing
    // position 1 as well leaves "1".
    if (now < before && (now == 2 || now == 5 || now == 8)) {
        // Deleting a separator takes the digit before it along, so the text
        // never ends in a separator after a deletion.
        text.remove(now - 1, 1);
    } else if (now > before && (now == 2 || now == 5)) {
        // Typing 2 after "1" gives the lengths 1 and 2, so "12" becomes "12:"; likewise "12:34"
        // becomes "12:34:".
        text += QLatin1Char(':');
    } else if (now > before && now == 8) {
        // "12:34:56" becomes "12:34:56.", which leaves room for three more digits up to the limit
        // of 12.
        text += QLatin1Char('.');
    } else {
        // Left and Right end here because the length is unchanged; the text is not rewritten, so
        // the cursor stays where they put it.
        return;
    }
    setTextValue(text);
}

void CInputDialog::showEvent(QShowEvent* event)
{
    inputDialogLog("CInputDialog::showEvent()");
    // Paired with the removal in hideEvent; without that, the whole program would go on losing the
    // refused keys after the box has closed.
    qApp->installEventFilter(this);
    QDialog::showEvent(event);
}

void CInputDialog::hideEvent(QHideEvent* event)
{
    inputDialogLog("CInputDialog::hideEvent()");
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

QString TextInput(QWidget* parent, const QString& title, const QString& label, const QString& text,
                  const QString& okText, const QString& cancelText)
{
    HDRInputDialog box(parent, title, label, text, okText, cancelText);
    box.setStyleSheet(BoxButtonStyleSheet(EBoxKind::eTEXT_INPUT));
    // Confirming an empty field also gives an empty string, so a caller that tests for emptiness
    // cannot tell it from a cancel.
    if (box.exec() == QDialog::Accepted)
        return box.textValue();
    return QString();
}

QString TimeCodeInput(QWidget* parent, const QString& title, const QString& label, const QString& text,
                      const QString& okText, const QString& cancelText)
{
    CInputDialog box(parent, title, label, text, okText, cancelText);
    box.setStyleSheet(BoxButtonStyleSheet(EBoxKind::eTEXT_INPUT));
    // A confirmed text comes back as typed and can be shorter than a full time code, such as
    // "12:34:5".
    if (box.exec() == QDialog::Accepted)
        return box.textValue();
    return text;
}

}  // namespace GUI
