/*
 * Replaces the line's sheet, matched by its object name, only when the expanded theme tokens
 * differ from the present one, which spares needless restyling.
 */
#include "gui/widgets/line.h"

#include "gui/mainwindow/style_tokens.h"

GUI::CLine::CLine(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Plain);
    setObjectName(QStringLiteral("CLine"));
}

void GUI::CLine::showEvent(QShowEvent* event)
{
    const QString sheet =
        ExpandStyleTokens(QStringLiteral("#CLine { background-color:#STYLE_BOXCOLOR; color:#STYLE_BORDERCOLOR; }"));
    if (sheet != styleSheet())
        setStyleSheet(sheet);
    QFrame::showEvent(event);
}
