#pragma once

// The main window's plain question and warning boxes: no parent, label and
// background from the theme, buttons of a given minimum width, one button
// green and one red if asked. The texts come translated.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QPushButton;

// The themed style sheet of such a box, tokens expanded.
QString ThemedQuestionBoxStyleSheet(int buttonMinWidth);

class CThemedQuestionBox
{
public:
    // Buttons in the given order; the one at cancelIndex takes the reject
    // role, the others the action role. green and red: button indices, -1
    // for none.
    CThemedQuestionBox(QMessageBox::Icon icon, const QString& text, const QString& informative,
                       const QStringList& buttons, int buttonMinWidth, int green, int red, int cancelIndex);

    QMessageBox& Box() { return m_box; }
    QPushButton* Button(int index) const { return m_buttons.value(index); }
    // Runs the box; the index of the clicked button, -1 when it was closed
    // otherwise.
    int Ask();

private:
    QMessageBox m_box;
    QList<QPushButton*> m_buttons;
};
