// What the main window shows while the exposures are edited: the merged
// image or one exposure's colour or weight map, its histogram, the four dock
// arrangements, and the pictures other windows read from the document.

#include "gui/mainwindow/display/display_manager.h"

#include "app/application_state.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "gui/docks/compare/compare_dock.h"
#include "gui/docks/exif/exif_dock.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/histogram/histogram_dock.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/preview/image_preview.h"
#include "gui/raw/raw_development_window.h"
#include "gui/widgets/clickable_label.h"
#include "model/exposure_series.h"
#include "postprocessing/post_processing.h"

#include <QAction>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QSignalBlocker>

#include <cstdio>
#include <optional>

namespace {

// Read afresh on each call, so sizes and buffers follow a switch of the mode without anything
// being cached here.
bool previewMode() { return CApplicationState::Instance()->m_bPreviewMode; }

// The merged image of the series at the current mode.
uint16_t* mergedImage(const CExposureSeries* series, int* width, int* height)
{
    // One reading of the flag serves width, height and buffer, so the three belong to the same
    // mode. The series is used untested and both output pointers are written untested, so callers
    // check the series first and pass real variables.
    const bool preview = previewMode();
    *width = preview ? series->m_iPreviewWidth : series->m_iWidth;
    *height = preview ? series->m_iPreviewHeight : series->m_iHeight;
    // The pointer leads into the series' own memory; nothing is copied, and the caller must not
    // keep it longer than the series keeps that buffer.
    return preview ? series->m_pPreviewRGB : series->m_pRGB;
}

// Either output pointer may be null when the caller has no use for that value.
void reportSize(int* width, int* height, int w, int h)
{
    if (width)
        *width = w;
    if (height)
        *height = h;
}

}  // namespace

bool CDisplayManager::HasDocumentImage() const
{
    // A series without exposures counts as no document here, whereas many methods below test the
    // series pointer alone.
    return m_window.m_pExposureSeries && m_window.m_pExposureSeries->GetExposureCount() > 0;
}

QList<QAction*> CDisplayManager::DocumentActions() const
{
    // Saving a video is left out because it also depends on a loaded video; updateExposureDisplay
    // sets that action separately.
    return {m_window.saveResultImageAct, m_window.printResultImageAct,  m_window.clipboardResultImageAct,
            m_window.postProcessingAct,  m_window.rawDevelopmentAct,    m_window.showExifAct,
            m_window.showHistogramAct,   m_window.showHistogramMenuAct, m_window.showFullscreenAct};
}

// Picks one of three states: a displayed exposure, the merged image, or an empty window. Asking
// for the displayed exposure while none is set falls through to the merged image. With
// refreshPicture false the preview and histogram stay as they are, but the dock and the actions
// are still brought up to date.
void CDisplayManager::updateExposureDisplay(bool showDisplayedExposure, bool refreshPicture, bool dockPicturesOnly)
{
    const double stamp = MP_GetTimeStamp();
    HDRHistogramDockWidget* histogram = m_window.m_pHistogramDock;
    if (HasDocumentImage()) {
        if (showDisplayedExposure && m_window.m_pDisplayedExposure) {
            if (refreshPicture && m_bDisplayColour) {
                m_window.m_pImagePreview->SetPixmap(m_window.m_pDisplayedExposure->GetPixmap(-1, -1));
            } else if (refreshPicture) {
                m_window.m_pImagePreview->SetPixmap(m_window.m_pDisplayedExposure->GetWeightMapPixmap(-1, -1));
                RenderHistogram(m_window.m_pDisplayedExposure, false, histogram->m_pHistogramLabel->width(),
                                histogram->m_pHistogramLabel->height(), true);
            }
        } else {
            if (refreshPicture) {
                m_window.m_pImagePreview->SetPixmap(m_window.m_pExposureSeries->GetPixmap(-1, -1));
                RenderHistogram(m_window.m_pExposureSeries, false, histogram->m_pHistogramLabel->width(),
                                histogram->m_pHistogramLabel->height(), true);
            }
            // Showing the merged image ends the selection of a single exposure even without a
            // picture refresh, so updateHistogram and showHistogram fall back to the series
            // afterwards.
            m_window.m_pDisplayedExposure = nullptr;
            m_window.m_pExposureDock->resetLabelHighlights();
        }
        m_window.m_pExposureDock->UpdateExposures(m_window.m_pExposureSeries, dockPicturesOnly);
        for (QAction* action : DocumentActions())
            action->setEnabled(true);
        m_window.saveResultVideoAct->setEnabled(m_window.m_bVideoIsLoaded);
        m_window.sendResultImageToKaltrinAct->setEnabled(false);
        m_window.sendResultImageToAct->setEnabled(false);
    } else {
        m_window.m_pImagePreview->ClearPixmap();
        m_window.m_pExposureDock->UpdateExposures(nullptr, false);
        m_window.m_pExposureDock->resetLabelHighlights();
        for (QAction* action : DocumentActions())
            action->setEnabled(false);
        m_window.saveResultVideoAct->setEnabled(false);
        // RenderHistogram puts a small histogram of the last picture on this action; the theme
        // icon replaces it once there is no picture.
        m_window.showHistogramAct->setIcon(QIcon::fromTheme("histogramm", QIcon()));
    }
    std::printf("updateExposureDisplay(): %f ms\n", MP_GetElapsedMs(stamp));
    std::fflush(stdout);
}

