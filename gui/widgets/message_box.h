#pragma once

// The program's question and notice box, and the functions through which every
// question, notice and error reaches the user. The box has at most two
// buttons: the no button always exists and is the default and the escape
// button, so that Escape or the window frame answers "no"; the yes button
// exists only with a yes text. The buttons' minimum size follows the kind of
// box and the screen class (from a screen width of 3,840 pixels on, larger).

#include <QMessageBox>

#include <exception>

class QPushButton;

class HDRMessageBox : public QMessageBox
{
public:
    HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                  const QString& yesText, const QString& noText);

    // Makes the yes button the default button (Return answers "yes").
    void setYesDefault();
    // True when the yes button closed the box.
    bool isYes() const;

    QPushButton* yesButton() const { return m_pYesButton; }
    QPushButton* noButton() const { return m_pNoButton; }

private:
    QPushButton* m_pYesButton = nullptr;
    QPushButton* m_pNoButton = nullptr;
};

namespace GUI {

// From now on every message box that is shown without a title carries the
// program's name: the window system would fill in the executable's.
void NameUntitledMessageBoxes();

// The rules of the active theme for message boxes (background, texts and
// buttons), set with each theme. The window's style sheet carries them for
// the boxes below it; a box with no style sheet above it takes them into its
// own sheet when it shows, unless that sheet gives the box its colours
// itself. Cheaper than an application style sheet, whose every change
// polishes every widget of the program again.
void SetBoxRulesOfTheTheme(const QString& rules);

enum class EBoxKind {
    eONE_BUTTON,   // information, critical error, notices
    eTWO_BUTTONS,  // questions
    eTEXT_INPUT,   // input boxes: buttons and edit field
};

// The style sheet that gives a box's buttons their minimum size for the
// present screen class. Every place that opens a box sets it before running it.
QString BoxButtonStyleSheet(EBoxKind kind);

// A yes/no question. True at once when bAsk is false; true without a box (and
// one log line) when bSuppressible is set and the options switch security
// queries off; else the user's yes. Escape and the window frame answer no.
bool SecurityQuery(QWidget* parent, const QString& title, const QString& text, const QString& yesText,
                   const QString& noText, bool bAsk, bool bSuppressible);

// A notice with one button. Nothing when bShow is false; nothing but a log
// line when bSuppressible is set and the options switch information boxes off.
void Information(QWidget* parent, const QString& title, const QString& text, const QString& buttonText, bool bShow,
                 bool bSuppressible);

// An error box with one button, shown whenever bShow is set.
void CriticalMessage(QWidget* parent, const QString& title, const QString& text, const QString& buttonText,
                     bool bShow);

// Reports an exception that a save or load handler caught; what becomes of
// the failed operation is the caller's concern.
void SystemError(const std::exception& e);

}  // namespace GUI
