// The main window's side of the post-processing chain: the update that runs
// the current chain over the document at display size, the presets dock's
// two entries and the mode switches.
//
// Every slot that may run a chain holds a preset-preview pause from its first
// to its last step, so no tile preview starts in between.

#include "gui/mainwindow/display/post_processing_display.h"

#include "app/application_state.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "gui/docks/compare/compare_dock.h"
#include "gui/docks/exif/exif_dock.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/histogram/histogram_dock.h"
#include "gui/docks/info/info_dock.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/preset_preview_pause.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/mainwindow/main_window.h"
#include "gui/preview/image_preview.h"
#include "gui/tools/crop/crop_window.h"
#include "gui/tools/geometry/geometry_painter.h"
#include "gui/widgets/clickable_label.h"
#include "model/exposure_series.h"
#include "model/image_pixmaps.h"
#include "postprocessing/post_processing.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>
#include <QToolBar>

#include <cstdio>
#include <optional>

namespace {

constexpr uint32_t kCategoryPostProcessing = 5;

// The report of a chain run in the current progress session.
void announcePostProcessing()
{
    // A progress session must already be open: each caller creates its HDRProgressThread before
    // calling this. The category has to be added before the message that refers to it.
    ProgressAddCategory(kCategoryPostProcessing, 0);
    ProgressSendMessage(kCategoryPostProcessing,
                        QCoreApplication::translate("HDRMainWindow", "Berechne Post Processing"), 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
}

// When this is off, updateCurrentPostProcessing() only marks the picture as out of date; the chain
// then waits for a refresh or a picked preset.
bool realTimeMode() { return CApplicationState::Instance()->m_bRealTimeMode; }

// The save button is optional and may be null, while the reset button is expected on every box
// passed here.
void enableBoxButtons(HDRPresetGroupBox* box)
{
    box->m_pResetButton->setEnabled(true);
    if (box->m_pSaveButton)
        box->m_pSaveButton->setEnabled(true);
}

// The chain's bookkeeping at the start of a run over the main display buffer.
class CMainWindowChainHost : public IPostProcessingHost
{
public:
    void MarkProjectChanged() override
    {
        // Batch runs happen in their own thread and touch no window.
        if (!g_pMainWindow || QThread::currentThread() != g_pMainWindow->thread())
            return;
        g_pMainWindow->CentreViewOnFirstResult();
        if (g_pMainWindow->m_pImagePreview)
            g_pMainWindow->m_pImagePreview->MarkProjectModified(true);
    }
    // False tells the chain that nothing was read; the three outputs are then left untouched, so
    // the caller must not rely on them.
    bool ReadFilmTypeControls(int* id, float* strength, float* grain) override
    {
        // The panel's widgets are read on the GUI thread only.
        if (!g_pPostProcessingDockWidget || QThread::currentThread() != g_pPostProcessingDockWidget->thread())
            return false;
        g_pPostProcessingDockWidget->ReadFilmTypeControls(id, strength, grain);
        return true;
    }
    // The caller must expect null while there is no post-processing dock.
    const SFilmType* FilmType(int id) override
    {
        return g_pPostProcessingDockWidget ? g_pPostProcessingDockWidget->FilmTypeRecord(id) : nullptr;
    }
};

// The host keeps no state and reaches the window and the dock through their global pointers, so
// one static object serves all runs. InstallChainHost(false) takes it away from the chain again by
// setting a null host.
CMainWindowChainHost g_ChainHost;

}  // namespace

CPostProcessingDisplay::CPostProcessingDisplay(HDRMainWindow& window) : m_window(window) {}

void CPostProcessingDisplay::InstallChainHost(bool install)
{
    CPostProcessing::SetHost(install ? &g_ChainHost : nullptr);
}

// ---------------------------------------------------------------------------
// The current chain

void CPostProcessingDisplay::updateCurrentPostProcessing()
{
    const CPresetPreviewPause pause;
    CPostProcessing* chain = m_window.m_pCurrentPostProcessing;
    if (!m_window.m_pExposureSeries || !chain)
        return;
    int width = 0;
    int height = 0;
    const uint16_t* source = m_window.GetHDRImage(&width, &height);
    if (!source || !m_window.m_pImagePreview)
        return;
    // While a video is processed this runs frame after frame, so the dock switch, the tile run,
    // the progress session, the histogram and the compare dock are all left out.
    const bool video = MP_UI_GetVideoProcessing() != 0;
    if (!video)
        m_window.SwitchDockMode(4);

    // No preset may be highlighted, or there may be no presets dock. The null box then skips the
    // tile and button steps, and the main display is still updated.
    HDRPresetGroupBox* box =
        m_window.m_pPresetsDockWidget ? m_window.m_pPresetsDockWidget->highlightedPresetGroupBox() : nullptr;
    // With real-time mode off nothing is computed; the preview is only marked as modified. The
    // tile's buttons are still enabled, because the settings now differ from the preset, unless an
    // animation caused the change.
    if (!realTimeMode()) {
        m_window.m_pImagePreview->MarkProjectModified(true);
        if (box && !chain->m_bAnimation)
            enableBoxButtons(box);
        return;
    }

    const int fullWidth = m_window.m_pExposureSeries->m_iWidth;
    const int fullHeight = m_window.m_pExposureSeries->m_iHeight;
    // Taken once before the tile run, so the tile and the main display go by the same answer even
    // if Process() alters the flags.
    const bool changedOrForced = chain->m_bChanged || chain->m_bForceUpdate;
    // The highlighted tile is computed before the main display because both runs share
    // CPostProcessing's one display buffer. In the other order the buffer would end up holding the
    // tile, and CreateDisplayPixmap() below would show that in the preview.
    if (MP_UI_GetRealtimePreview() == 0 && box) {
        if (changedOrForced && !video) {
            chain->SetExposureSeries(m_window.m_pExposureSeries);
            if (!CPostProcessing::PrepareDisplayBuffer(source, width, height, box->m_pLabel->width(),
                                                       box->m_pLabel->height(), true))
                return;
            chain->Process(fullWidth, fullHeight, true);
            box->showPreview();
        }
        if (chain->m_bChanged && !chain->m_bAnimation)
            enableBoxButtons(box);
    }

    if (changedOrForced) {
        {
            // The optional lets a video run without a session, while a picture gets one that ends
            // with this block, also on the early return. The preview and histogram are therefore
            // updated after the progress has closed.
            std::optional<HDRProgressThread> session;
            if (!video) {
                session.emplace(1, m_window.GetProgressDelay());
                announcePostProcessing();
            }
            // The chain gets its series and the buffer its source before Process(), which takes
            // the document's full size although the buffer is prepared at the size of the merged
            // picture.
            chain->SetExposureSeries(m_window.m_pExposureSeries);
            if (!CPostProcessing::PrepareDisplayBuffer(source, width, height, width, height, false))
                return;
            chain->Process(fullWidth, fullHeight, false);
        }
        // A video refreshes the preview at most every 1,000 frames or 3 s.
        const bool refresh = !video || m_window.m_iVideoFrameCounter - m_window.m_iVideoRefreshFrame > 1000 ||
                             MP_GetElapsedMs(m_window.m_dVideoRefreshTime) >= 3000.0;
        if (refresh) {
            // Both marks move together, so whichever limit is reached first restarts both. After a
            // refresh at frame 200 the count allows the next one at frame 1201; if 3 s pass first,
            // at frame 230, the count then runs to 1231.
            m_window.m_iVideoRefreshFrame = m_window.m_iVideoFrameCounter;
            m_window.m_dVideoRefreshTime = MP_GetTimeStamp();
            const QPixmap pixmap = CPostProcessing::CreateDisplayPixmap(true, false);
            // A null pixmap means there is nothing to show; the preview then keeps its last
            // picture.
            if (!pixmap.isNull())
                m_window.m_pImagePreview->SetPixmap(pixmap);
        }
        if (!video) {
            const QLabel* label = m_window.m_pHistogramDock->m_pHistogramLabel;
            m_window.RenderHistogram(nullptr, true, label->width(), label->height(), true);
        }
    }
    // These follow even when the chain was neither changed nor forced and did not run.
    if (!video) {
        m_window.RefreshCompareDock();
        if (m_window.m_pGeometryPainter)
            m_window.m_pGeometryPainter->RefreshIfVisible();
    }
    // The flag covers a single update. Left set, it would keep the tile's buttons from being
    // enabled after the user's next own change.
    chain->m_bAnimation = false;
}

// Three cases share this code. A preview that is not forced computes only the tile from the
// series' small preview picture. A normal call updates only the main display from the merged
// picture. A forced chain does both, from the one source that bPreview selects.
void CPostProcessingDisplay::updatePostProcessing(CPostProcessing* pPostProcessing,
                                                  HDRPresetGroupBox* pPresetGroupBox, bool bPreview)
{
    const CPresetPreviewPause pause;
    // Whatever happens to the chain, the exposure labels lose their highlight.
    const auto resetExposureHighlights = qScopeGuard([this] { m_window.m_pExposureDock->resetLabelHighlights(); });
    if (!pPostProcessing || !m_window.m_pExposureSeries)
        return;
    CExposureSeries* series = m_window.m_pExposureSeries;
    // For the main display the size starts at zero and is filled in by GetHDRImage() together with
    // the source pointer.
    int width = bPreview ? series->m_iPreviewWidth : 0;
    int height = bPreview ? series->m_iPreviewHeight : 0;
    const uint16_t* source = bPreview ? series->m_pPreviewRGB : m_window.GetHDRImage(&width, &height);
    if (!source)
        return;
    // Kept in a local because it decides several steps below, while the chain's own flag is
    // cleared only at the very end.
    const bool forced = pPostProcessing->m_bForceUpdate;

    // The tile comes first for the shared display buffer's sake: after a forced call the buffer
    // has to hold the main picture, which the preview and the histogram are made from.
    if (bPreview || forced) {
        const int boxWidth = pPresetGroupBox ? pPresetGroupBox->m_pLabel->width() : 0;
        const int boxHeight = pPresetGroupBox ? pPresetGroupBox->m_pLabel->height() : 0;
        pPostProcessing->SetExposureSeries(series);
        if (!CPostProcessing::PrepareDisplayBuffer(source, width, height, boxWidth, boxHeight, true))
            return;
        pPostProcessing->Process(series->m_iWidth, series->m_iHeight, true);
        if (pPresetGroupBox)
            pPresetGroupBox->showPreview();
    }
    if (!bPreview || forced) {
        m_window.m_pPostProcessingDockWidget->SetCurrentPostProcessing(pPostProcessing);
        // Picking the chain that is already current does not run it again unless it is forced; the
        // docks and the calculated marks are still brought up to date.
        if (pPostProcessing != m_window.m_pCurrentPostProcessing || forced) {
            pPostProcessing->SetExposureSeries(series);
            if (!CPostProcessing::PrepareDisplayBuffer(source, width, height, width, height, bPreview))
                return;
            pPostProcessing->Process(series->m_iWidth, series->m_iHeight, bPreview);
            const QPixmap pixmap = CPostProcessing::CreateDisplayPixmap(true, bPreview);
            if (!pixmap.isNull())
                m_window.m_pImagePreview->SetPixmap(pixmap);
            const QLabel* label = m_window.m_pHistogramDock->m_pHistogramLabel;
            m_window.RenderHistogram(nullptr, true, label->width(), label->height(), true);
        }
        // All marks are reset before the picked box is set, otherwise the reset would take its
        // mark away too.
        m_window.m_pPresetsDockWidget->resetCalculatedStates();
        if (pPresetGroupBox)
            pPresetGroupBox->m_bCalculated = true;
        // Stored only after the comparison above; set any earlier, a newly picked chain would look
        // like the current one and never be run.
        m_window.m_pCurrentPostProcessing = pPostProcessing;
        m_window.m_pPostProcessingDockWidget->ResetSRZoomPreset();
    }
    m_window.RefreshCompareDock();
    // In histogram view the picture is set again even if the chain did not have to run.
    if (!bPreview && m_window.m_pImagePreview->IsHistogramView()) {
        const QPixmap pixmap = CPostProcessing::CreateDisplayPixmap(true, false);
        if (!pixmap.isNull())
            m_window.m_pImagePreview->SetPixmap(pixmap);
    }
    // The request is used up only once every step is done, so a return for want of a source or
    // buffer leaves the chain forced.
    pPostProcessing->m_bForceUpdate = false;
}

// A null chain still switches the docks and clears the modified mark, then stops. Otherwise this
// opens the progress session, which the longer overload does not do itself, and asks for the main
// display. With real-time mode off the chain is forced, so its tile is computed as well.
void CPostProcessingDisplay::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox)
{
    const CPresetPreviewPause pause;
    m_window.SwitchDockMode(3);
    m_window.m_pImagePreview->MarkProjectModified(false);
    if (!pPostProcessing)
        return;
    HDRProgressThread session(1, m_window.GetProgressDelay());
    announcePostProcessing();
    // A picked preset is computed even while real-time mode is off.
    if (!realTimeMode())
        pPostProcessing->m_bForceUpdate = true;
    updatePostProcessing(pPostProcessing, pPresetGroupBox, false);
}