void CDisplayManager::RenderHistogram(IExposure* image, bool useDisplayBuffer, int width, int height,
                                      bool toHistogramDock)
{
    // The dock's check boxes decide the channels for every histogram drawn here, whether it goes
    // to the dock, the preview or the action icon.
    const bool luminance = m_window.m_pHistogramDock->m_pLuminanceCheckBox->isChecked();
    const bool red = m_window.m_pHistogramDock->m_pRedCheckBox->isChecked();
    const bool green = m_window.m_pHistogramDock->m_pGreenCheckBox->isChecked();
    const bool blue = m_window.m_pHistogramDock->m_pBlueCheckBox->isChecked();
    const bool cumulative = m_window.m_pHistogramDock->m_pCumulativeCheckBox->isChecked();

    QPixmap large;
    QPixmap small;
    if (image) {
        // The histogram is drawn twice because the second, 32 x 28, becomes the icon of the
        // histogram action, whatever size the caller asked for.
        large = image->GetHistogramPixmap(width, height, luminance, red, green, blue, cumulative);
        small = image->GetHistogramPixmap(32, 28, luminance, red, green, blue, cumulative);
    } else if (useDisplayBuffer) {
        large = CPostProcessing::CreateDisplayHistogramPixmap(width, height, luminance, red, green, blue, cumulative);
        small = CPostProcessing::CreateDisplayHistogramPixmap(32, 28, luminance, red, green, blue, cumulative);
    }
    // A null pixmap leaves the earlier picture in place. With no image and useDisplayBuffer false
    // both pixmaps stay null, and the call changes nothing.
    if (!large.isNull()) {
        if (toHistogramDock)
            m_window.m_pHistogramDock->SetPixmap(large);
        else
            m_window.m_pImagePreview->SetPixmap(large);
    }
    if (!small.isNull())
        m_window.showHistogramAct->setIcon(QIcon(small));
}

void CDisplayManager::updateHistogram()
{
    if (!m_window.m_pExposureSeries)
        return;
    const QLabel* label = m_window.m_pHistogramDock->m_pHistogramLabel;
    // The visible dock decides the source: with the exposure dock shown it is the displayed
    // exposure or the merged image, otherwise the post-processing display buffer, provided a
    // post-processing is current. With neither, the dock keeps its last histogram.
    if (m_window.m_pExposureDock->isVisible()) {
        // The cast gives both branches of the conditional the common type IExposure*.
        IExposure* image = m_window.m_pDisplayedExposure ? static_cast<IExposure*>(m_window.m_pDisplayedExposure)
                                                         : m_window.m_pExposureSeries;
        RenderHistogram(image, false, label->width(), label->height(), true);
    } else if (m_window.m_pCurrentPostProcessing) {
        RenderHistogram(nullptr, true, label->width(), label->height(), true);
    }
    // When the preview itself shows a histogram, that large one has to follow too, or it would
    // differ from the dock.
    if (m_window.m_pImagePreview->IsHistogramView())
        showHistogram();
}

