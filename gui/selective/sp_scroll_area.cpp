/*
 * Saves the vertical scroll position before the enabled state changes and puts it back afterwards;
 * a change of range voids it with -1.
 */
#include "gui/selective/sp_scroll_area.h"

#include <QScrollBar>

#include <iostream>

CSePa_ScrollArea::CSePa_ScrollArea(QWidget* parent, bool bBorder)
    : GUI::CScrollArea(parent, bBorder)
{
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CSePa_ScrollArea::VerticalRangeChanged);
}

void CSePa_ScrollArea::VerticalRangeChanged(int iMin, int iMax)
{
    Q_UNUSED(iMin);
    Q_UNUSED(iMax);
    std::cout << "CSePa_ScrollArea::VerticalRangeChanged()" << std::endl;
    m_iSavedPosition = -1;
}

void CSePa_ScrollArea::RestoreVisibleRegion()
{
    std::cout << "CSePa_ScrollArea::RestoreVisibleRegion()" << std::endl;
    QScrollBar* bar = verticalScrollBar();
    if (m_iSavedPosition >= 0 && m_iSavedPosition >= bar->minimum() && m_iSavedPosition <= bar->maximum() &&
        m_iSavedPosition != bar->value()) {
        bar->setValue(m_iSavedPosition);
        std::cout << "CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored." << std::endl;
    }
}

// Setting the same state again returns early, so a second disable cannot overwrite the saved
// position. QWidget::setEnabled is not virtual, so calls through a QWidget pointer skip this
// method.
void CSePa_ScrollArea::setEnabled(bool bEnabled)
{
    if (isEnabled() == bEnabled)
        return;
    std::cout << "CSePa_ScrollArea::setEnabled(): " << (bEnabled ? 1 : 0) << std::endl;
    if (!bEnabled)
        m_iSavedPosition = verticalScrollBar()->value();
    QWidget::setEnabled(bEnabled);
    // Runs after disabling too, which undoes any scrolling that the change itself caused.
    RestoreVisibleRegion();
}