// ---------------------------------------------------------------------------
// Mode switches

void CPostProcessingDisplay::previewModeToggled(bool bEnabled)
{
    const CPresetPreviewPause pause;
    // The mode is stored even without a document, so that it applies to the next one.
    CApplicationState::Instance()->m_bPreviewMode = bEnabled;
    if (!m_window.HasDocumentImage())
        return;
    CPostProcessing* chain = m_window.m_pCurrentPostProcessing;
    // The chain is rerun only if its result is what the window shows; while the exposures are
    // edited, the merge alone is enough.
    const bool postProcessingShown = chain && !m_window.m_pExposureDock->isVisible();
    {
        // The session counts its steps: 2 when the chain follows the merge, 1 for the merge alone.
        HDRProgressThread session(postProcessingShown ? 2 : 1, m_window.GetProgressDelay());
        // The answer is not used here; the call is made for its effect on the series before
        // CalcHDR().
        m_window.m_pExposureSeries->IsCalcStateChanged(true);
        m_window.m_pExposureSeries->CalcHDR(false, true);
        if (postProcessingShown) {
            announcePostProcessing();
            chain->SetExposureSeries(m_window.m_pExposureSeries);
            int width = 0;
            int height = 0;
            // Fetched after CalcHDR(), so that the pointer and size belong to the new merge and
            // not to the one made in the other mode.
            const uint16_t* source = m_window.GetHDRImage(&width, &height);
            if (!source || !CPostProcessing::PrepareDisplayBuffer(source, width, height, width, height, false))
                return;
            chain->Process(m_window.m_pExposureSeries->m_iWidth, m_window.m_pExposureSeries->m_iHeight, false);
            m_window.RefreshCompareDock();
            m_window.m_pPostProcessingDockWidget->ResetSRZoomPreset();
        }
    }
    // Done outside the block above, when the progress session has ended. The chain's picture comes
    // from the display buffer that Process() has just filled.
    if (postProcessingShown) {
        const QPixmap pixmap = CPostProcessing::CreateDisplayPixmap(true, false);
        if (!pixmap.isNull())
            m_window.m_pImagePreview->SetPixmap(pixmap);
        const QLabel* label = m_window.m_pHistogramDock->m_pHistogramLabel;
        m_window.RenderHistogram(nullptr, true, label->width(), label->height(), true);
    } else {
        m_window.updateExposureDisplay(true, true, true);
    }
    m_window.m_pImagePreview->MarkProjectModified(false);
    m_window.m_pImagePreview->actualSizeClicked();
    m_window.m_pHDROperatorDock->UpdateDynamicRangeLabel();
}