void CDisplayManager::showHistogram()
{
    if (!m_window.m_pExposureSeries)
        return;
    if (m_window.m_pExposureDock->isVisible()) {
        IExposure* image = m_window.m_pDisplayedExposure ? static_cast<IExposure*>(m_window.m_pDisplayedExposure)
                                                         : m_window.m_pExposureSeries;
        // The negative size asks for the image's own size, and the last argument sends the result
        // to the preview instead of the dock.
        RenderHistogram(image, false, -1, -1, false);
    } else if (m_window.m_pCurrentPostProcessing) {
        int width = 0;
        int height = 0;
        // Just the size is needed, so the returned buffer is ignored; the display buffer's
        // histogram is drawn as large as the merged image.
        mergedImage(m_window.m_pExposureSeries, &width, &height);
        RenderHistogram(nullptr, true, width, height, false);
    }
    m_window.m_pImagePreview->SetFitToScreen(true);
}

void CDisplayManager::SwitchDockMode(int mode)
{
    // Stored before the docks are tested, so GetDockMode reports the requested mode even when a
    // dock does not exist yet and nothing can be arranged.
    m_iDockMode = mode;
    if (!m_window.m_pExposureDock || !m_window.m_pHDROperatorDock || !m_window.m_pPresetsDockWidget ||
        !m_window.m_pPostProcessingDockWidget)
        return;
    const bool exposures = mode == 1 || mode == 2;
    const bool postProcessing = mode == 3 || mode == 4;
    {
        // Showing, hiding and activating docks makes them emit signals. The blockers hold these
        // back until the closing brace, so that slots connected to a dock do not react to a
        // half-finished arrangement.
        const QSignalBlocker blockExposure(m_window.m_pExposureDock);
        const QSignalBlocker blockOperator(m_window.m_pHDROperatorDock);
        const QSignalBlocker blockPresets(m_window.m_pPresetsDockWidget);
        const QSignalBlocker blockPostProcessing(m_window.m_pPostProcessingDockWidget);
        m_window.m_pExposureDock->setVisible(exposures);
        m_window.m_pHDROperatorDock->setVisible(exposures);
        m_window.m_pPresetsDockWidget->setVisible(postProcessing);
        m_window.m_pPostProcessingDockWidget->setVisible(postProcessing);
        if (exposures) {
            // Both docks of this pair are set inactive, and modes 1 and 2 differ just in that 2
            // brings the operator dock to the front.
            m_window.m_pExposureDock->setActive(false);
            m_window.m_pHDROperatorDock->setActive(false);
            if (mode == 2)
                m_window.m_pHDROperatorDock->raise();
        } else if (postProcessing) {
            // Mode 3 makes the presets dock active and the post-processing dock the other one;
            // mode 4 swaps the two roles. Both are visible either way.
            HDRDockWidget* active = mode == 3 ? static_cast<HDRDockWidget*>(m_window.m_pPresetsDockWidget)
                                              : static_cast<HDRDockWidget*>(m_window.m_pPostProcessingDockWidget);
            HDRDockWidget* other = mode == 3 ? static_cast<HDRDockWidget*>(m_window.m_pPostProcessingDockWidget)
                                             : static_cast<HDRDockWidget*>(m_window.m_pPresetsDockWidget);
            other->setActive(false);
            active->setActive(true);
            active->raise();
        }
        // The action's check mark follows the mode, so modes 0, 1 and 2 clear it. The blockers
        // cover the docks and not this action, whose toggled signal is still emitted when the
        // state changes.
        m_window.postProcessingAct->setChecked(postProcessing);
    }
    m_window.m_pHDROperatorDock->UpdateDynamicRangeLabel();
}

void CDisplayManager::RefreshCompareDock()
{
    const bool operatorShown = m_window.m_pHDROperatorDock && m_window.m_pHDROperatorDock->isVisible();
    const bool postProcessingShown =
        m_window.m_pPostProcessingDockWidget && m_window.m_pPostProcessingDockWidget->isVisible();
    // The tests run from left to right, so the compare dock is asked to update just when the
    // operator or post-processing dock is visible, and the log line appears when it reports an
    // update.
    if ((operatorShown || postProcessingShown) && m_window.m_pCompareDock && m_window.m_pCompareDock->UpdateIfVisible())
        MainWindowLog("m_pCompareDock->Refresh()");
}

int CDisplayManager::GetProgressDelay() const
{
    if (!m_window.m_pExposureSeries)
        return 0;
    int width = 0;
    int height = 0;
    mergedImage(m_window.m_pExposureSeries, &width, &height);
    // Both factors become float before the multiplication, so a large picture cannot overflow int.
    // A 6000 x 4000 picture gives 24.0, and the delay is 0 if the preview limit is below that; a
    // picture exactly at the limit still gets 500.
    const float megapixels = static_cast<float>(width) * static_cast<float>(height) / 1000000.0f;
    return megapixels > MP_UI_GetPreviewMegapixels() ? 0 : 500;
}

