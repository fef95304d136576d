/*
 * Holds a picture label and a zoom slider and publishes itself as g_pImagePreview. Each slider
 * change resizes the label from the current image's size and then notifies the post-processing
 * dock, if there is one.
 */
#include "gui/docks/image_preview.h"

#include "gui/docks/post_processing_dock.h"
#include "gui/mainwindow/current_image.h"
#include "gui/widgets/hdr_slider.h"

#include <QLabel>
#include <QVBoxLayout>

HDRImagePreview* g_pImagePreview = nullptr;

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* imageToolBar, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_pImageToolBar(imageToolBar)
{
    auto* layout = new QVBoxLayout(this);
    m_pImageLabel = new QLabel(this);
    m_pZoomSlider = new HDRSlider(this, tr("Zoomfaktor"), tr("-"), tr("+"), "%", 1, 3000, 1, 1, true, " ",
                                  false, 100000);
    // The default of 10,000,000 stands for a factor of 1. It is applied before the slider is
    // connected, so construction does not run resizeLabel.
    m_pZoomSlider->setDefaultValue(10000000);
    m_pZoomSlider->resetToDefault();
    layout->addWidget(m_pImageLabel, 1);
    layout->addWidget(m_pZoomSlider);
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);
    g_pImagePreview = this;
}

HDRImagePreview::~HDRImagePreview()
{
    // Clears the pointer only if it still names this preview, so a newer one stays registered.
    if (g_pImagePreview == this)
        g_pImagePreview = nullptr;
}

void HDRImagePreview::updateFrameColor(bool ambient) { m_bAmbientFrame = ambient; }

// Least forms: the preview shows no picture yet, so there is nothing to zoom
// or swap by these commands.
void HDRImagePreview::zoomInClicked() {}
void HDRImagePreview::zoomOutClicked() {}
void HDRImagePreview::fitToScreenClicked() {}
void HDRImagePreview::actualSizeClicked() {}
void HDRImagePreview::OnSwapImage(bool) {}

void HDRImagePreview::sliderValueUpdated() { resizeLabel(true); }

void HDRImagePreview::resizeLabel(bool)
{
    int width = 0;
    int height = 0;
    GetCurrentImage(&width, &height);
    // A slider value of 5,000,000 gives 0.5, which turns 1920 x 1080 into 960 x 540; fractions are
    // cut off.
    const double zoom = m_pZoomSlider->value() / 10000000.0;
    m_pImageLabel->resize(int(width * zoom), int(height * zoom));
    if (g_pPostProcessingDockWidget) {
        g_pPostProcessingDockWidget->SRPreviewZoomChanged();
        g_pPostProcessingDockWidget->SRZoomSliderChanged();
    }
}
