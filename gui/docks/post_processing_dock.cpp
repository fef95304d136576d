#include "gui/docks/post_processing_dock.h"

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
}
