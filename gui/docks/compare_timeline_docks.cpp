#include "gui/docks/compare_timeline_docks.h"

CCompareDockWidget::CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags) : QDockWidget(parent, flags) {}

// Least form: the view has nothing to recompute yet, only to repaint.
bool CCompareDockWidget::UpdateIfVisible()
{
    if (!isVisible())
        return false;
    update();
    return true;
}