bool CDisplayManager::EnsureExposureSeries()
{
    // Stays true for an existing series. It can turn false just when a series is created, and the
    // series is created even then, so the caller has to look at the return value.
    bool result = true;
    if (!m_window.m_pExposureSeries) {
        // With "Fenster immer anzeigen" a new series needs the RAW development
        // dialog's confirmation.
        if (MP_UI_GetRawDevelopmentMode() == 1 && m_window.m_pRAWDevelopmentWindow &&
            m_window.m_pRAWDevelopmentWindow->m_pShowAgainCheckBox->isChecked())
            result = m_window.m_pRAWDevelopmentWindow->m_bConfirmed;
        // Runs before the operator parameters are read below, so that values taken over from the
        // RAW development can be part of them.
        m_window.m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
        m_window.m_pExposureSeries = new CExposureSeries();
    }
    // Copied on every call and not just for a new series: operatorUpdated and
    // operatorUpdatedForced rely on this to bring the dock's settings into the existing one.
    m_window.m_pExposureSeries->m_strOperator = m_window.m_pHDROperatorDock->GetCurrentOperatorKernel();
    m_window.m_pHDROperatorDock->GetOperatorParameters(m_window.m_pExposureSeries->m_fParameters);
    return result;
}

void CDisplayManager::RecalcExposureSeries(bool refreshDisplay, bool skipPreviewPassInVideo)
{
    if (!m_window.m_pExposureSeries)
        return;
    {
        // The optional lets the progress session exist conditionally: during video processing none
        // is opened. The inner block ends the session before the display is refreshed.
        std::optional<HDRProgressThread> session;
        if (!MP_UI_GetVideoProcessing())
            session.emplace(1, GetProgressDelay());
        m_window.m_pExposureSeries->CalcHDR(true, skipPreviewPassInVideo);
    }
    if (refreshDisplay) {
        // The refresh leaves a single displayed exposure and returns to the merged image, since
        // the first argument is false.
        updateExposureDisplay(false, true, false);
        SwitchDockMode(1);
    }
}

void CDisplayManager::ResetExposureDockSelection()
{
    if (m_window.m_pExposureDock && m_window.m_pExposureSeries)
        m_window.m_pExposureDock->ResetDisplayState(m_window.m_pExposureSeries);
}

void CDisplayManager::RecalcInRealTime(bool force, const std::function<void()>& refresh)
{
    // Outside real-time mode nothing is computed and refresh is not called, so the window keeps
    // its picture until a later computation.
    if (!CApplicationState::Instance()->m_bRealTimeMode) {
        m_window.m_pImagePreview->MarkProjectModified(true);
        return;
    }
    HDRProgressThread session(1, GetProgressDelay());
    // The series is used untested, so callers make sure it exists. With force false the
    // computation may report that there was nothing to do, and then refresh is skipped. The
    // progress session stays open while refresh runs.
    if (m_window.m_pExposureSeries->CalcHDR(force, true))
        refresh();
}

// ---------------------------------------------------------------------------
// Exposure slots

void CDisplayManager::showResultImage()
{
    if (m_window.m_pExposureSeries) {
        m_window.m_pImagePreview->SetPixmap(m_window.m_pExposureSeries->GetPixmap(-1, -1));
        // The merged image is shown with the EXIF data of the series' master exposure.
        m_window.m_pExifDock->SetExifData(m_window.m_pExposureSeries->GetMaster());
        const QLabel* label = m_window.m_pHistogramDock->m_pHistogramLabel;
        RenderHistogram(m_window.m_pExposureSeries, false, label->width(), label->height(), true);
        // Cleared so that a later request for the same exposure counts as a new one and does not
        // toggle back to the merged image.
        m_window.m_pDisplayedExposure = nullptr;
    }
    m_window.m_pExposureDock->resetLabelHighlights();
    if (m_window.m_pPresetsDockWidget->isVisible())
        m_window.m_pPresetsDockWidget->resetLabelHighlights();
}

void CDisplayManager::weightSliderUpdated() { showResultImage(); }

