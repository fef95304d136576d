#include "gui/docks/post_processing_dock.h"

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
}

// Least form: the dock carries no own style sheets yet.
void HDRPostProcessingDockWidget::SetDynamicStyleSheets() {}
