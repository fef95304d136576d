#include "gui/docks/post_processing_dock.h"

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

void HDRPostProcessingDockWidget::getInfoText(QString& text)
{
    text = tr("HDRPostProcessingDockWidget quorvel VERSION_NORMAL") + "</br>";
}

// Least form: the dock carries no own style sheets yet.
void HDRPostProcessingDockWidget::SetDynamicStyleSheets() {}