void CDisplayManager::displayExposureColour(CExposure* pExposure)
{
    if (pExposure) {
        // Works as a toggle: asking for exposure A shows its colour, and asking for A again while
        // its colour is shown returns to the merged image. If A is shown as a weight map, the
        // request switches it to colour instead.
        if (pExposure == m_window.m_pDisplayedExposure && m_bDisplayColour) {
            showResultImage();
        } else {
            m_window.m_pImagePreview->SetPixmap(pExposure->GetPixmap(-1, -1));
            const QLabel* label = m_window.m_pHistogramDock->m_pHistogramLabel;
            RenderHistogram(pExposure, false, label->width(), label->height(), true);
            m_window.m_pDisplayedExposure = pExposure;
            m_bDisplayColour = true;
            m_window.m_pExifDock->SetExifData(pExposure);
        }
    }
    SwitchDockMode(1);
}

void CDisplayManager::displayExposureWeightmap(CExposure* pExposure)
{
    if (pExposure) {
        // The same toggle for the weight map, with the test turned round. After the return to the
        // merged image m_bDisplayColour stays false, but the displayed exposure is null, so the
        // next request for the same exposure differs from it and shows the map again.
        if (m_bDisplayColour || pExposure != m_window.m_pDisplayedExposure) {
            m_window.m_pImagePreview->SetPixmap(pExposure->GetWeightMapPixmap(-1, -1));
            const QLabel* label = m_window.m_pHistogramDock->m_pHistogramLabel;
            RenderHistogram(pExposure, false, label->width(), label->height(), true);
            m_window.m_pDisplayedExposure = pExposure;
            m_bDisplayColour = false;
            m_window.m_pExifDock->SetExifData(pExposure);
        } else {
            showResultImage();
        }
    }
    SwitchDockMode(1);
}

void CDisplayManager::activateExposure(CExposure* pExposure, bool bActive)
{
    if (pExposure && m_window.m_pExposureSeries) {
        // The state must be stored before the exposure changes, because the unforced computation
        // afterwards depends on what differs from it.
        m_window.m_pExposureSeries->StoreCalcState();
        pExposure->m_bActive = bActive;
        RecalcInRealTime(false, [this] { updateExposureDisplay(false, true, false); });
    }
    SwitchDockMode(1);
}

void CDisplayManager::syntheticExposure(CExposure* pExposure)
{
    if (!m_window.m_pExposureSeries) {
        SwitchDockMode(1);
        return;
    }
    const int count = m_window.m_pExposureSeries->GetExposureCount();
    // A synthetic exposure made from a file goes back through the RAW
    // preparation: one more category for each RAW development stage that runs.
    const bool fromFile = pExposure && pExposure->m_bSynthetic && !pExposure->GetFileName().isEmpty();
    int categories = 1;
    if (fromFile) {
        const SRawImportSettings settings = GetRawImportSettings();
        // Starts at 2 for a file. With alignment and its detail option on, optimizing on and
        // de-ghosting off, the total is 2 + 1 + 1 = 4.
        categories = 2;
        // Alignment adds a category just when at least one of its three parts is switched on as
        // well.
        if (settings.bAlignment &&
            (settings.bAlignDisplacement || settings.bAlignDetail || settings.bAlignMicroDetails))
            ++categories;
        if (settings.bOptimize)
            ++categories;
        if (settings.bDeGhost)
            ++categories;
    }
    {
        // A file's preparation shows its progress without delay; otherwise the delay depends on
        // the picture size.
        HDRProgressThread session(categories, fromFile ? 0 : GetProgressDelay());
        m_window.m_pExposureSeries->SyntheticExposure(pExposure, -1.0f, false, false);
        if (fromFile) {
            // The series is prepared before it is merged, so the merged image is computed from the
            // prepared exposures.
            m_window.m_pExposureSeries->PrepareSeries(pExposure);
            m_window.m_pExposureSeries->CalcHDR(false, true);
        }
    }
    const int newCount = m_window.m_pExposureSeries->GetExposureCount();
    // The counts tell whether an exposure was added or removed. If it went from 3 to 4, the
    // display returns to the merged image; if it stayed at 3, a displayed exposure remains on
    // show.
    updateExposureDisplay(count == newCount, true, false);
    if (!CApplicationState::Instance()->m_bRealTimeMode && count != newCount)
        m_window.m_pImagePreview->MarkProjectModified(true);
    SwitchDockMode(1);
}

