// What the window shows of a freshly loaded document: the arrangement after
// a series or project was loaded, a video frame as the document's picture,
// and the original and result pictures of the preview's swap.

#include "gui/mainwindow/display/display_manager.h"

#include "engine/settings.h"
#include "gui/docks/compare/compare_dock.h"
#include "gui/docks/exif/exif_dock.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/histogram/histogram_dock.h"
#include "gui/docks/info/info_dock.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/mainwindow/main_window.h"
#include "gui/preview/image_preview.h"
#include "model/exposure_series.h"
#include "model/image_pixmaps.h"
#include "postprocessing/post_processing.h"

#include <QAction>
#include <QToolBar>

#include <cstdio>

// ---------------------------------------------------------------------------
// Pictures of the preview's swap

void CDisplayManager::PixmapFromBuffer(QPixmap& pixmap, const uint16_t* buffer, int width, int height)
{
    // Without a usable buffer or size the pixmap is left as it was. Both callers below pass a
    // fresh QPixmap, so they return a null pixmap when there is no picture.
    if (buffer && width > 0 && height > 0)
        pixmap = CreatePixmapFromRGB48(buffer, width, height, width, height);
}

// The original is whatever the current step starts from. With post-processing checked and no video
// loaded that is the merged picture, the chain's input; while exposures are edited, or for a
// video, it is the master exposure.
QPixmap CDisplayManager::GetOriginalPixmap() const
{
    QPixmap pixmap;
    int width = 0;
    int height = 0;
    const uint16_t* buffer = !m_window.m_bVideoIsLoaded && m_window.postProcessingAct->isChecked()
                                 ? GetHDRImage(&width, &height)
                                 : GetMasterImage(&width, &height);
    PixmapFromBuffer(pixmap, buffer, width, height);
    return pixmap;
}

// The counterpart of GetOriginalPixmap(), with the cases tried in order. With post-processing
// unchecked, a displayed exposure wins over the merged picture. With it checked, the chain's
// display buffer is used, but only while a series and a current chain exist and the exposure dock
// is hidden; otherwise the result is a null pixmap.
QPixmap CDisplayManager::GetResultPixmap() const
{
    QPixmap pixmap;
    int width = 0;
    int height = 0;
    if (!m_window.postProcessingAct->isChecked()) {
        if (m_window.m_pDisplayedExposure)
            return m_bDisplayColour ? m_window.m_pDisplayedExposure->GetPixmap(-1, -1)
                                    : m_window.m_pDisplayedExposure->GetWeightMapPixmap(-1, -1);
        if (m_window.m_pExposureSeries && m_window.m_pExposureDock) {
            const uint16_t* merged = GetHDRImage(&width, &height);
            PixmapFromBuffer(pixmap, merged, width, height);
        }
        return pixmap;
    }
    if (m_window.m_pExposureSeries && m_window.m_pCurrentPostProcessing && !m_window.m_pExposureDock->isVisible()) {
        // The size is asked of the display buffer itself: the series' m_iWidth and m_iHeight are
        // the document's full size, which the buffer need not have.
        CPostProcessing::GetDisplayBufferSize(&width, &height);
        PixmapFromBuffer(pixmap, CPostProcessing::GetDisplayBuffer(), width, height);
    }
    return pixmap;
}

// ---------------------------------------------------------------------------
// A loaded document

