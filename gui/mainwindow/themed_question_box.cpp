/*
 * Builds a themed message box from the caller's texts and runs it. The constructor keeps its
 * buttons in the order given, and Ask looks the clicked one up in that list, so the caller's
 * indices hold throughout. The style sheet comes from a separate function, which lets a caller
 * change it and set it on the box before asking.
 */
#include "gui/mainwindow/themed_question_box.h"

#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/button_styles.h"

#include <QPushButton>

QString ThemedQuestionBoxStyleSheet(int buttonMinWidth)
{
    // The theme's text shades, moved where a theme leaves them too faint.
    return ExpandStyleTokens(
        QString("QLabel { color: #STYLE_TEXTCOLOR[STYLE_BACKGROUND]; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
                "QPushButton { min-width:%1px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, "
                "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid "
                "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 "
                "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
                "color: #STYLE_TEXTCOLOR+1[STYLE_BACKGROUND+3 STYLE_BACKGROUND+2 STYLE_MAINCOLOR-2]; } "
                "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px "
                "solid #STYLE_MAINCOLOR+3; }")
            .arg(buttonMinWidth));
}

CThemedQuestionBox::CThemedQuestionBox(QMessageBox::Icon icon, const QString& text, const QString& informative,
                                       const QStringList& buttons, int buttonMinWidth, int green, int red,
                                       int cancelIndex)
{
    m_box.setIcon(icon);
    m_box.setText(text);
    m_box.setInformativeText(informative);
    for (qsizetype i = 0; i < buttons.size(); ++i)
        m_buttons.append(
            m_box.addButton(buttons[i], i == cancelIndex ? QMessageBox::RejectRole : QMessageBox::ActionRole));
    // An index of -1 lies outside the list, for which QList::value returns null, so the style
    // functions are called with a null button when no colour is wanted.
    SetGreenButtonStyle(Button(green));
    SetRedButtonStyle(Button(red));
    m_box.setStyleSheet(ThemedQuestionBoxStyleSheet(buttonMinWidth));
}

int CThemedQuestionBox::Ask()
{
    m_box.exec();
    // Without a clicked button the cast gives null, which is not in the list, and indexOf returns
    // -1.
    return int(m_buttons.indexOf(qobject_cast<QPushButton*>(m_box.clickedButton())));
}