void CDisplayManager::deleteExposure(CExposure* pExposure)
{
    if (pExposure && m_window.m_pExposureSeries) {
        {
            // The block closes the progress session before the display is rebuilt.
            HDRProgressThread session(1, GetProgressDelay());
            m_window.m_pExposureSeries->RemoveExposure(pExposure, true, false);
        }
        // The pointer is compared but not followed, as the exposure may be gone after the removal.
        // If the series still lists it, it is not cleared here.
        if (m_window.m_pDisplayedExposure == pExposure &&
            !m_window.m_pExposureSeries->GetExposures().contains(pExposure))
            m_window.m_pDisplayedExposure = nullptr;
        updateExposureDisplay(false, true, false);
        m_window.m_pImagePreview->MarkProjectModified(false);
    }
    SwitchDockMode(1);
}

void CDisplayManager::globalWeightChanged(CExposure* pExposure, float fGlobalWeight)
{
    if (pExposure && m_window.m_pExposureSeries) {
        // Tested before the new weight overwrites the old one: the preset choice goes back to
        // index 0 unless the weight was still -1.0.
        if (pExposure->m_fGlobalWeight != -1.0f)
            m_window.m_pExposureDock->ResetPresetToIndex(0);
        m_window.m_pExposureSeries->StoreCalcState();
        pExposure->m_fGlobalWeight = fGlobalWeight;
        // A weight that leaves the calculation state unchanged causes neither a computation nor a
        // modified mark. The refresh keeps a displayed exposure on show and updates just the
        // pictures in the dock.
        if (m_window.m_pExposureSeries->IsCalcStateChanged(false))
            RecalcInRealTime(false, [this] { updateExposureDisplay(true, true, true); });
    }
    SwitchDockMode(1);
}

void CDisplayManager::synExposureValueChanged(CExposure* pExposure, float fExposureValue)
{
    // An unchanged value ends here, after the dock switch, which saves the exposure from being
    // computed again.
    if (!pExposure || !m_window.m_pExposureSeries || fExposureValue == pExposure->m_fExposureValue) {
        SwitchDockMode(1);
        return;
    }
    const bool realTime = CApplicationState::Instance()->m_bRealTimeMode;
    m_window.m_pExposureSeries->StoreCalcState();
    bool computed = false;
    {
        HDRProgressThread session(1, GetProgressDelay());
        // A synthetic exposure is derived again from the master, any other is re-exposed itself.
        // If that one is the master, the synthetic exposures that depend on it have to follow.
        if (pExposure->m_bSynthetic) {
            pExposure->UpdateSynthetic(m_window.m_pExposureSeries->GetMaster(), fExposureValue);
        } else {
            pExposure->ReExpose(fExposureValue);
            if (pExposure == m_window.m_pExposureSeries->GetMaster())
                m_window.m_pExposureSeries->UpdateSyntheticExposures();
        }
        if (realTime)
            computed = m_window.m_pExposureSeries->CalcHDR(false, true);
    }
    // The exposure's own picture has changed even when no merge runs, so outside real-time mode
    // the display is refreshed regardless. In real-time mode it waits for a merge that really
    // computed.
    if (!realTime || computed)
        updateExposureDisplay(true, true, true);
    // updateExposureDisplay draws no histogram when it shows an exposure's colour, so the changed
    // exposure gets its histogram here.
    if (m_window.m_pDisplayedExposure)
        updateHistogram();
    if (!realTime)
        m_window.m_pImagePreview->MarkProjectModified(true);
    SwitchDockMode(1);
}

void CDisplayManager::operatorUpdated()
{
    if (m_window.m_pExposureSeries) {
        m_window.m_pExposureSeries->StoreCalcState();
        // The series exists at this point, so this call just copies the operator and its
        // parameters. It has to stand between storing the state and testing it, or the test would
        // find no difference.
        EnsureExposureSeries();
        // If the last single view was a weight map, a displayed exposure stays on show as its map;
        // after a colour view the display goes to the merged image.
        if (m_window.m_pExposureSeries->IsCalcStateChanged(false))
            RecalcInRealTime(false, [this] { updateExposureDisplay(!m_bDisplayColour, true, true); });
    }
    SwitchDockMode(2);
}

