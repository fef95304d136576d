#pragma once

// The program's question and notice box: at most two buttons. The no button
// always exists and is the default and the escape button, so that Escape or
// the window frame answers "no"; the yes button exists only with a yes text.

#include <QMessageBox>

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
