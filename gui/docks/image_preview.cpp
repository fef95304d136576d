#include "gui/docks/image_preview.h"

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* imageToolBar, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_pImageToolBar(imageToolBar)
{
}

void HDRImagePreview::updateFrameColor(bool ambient) { m_bAmbientFrame = ambient; }

// Least forms: the preview shows no picture yet, so there is nothing to zoom
// or swap.
void HDRImagePreview::zoomInClicked() {}
void HDRImagePreview::zoomOutClicked() {}
void HDRImagePreview::fitToScreenClicked() {}
void HDRImagePreview::actualSizeClicked() {}
void HDRImagePreview::OnSwapImage(bool) {}