void CPostProcessingDisplay::realTimeModeToggled(bool bEnabled)
{
    // Set before refreshClicked(), which saves the mode and puts it back: it then finds true and
    // leaves true. Switching on thus catches up on changes that were only marked while the mode
    // was off.
    CApplicationState::Instance()->m_bRealTimeMode = bEnabled;
    if (bEnabled)
        refreshClicked();
    else
        m_window.m_pImagePreview->MarkProjectModified(false);
}

void CPostProcessingDisplay::refreshClicked()
{
    // While the exposures are edited there is no chain result to refresh.
    if (!m_window.m_pExposureDock->isVisible()) {
        // Real-time mode is lent for one update, because updateCurrentPostProcessing() would
        // otherwise stop after marking the picture. The force flag makes the chain run even when
        // none of its settings changed. Both are put back afterwards, so the user's chosen mode
        // stays.
        CApplicationState* state = CApplicationState::Instance();
        const bool realTime = state->m_bRealTimeMode;
        state->m_bRealTimeMode = true;
        // One local is used for setting and clearing, so the flag is taken from the same chain
        // that received it.
        CPostProcessing* chain = m_window.m_pCurrentPostProcessing;
        if (chain)
            chain->m_bForceUpdate = true;
        updateCurrentPostProcessing();
        state->m_bRealTimeMode = realTime;
        if (chain)
            chain->m_bForceUpdate = false;
    }
    m_window.m_pImagePreview->SetProcessedFlag(false);
    m_window.m_pImagePreview->MarkProjectModified(false);
}

