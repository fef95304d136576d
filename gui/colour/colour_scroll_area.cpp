/*
 * Stores and restores a list's vertical scroll position; the bar's rangeChanged signal, connected
 * in the constructor, resets the stored value to -1, which the restore then ignores.
 */
#include "gui/colour/colour_scroll_area.h"

#include <QScrollBar>

namespace ColorModule {

CScrollArea::CScrollArea(QWidget* parent, bool bBorder)
    : GUI::CScrollArea(parent, bBorder)
{
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CScrollArea::VerticalRangeChanged);
}

// A second call replaces the earlier position; restoring does not clear it.
void CScrollArea::StoreVerticalPosition() { m_iStoredVerticalPosition = verticalScrollBar()->value(); }

void CScrollArea::RestoreVerticalPosition()
{
    QScrollBar* bar = verticalScrollBar();
    const int position = m_iStoredVerticalPosition;
    if (position >= 0 && position >= bar->minimum() && position <= bar->maximum() && position != bar->value())
        bar->setValue(position);
}

void CScrollArea::VerticalRangeChanged(int, int) { m_iStoredVerticalPosition = -1; }

}  // namespace ColorModule