void CDisplayManager::operatorUpdatedForced()
{
    if (m_window.m_pExposureSeries) {
        m_window.m_pExposureSeries->StoreCalcState();
        EnsureExposureSeries();
        // Same as operatorUpdated but without the comparison: the computation is forced even when
        // the settings are the same.
        RecalcInRealTime(true, [this] { updateExposureDisplay(!m_bDisplayColour, true, true); });
    }
    SwitchDockMode(2);
}

void CDisplayManager::editExposureLatitude()
{
    MP_UI_SetPaintMode(1);
    m_window.m_pImagePreview->HideShowLimitsButton();
    updateExposureDisplay(false, true, false);
    // Checked before SwitchDockMode shows the dock below, so it tells whether the window comes
    // from another arrangement; then the EXIF data and label highlights are reset as well.
    if (!m_window.m_pExposureDock->isVisible())
        showResultImage();
    // With no current post-processing, the histogram methods and GetPostProcessingImage stop using
    // the display buffer.
    m_window.m_pCurrentPostProcessing = nullptr;
    SwitchDockMode(1);
    // Comes after the dock switch because it tests which docks are visible.
    RefreshCompareDock();
}

// The tool bar's flag is ignored; both overloads do the same.
void CDisplayManager::editWeightMaps(bool) { editWeightMaps(); }

// Unlike editExposureLatitude, this leaves the dock arrangement and the current post-processing as
// they are.
void CDisplayManager::editWeightMaps()
{
    MP_UI_SetPaintMode(1);
    m_window.m_pImagePreview->HideShowLimitsButton();
    updateExposureDisplay(false, true, false);
    RefreshCompareDock();
}

// ---------------------------------------------------------------------------
// Pictures for other windows

uint16_t* CDisplayManager::GetHDRImage(int* width, int* height) const
{
    // Zeroed first, so a caller without a document reads 0 x 0 along with the null pointer.
    reportSize(width, height, 0, 0);
    if (!m_window.m_pExposureSeries)
        return nullptr;
    // Local variables are needed because mergedImage writes through its pointers untested, while
    // callers here may pass null.
    int w = 0;
    int h = 0;
    uint16_t* image = mergedImage(m_window.m_pExposureSeries, &w, &h);
    reportSize(width, height, w, h);
    return image;
}

uint16_t* CDisplayManager::GetMasterImage(int* width, int* height) const
{
    // Called for the size alone: the reported size is that of the merged image at the current
    // mode. Without a master the result is null although a size may be reported, so callers must
    // test the pointer.
    GetHDRImage(width, height);
    const CExposure* master = m_window.m_pExposureSeries ? m_window.m_pExposureSeries->GetMaster() : nullptr;
    if (!master)
        return nullptr;
    return previewMode() ? master->m_pPreviewRGB : master->m_pRGB;
}

uint16_t* CDisplayManager::GetCurrentImage(int* width, int* height) const
{
    int w = 0;
    int h = 0;
    uint16_t* image = GetHDRImage(&w, &h);
    reportSize(width, height, w, h);
    // While the exposure dock is visible the merged image is the current picture; the display
    // buffer matters in the other arrangements.
    if (!image || !m_window.m_pExposureDock || m_window.m_pExposureDock->isVisible())
        return image;
    // Callers read the reported size, so a display buffer of another size (an
    // earlier document's) is never handed out under it.
    int bufferWidth = 0;
    int bufferHeight = 0;
    CPostProcessing::GetDisplayBufferSize(&bufferWidth, &bufferHeight);
    uint16_t* buffer = CPostProcessing::GetDisplayBuffer();
    // With a merged image of 1500 x 1000 and a buffer of 1200 x 800 the sizes differ, so the
    // merged image is returned, which matches the size already reported.
    return buffer && bufferWidth == w && bufferHeight == h ? buffer : image;
}

uint16_t* CDisplayManager::GetPostProcessingImage(int* width, int* height) const
{
    reportSize(width, height, 0, 0);
    // Null and 0 x 0 are also returned with a document loaded, as long as the exposure dock is
    // visible or no post-processing is current.
    if (!m_window.m_pExposureSeries || !m_window.m_pExposureDock || m_window.m_pExposureDock->isVisible() ||
        !m_window.m_pCurrentPostProcessing)
        return nullptr;
    int w = 0;
    int h = 0;
    // The size comes from the display buffer itself and not from the series, so it describes the
    // buffer returned below.
    CPostProcessing::GetDisplayBufferSize(&w, &h);
    reportSize(width, height, w, h);
    return CPostProcessing::GetDisplayBuffer();
}