void CPostProcessingDisplay::postProcessing()
{
    // A click on the checked action unchecks it; post-processing stays on.
    if (m_window.sender() == m_window.postProcessingAct && !m_window.postProcessingAct->isChecked()) {
        // Only the action's own click ends here. A call from other code, such as after loading a
        // document, goes on to the full switch below.
        m_window.SwitchDockMode(3);
        m_window.postProcessingAct->setChecked(true);
        return;
    }
    MP_UI_SetPaintMode(0);
    m_window.m_pImagePreview->ShowPreviewModeButton();
    if (!realTimeMode() && m_window.m_pExposureDock->isVisible())
        refreshClicked();

    // The session spans the rest of the function, so the report also covers the computing of all
    // preset tiles.
    HDRProgressThread session(1, m_window.GetProgressDelay());
    announcePostProcessing();
    m_window.m_pPresetsDockWidget->updateAllPreviews(true);
    m_window.m_pImagePreview->SetProcessedFlag(false);
    if (m_window.m_pExposureSeries)
        m_window.m_pExifDock->SetExifData(m_window.m_pExposureSeries->GetMaster());
    m_window.SwitchDockMode(3);
    m_window.RefreshCompareDock();
}

// The chain is forced for this one update only. Unlike refreshClicked() this respects real-time
// mode: when it is off, the main display is just marked as modified. The preset tiles are renewed
// in either case, also when no chain is current.
void CPostProcessingDisplay::ForceChainUpdate()
{
    CPostProcessing* chain = m_window.m_pCurrentPostProcessing;
    if (chain)
        chain->m_bForceUpdate = true;
    updateCurrentPostProcessing();
    if (chain)
        chain->m_bForceUpdate = false;
    m_window.m_pPresetsDockWidget->updateAllPreviews(true);
    m_window.m_pImagePreview->SetProcessedFlag(false);
}

