// Copy to source: the current result becomes the document's source images,
// so the chosen effects are switched off afterwards and not applied twice.
// Also the texture buttons beside the effect pages' texture sliders.

#include "gui/docks/postprocessing/post_processing_dock.h"

#include "app/application_state.h"
#include "engine/resample/region_resample.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/message_box.h"
#include "gui/windows/texture_selector.h"
#include "model/exposure.h"
#include "model/exposure_series.h"

#include <QLayout>
#include <QPushButton>

#include <cstdio>
#include <cstring>

namespace {

// The layout that holds the widget directly, searched from the given one down.
QLayout* copyToSourceRowOf(QLayout* layout, const QWidget* widget)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(widget) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* found = copyToSourceRowOf(layout->itemAt(i)->layout(), widget))
            return found;
    return nullptr;
}

// A texture button sits in the row of the slider it sets.
HDRSlider* textureSliderOfButton(const SPPEffectDesc& desc, const QObject* button)
{
    for (HDRSlider* slider : desc.m_aSliders) {
        QWidget* page = slider ? slider->parentWidget() : nullptr;
        QLayout* row = page ? copyToSourceRowOf(page->layout(), slider) : nullptr;
        for (int i = 0; row && i < row->count(); ++i)
            if (row->itemAt(i)->widget() && row->itemAt(i)->widget() == button)
                return slider;
    }
    return nullptr;
}

}  // namespace

void HDRPostProcessingDockWidget::copyToOriginalClicked()
{
    CApplicationState* state = CApplicationState::Instance();
    const bool previewMode = state->m_bPreviewMode;
    if (m_pImagePreview)
        m_pImagePreview->SaveViewState();
    HDRPresetsDockWidget* presets = m_pHost ? m_pHost->GetPresetsDock() : nullptr;
    if (presets)
        presets->waitForPreviewCreation();
    // The copy needs the result at full size.
    if (previewMode)
        TogglePreviewMode();

    int width = 0;
    int height = 0;
    const uint16_t* image = m_pHost ? m_pHost->GetCurrentImage(&width, &height) : nullptr;
    CExposureSeries* series = m_pHost ? m_pHost->GetExposureSeries() : nullptr;
    if (image && series && (width != series->m_iWidth || height != series->m_iHeight)) {
        // A picture of another size would overrun the sources or shear them.
        std::printf("copyToOriginalClicked() -> current image %d x %d, document %d x %d: refused\n", width, height,
                    series->m_iWidth, series->m_iHeight);
        std::fflush(stdout);
        if (state->m_bPreviewMode != previewMode)
            TogglePreviewMode();
        if (m_pImagePreview)
            m_pImagePreview->RestoreViewState();
        GUI::Information(this, tr("In Quellbild übernehmen"),
                         tr("Das Ergebnis hat nicht die Größe des Quellbildes und wurde nicht übernommen."), tr("OK"),
                         true, false);
        return;
    }
    if (image && series) {
        const size_t values = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
        for (CExposure* exposure : series->GetExposures()) {
            if (!exposure->m_pRGB || exposure->m_bDark || exposure->m_bFlat || exposure->m_bSynthetic ||
                !exposure->m_pPreviewRGB || exposure->m_iWidth != width || exposure->m_iHeight != height)
                continue;
            std::memcpy(exposure->m_pRGB, image, values * sizeof(uint16_t));
            MP_MT_ResampleImage(static_cast<float>(series->m_iPreviewWidth),
                                static_cast<float>(series->m_iPreviewHeight),
                                static_cast<float>(series->m_iPreviewWidth), static_cast<float>(series->m_iWidth),
                                static_cast<float>(series->m_iHeight), 0.0f, 0.0f,
                                static_cast<float>(series->m_iWidth), static_cast<float>(series->m_iHeight),
                                exposure->m_pRGB, exposure->m_pPreviewRGB);
        }
        // Taken before the update: without a master it turns them back into
        // loaded images.
        const QVector<CExposure*> exposures = series->GetExposures();
        QVector<CExposure*> synthetic;
        for (CExposure* exposure : exposures)
            if (exposure->m_bSynthetic)
                synthetic.append(exposure);
        series->UpdateSyntheticExposures();
        for (CExposure* exposure : std::as_const(synthetic))
            if (exposure->m_pRGB)
                exposure->m_bActive = false;
    }
    m_pStackAllInactiveButton->click();
    if (m_pHost)
        m_pHost->RecalcExposureSeries(false, false);

    if (state->m_bPreviewMode == previewMode) {
        if (m_pCurrentPostProcessing)
            ForcePostProcessingUpdate(true, false);
    } else {
        TogglePreviewMode();
    }
    if (m_pImagePreview)
        m_pImagePreview->RestoreViewState();
    if (presets && presets->isVisible())
        presets->updateAllPreviews(true);
}

void HDRPostProcessingDockWidget::textureButtonPressed()
{
    const int effect = effectIndexOfRow(m_pStackList->currentRow());
    if (effect < 0)
        return;
    BuildPendingEffectPages();
    const SPPEffectDesc& desc = m_aEffectDescs[static_cast<size_t>(effect)];
    auto* const button = qobject_cast<QPushButton*>(sender());
    if (!button || !desc.m_aTextureButtons.contains(button))
        return;
    HDRSlider* target = textureSliderOfButton(desc, button);
    CTextureSelector* selector = m_pHost ? m_pHost->GetTextureSelector() : nullptr;
    if (!target || !selector)
        return;
    const int texture = selector->Select(target);
    if (texture < 0)
        return;
    target->setValueSilent(texture);
    // The page takes the value over as after a user change, also an unchanged one.
    emit target->valueUpdated();
}
