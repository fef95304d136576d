/*
 * With a border, CScrollArea replaces its style sheet before QScrollArea handles the show; without
 * one, it leaves the sheet untouched.
 */
#include "gui/widgets/panel_frames.h"

#include "gui/mainwindow/style_tokens.h"

namespace GUI {

CScrollArea::CScrollArea(QWidget* parent, bool bBorder)
    : QScrollArea(parent)
    , m_bBorder(bBorder)
{
}

void CScrollArea::showEvent(QShowEvent* event)
{
    if (m_bBorder)
        setStyleSheet(ExpandStyleTokens("QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"));
    QScrollArea::showEvent(event);
}

CGlobalSectionFrame::CGlobalSectionFrame(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("GlobalFrame");
}

void CGlobalSectionFrame::showEvent(QShowEvent* event) { QFrame::showEvent(event); }

}  // namespace GUI