// The merged picture itself stays valid, so no CalcHDR() is needed; only its display is renewed,
// and the chain is rerun if its result is on show.
void CPostProcessingDisplay::showLimitsClicked()
{
    if (!m_window.m_pExposureSeries)
        return;
    const bool editingExposures = m_window.m_pExposureDock->isVisible();
    m_window.updateExposureDisplay(true, editingExposures, false);
    if (!editingExposures)
        ForceChainUpdate();
}

void CPostProcessingDisplay::showHeatmapClicked()
{
    if (!m_window.m_pExposureSeries)
        return;
    // The session gets half the usual progress delay.
    HDRProgressThread session(1, m_window.GetProgressDelay() / 2);
    m_window.m_pExposureSeries->IsCalcStateChanged(true);
    m_window.m_pExposureSeries->CalcHDR(false, true);
    // Fullscreen counts like exposure editing here, whereas showLimitsClicked() passes the dock's
    // visibility alone.
    m_window.updateExposureDisplay(
        true, m_window.m_pExposureDock->isVisible() || m_window.showFullscreenAct->isChecked(), true);
}

void CPostProcessingDisplay::geometryClicked()
{
    if (!m_window.m_pExposureSeries)
        return;
    m_window.m_pCropWindow->Reset(true, false);
    {
        // The block ends this session before ForceChainUpdate(), which may open one of its own for
        // the chain.
        HDRProgressThread session(1, m_window.GetProgressDelay());
        m_window.m_pExposureSeries->IsCalcStateChanged(true);
        m_window.m_pExposureSeries->CalcHDR(true, false);
    }
    const bool editingExposures = m_window.m_pExposureDock->isVisible();
    m_window.updateExposureDisplay(true, editingExposures, true);
    // The chain's input has been merged anew, so its old result no longer fits the document even
    // though its settings are unchanged.
    if (!editingExposures)
        ForceChainUpdate();
}

// The chain's host calls this at the start of runs, but the view is centred once per request. In
// batch mode, or without a preview, the request stays pending for a later run instead of being
// used up.
void CPostProcessingDisplay::CentreViewOnFirstResult()
{
    if (MP_UI_GetBatchMode() != 0 || !m_window.m_bCentreViewPending || !m_window.m_pImagePreview)
        return;
    m_window.m_pImagePreview->CenterView();
    m_window.m_bCentreViewPending = false;
}
