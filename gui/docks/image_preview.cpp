#include "gui/docks/image_preview.h"

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* imageToolBar, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_pImageToolBar(imageToolBar)
{
}

void HDRImagePreview::updateFrameColor(bool ambient) { m_bAmbientFrame = ambient; }