void CDisplayManager::ShowLoadedSeries(bool fromProject, bool bPostProcessing)
{
    if (!m_window.m_pExposureSeries)
        return;
    // Only a project without post-processing opens for editing its exposures. A plain series gives
    // false whatever bPostProcessing says, so it goes straight to the presets.
    const bool editExposures = fromProject && !bPostProcessing;
    MP_UI_SetPaintMode(0);
    updateExposureDisplay(false, true, false);
    m_window.m_pExifDock->SetExifData(m_window.m_pExposureSeries->GetMaster());

    // The exposure and operator docks take the opposite value to the presets and post-processing
    // docks, so one pair is asked to show while the other hides. The EXIF, histogram and info
    // docks follow their checked actions instead.
    m_window.m_pExposureDock->setVisible(editExposures);
    m_window.m_pHDROperatorDock->setVisible(editExposures);
    m_window.m_pExifDock->setVisible(m_window.showExifAct->isChecked());
    m_window.m_pHistogramDock->setVisible(m_window.showHistogramAct->isChecked());
    m_window.m_pPresetsDockWidget->setVisible(!editExposures);
    m_window.m_pPostProcessingDockWidget->setVisible(!editExposures);

    // The chain picked for an earlier document must not act on this one. While the pointer is
    // null, GetResultPixmap() has no chain result to return, and updating the current chain does
    // nothing.
    m_window.m_pCurrentPostProcessing = nullptr;
    m_window.m_pImagePreview->setVisible(true);
    m_window.m_pImagePreview->HidePreviewModeButton();
    if (m_window.m_pExposureSeries->IsCalcStateChanged(true))
        m_window.m_pImagePreview->SetProcessedFlag(false);

    m_window.m_pExposureDock->ScrollToTop();
    m_window.m_pInfoDockWidget->setSizeConstrained(true);
    m_window.m_pInfoDockWidget->setVisible(m_window.showInfoAct->isChecked());
    m_window.showInfoAct->setEnabled(true);
    m_window.m_pInfoDockWidgetStart->hide();
    for (QAction* action :
         {m_window.saveProjectAsAct, m_window.frameColorAct, m_window.setUndoAct, m_window.timelineWindowAct})
        action->setEnabled(true);
    m_window.SetToolBarByMode(true);
    m_window.toolBarImage->setVisible(true);
    // The effects of the chain read the system textures by slot.
    if (!m_window.m_bTexturesLoaded)
        m_window.LoadAllTextures();

    // The mode is entered last, after the docks are arranged, the old chain is dropped and the
    // textures are loaded, since post-processing builds on all three.
    if (editExposures)
        SwitchDockMode(1);
    else
        m_window.postProcessing();
    if (m_window.compareWindowAct->isChecked())
        m_window.m_pCompareDock->show();
}

// The frame is written straight into the master's pixels, so the document keeps its exposures and
// settings. What depends on those pixels is then renewed in order: the master exposure, the
// previews, the synthetic exposures, the merged picture, the chain and the preset tiles.
void CDisplayManager::LoadVideoFrameImage(QString path, bool flipX, bool flipY, int level)
{
    if (!m_window.m_pExposureSeries)
        return;
    // Tile previews still being made must finish before the master's pixels are overwritten below.
    if (m_window.m_pPresetsDockWidget->isVisible())
        m_window.m_pPresetsDockWidget->waitForPreviewCreation();
    CExposure* master = m_window.m_pExposureSeries->GetMaster();
    if (!master || !master->m_pRGB)
        return;
    // The series' size is the size asked of the loader and the one used by the later steps; the
    // document does not take over the frame's own size.
    const int width = m_window.m_pExposureSeries->m_iWidth;
    const int height = m_window.m_pExposureSeries->m_iHeight;
    int loadedWidth = 0;
    int loadedHeight = 0;
    // A frame that cannot be read leaves the document as it was.
    const int result =
        m_window.LoadImageToBuffer(path, width, height, master->m_pRGB, &loadedWidth, &loadedHeight, false);
    // Zero is success. On failure the return comes before artefact reduction and recalculation, so
    // nothing is derived from a frame that was not loaded.
    if (result != 0) {
        std::printf("HDRMainWindow::LoadVideoFrameImage() -> Frame not loaded (%d): %s\n", result,
                    path.toLocal8Bit().constData());
        std::fflush(stdout);
        return;
    }
    m_window.ReduceVideoArtefacts(master->m_pRGB, width, height, flipX, flipY, level);
    if (m_window.m_pExposureSeries) {
        m_window.ApplyMasterExposure(width, height, master->m_pRGB);
        m_window.m_pExposureSeries->UpdatePreviews();
        m_window.m_pExposureSeries->UpdateSyntheticExposures();
        RecalcExposureSeries(m_window.m_pExposureDock->isVisible(), false);
    }
    // The chain's own settings have not changed, only its source, so the update has to be forced.
    // While the exposures are edited no chain result is on display and the step is left out.
    if (!m_window.m_pExposureDock->isVisible())
        m_window.m_pPostProcessingDockWidget->ForcePostProcessingUpdate(true, true);
    if (m_window.m_pPresetsDockWidget->isVisible())
        m_window.m_pPresetsDockWidget->updateAllPreviews(true);
}
