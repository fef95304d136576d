// The main window's side of the post-processing chain: the update that runs
// the current chain over the document at display size, the presets dock's
// two entries, the mode switches, the original and result pictures of the
// preview's swap, and the arrangement after a series was loaded.
//
// Every slot that may run a chain holds a preset-preview pause from its first
// to its last step, so no tile preview starts in between.

#include "gui/mainwindow/main_window.h"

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

// Runs post-processing chains over the document's image and hands the results to the preview, the
// histogram and the compare dock. A run keeps a fixed order: the chain gets the exposure series,
// PrepareDisplayBuffer() takes the source and target size, Process() computes, and only then is a
// pixmap or histogram made. The slots share m_pCurrentPostProcessing, its m_bForceUpdate flag and
// the real-time mode, which together decide whether a run happens. Some slots set these for a
// single call and put them back afterwards. CMainWindowChainHost is the way back from a running
// chain to the window.
constexpr uint32_t kCategoryPostProcessing = 5;

// The report of a chain run in the current progress session.
void announcePostProcessing()
{
    // The callers open an HDRProgressThread first, as these calls report to whichever session is
    // current.
    ProgressAddCategory(kCategoryPostProcessing, 0);
    ProgressSendMessage(kCategoryPostProcessing,
                        QCoreApplication::translate("HDRMainWindow", "Berechne Post Processing"), 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
}

bool realTimeMode() { return CApplicationState::Instance()->m_bRealTimeMode; }

void enableBoxButtons(HDRPresetGroupBox* box)
{
    // The reset button is expected in every box, whereas the save button may be null.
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
    // On false the three outputs are untouched, so the caller has to check the result before using
    // them.
    bool ReadFilmTypeControls(int* id, float* strength, float* grain) override
    {
        // The panel's widgets are read on the GUI thread only.
        if (!g_pPostProcessingDockWidget || QThread::currentThread() != g_pPostProcessingDockWidget->thread())
            return false;
        g_pPostProcessingDockWidget->ReadFilmTypeControls(id, strength, grain);
        return true;
    }
    const SFilmType* FilmType(int id) override
    {
        return g_pPostProcessingDockWidget ? g_pPostProcessingDockWidget->FilmTypeRecord(id) : nullptr;
    }
};

CMainWindowChainHost g_ChainHost;

}  // namespace

// The host object has static storage, so the registered pointer stays valid for the whole run of
// the program; passing false detaches it.
void HDRMainWindow::InstallChainHost(bool install) { CPostProcessing::SetHost(install ? &g_ChainHost : nullptr); }

// ---------------------------------------------------------------------------
// The current chain

void HDRMainWindow::updateCurrentPostProcessing()
{
    // Reruns the chain that is already current. With real-time mode off nothing is computed: the
    // project is marked modified and the highlighted box gets its buttons. With it on, the box's
    // small picture comes first and the display-size picture second.
    const CPresetPreviewPause pause;
    CPostProcessing* chain = m_pCurrentPostProcessing;
    if (!m_pExposureSeries || !chain)
        return;
    int width = 0;
    int height = 0;
    const uint16_t* source = GetHDRImage(&width, &height);
    if (!source || !m_pImagePreview)
        return;
    const bool video = MP_UI_GetVideoProcessing() != 0;
    if (!video)
        SwitchDockMode(4);

    // Null is a normal answer here and means that no box is highlighted; the display-size run
    // below does not depend on it.
    HDRPresetGroupBox* box = m_pPresetsDockWidget ? m_pPresetsDockWidget->highlightedPresetGroupBox() : nullptr;
    if (!realTimeMode()) {
        m_pImagePreview->MarkProjectModified(true);
        if (box && !chain->m_bAnimation)
            enableBoxButtons(box);
        return;
    }

    const int fullWidth = m_pExposureSeries->m_iWidth;
    const int fullHeight = m_pExposureSeries->m_iHeight;
    // Taken once before both runs, so whatever the small run does to the flags cannot change the
    // decision for the display-size run.
    const bool changedOrForced = chain->m_bChanged || chain->m_bForceUpdate;
    if (MP_UI_GetRealtimePreview() == 0 && box) {
        if (changedOrForced && !video) {
            chain->SetExposureSeries(m_pExposureSeries);
            if (!CPostProcessing::PrepareDisplayBuffer(source, width, height, box->m_pLabel->width(),
                                                       box->m_pLabel->height(), true))
                return;
            // Process() gets the document's full size even for the small picture. For a 6000 x
            // 4000 series and a 150 x 100 label, the buffer is prepared for 150 x 100 while 6000
            // and 4000 are passed here.
            chain->Process(fullWidth, fullHeight, true);
            box->showPreview();
        }
        if (chain->m_bChanged && !chain->m_bAnimation)
            enableBoxButtons(box);
    }

    if (changedOrForced) {
        {
            // Optional because a video run opens no session of its own here. The surrounding
            // braces end the session before the pixmap is made and shown.
            std::optional<HDRProgressThread> session;
            if (!video) {
                session.emplace(1, GetProgressDelay());
                announcePostProcessing();
            }
            chain->SetExposureSeries(m_pExposureSeries);
            if (!CPostProcessing::PrepareDisplayBuffer(source, width, height, width, height, false))
                return;
            chain->Process(fullWidth, fullHeight, false);
        }
        // A video refreshes the preview at most every 1,000 frames or 3 s.
        const bool refresh = !video || m_iVideoFrameCounter - m_iVideoRefreshFrame > 1000 ||
                             MP_GetElapsedMs(m_dVideoRefreshTime) >= 3000.0;
        // If the last refresh was at frame 500, frame 1500 is not enough (the difference is 1000),
        // but frame 1501 is. Three elapsed seconds bring the refresh earlier.
        if (refresh) {
            // Both marks move together, so each limit counts from the same last refresh.
            m_iVideoRefreshFrame = m_iVideoFrameCounter;
            m_dVideoRefreshTime = MP_GetTimeStamp();
            const QPixmap pixmap = CPostProcessing::CreateDisplayPixmap(true, false);
            if (!pixmap.isNull())
                m_pImagePreview->SetPixmap(pixmap);
        }
        if (!video) {
            const QLabel* label = m_pHistogramDock->m_pHistogramLabel;
            RenderHistogram(nullptr, true, label->width(), label->height(), true);
        }
    }
    if (!video) {
        RefreshCompareDock();
        if (m_pGeometryPainter)
            m_pGeometryPainter->RefreshIfVisible();
    }
    // The flag covers one completed run. Until here it kept the box's buttons from being enabled;
    // the next change counts as an ordinary edit again.
    chain->m_bAnimation = false;
}

// Has two halves. The first draws the box's small picture, the second makes the chain current.
// With bPreview true and no force only the first runs, with bPreview false and no force only the
// second, and a forced chain goes through both.
void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                                         bool bPreview)
{
    const CPresetPreviewPause pause;
    // Whatever happens to the chain, the exposure labels lose their highlight.
    const auto resetExposureHighlights = qScopeGuard([this] { m_pExposureDock->resetLabelHighlights(); });
    if (!pPostProcessing || !m_pExposureSeries)
        return;
    CExposureSeries* series = m_pExposureSeries;
    // A preview starts from the series' reduced picture, whose size is known here. Otherwise the
    // sizes start at 0 and GetHDRImage() fills them in.
    int width = bPreview ? series->m_iPreviewWidth : 0;
    int height = bPreview ? series->m_iPreviewHeight : 0;
    const uint16_t* source = bPreview ? series->m_pPreviewRGB : GetHDRImage(&width, &height);
    if (!source)
        return;
    // Copied before any run, so both halves act on the same value.
    const bool forced = pPostProcessing->m_bForceUpdate;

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
        m_pPostProcessingDockWidget->SetCurrentPostProcessing(pPostProcessing);
        // A chain that is already current is not computed again unless forced; the marks and docks
        // below are still brought up to date.
        if (pPostProcessing != m_pCurrentPostProcessing || forced) {
            pPostProcessing->SetExposureSeries(series);
            if (!CPostProcessing::PrepareDisplayBuffer(source, width, height, width, height, bPreview))
                return;
            pPostProcessing->Process(series->m_iWidth, series->m_iHeight, bPreview);
            const QPixmap pixmap = CPostProcessing::CreateDisplayPixmap(true, bPreview);
            if (!pixmap.isNull())
                m_pImagePreview->SetPixmap(pixmap);
            const QLabel* label = m_pHistogramDock->m_pHistogramLabel;
            RenderHistogram(nullptr, true, label->width(), label->height(), true);
        }
        // The reset has to come before the mark, otherwise it would take away the one just set for
        // this box.
        m_pPresetsDockWidget->resetCalculatedStates();
        if (pPresetGroupBox)
            pPresetGroupBox->m_bCalculated = true;
        // Assigned only after the run, since the comparison above needs the previous chain. If the
        // buffer could not be prepared, the previous chain stays in this member.
        m_pCurrentPostProcessing = pPostProcessing;
        m_pPostProcessingDockWidget->ResetSRZoomPreset();
    }
    RefreshCompareDock();
    // The histogram view gets a new pixmap here even if the chain was already current and nothing
    // was computed.
    if (!bPreview && m_pImagePreview->IsHistogramView()) {
        const QPixmap pixmap = CPostProcessing::CreateDisplayPixmap(true, false);
        if (!pixmap.isNull())
            m_pImagePreview->SetPixmap(pixmap);
    }
    // The request counts as served only at this point. A run that returned earlier keeps its flag
    // and is forced again next time.
    pPostProcessing->m_bForceUpdate = false;
}

// Entry for a picked preset: it opens the progress session and then leaves the work to the
// overload above with bPreview false. A null chain only switches the docks and clears the modified
// mark.
void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox)
{
    const CPresetPreviewPause pause;
    SwitchDockMode(3);
    m_pImagePreview->MarkProjectModified(false);
    if (!pPostProcessing)
        return;
    HDRProgressThread session(1, GetProgressDelay());
    announcePostProcessing();
    // A picked preset is computed even while real-time mode is off.
    if (!realTimeMode())
        pPostProcessing->m_bForceUpdate = true;
    // With real-time mode off the flag just set makes both halves run, and the callee clears it
    // once it gets to its end.
    updatePostProcessing(pPostProcessing, pPresetGroupBox, false);
}

// ---------------------------------------------------------------------------
// Mode switches

void HDRMainWindow::previewModeToggled(bool bEnabled)
{
    const CPresetPreviewPause pause;
    // Stored before the document check, so the choice also holds for a document loaded later.
    CApplicationState::Instance()->m_bPreviewMode = bEnabled;
    if (!HasDocumentImage())
        return;
    CPostProcessing* chain = m_pCurrentPostProcessing;
    const bool postProcessingShown = chain && !m_pExposureDock->isVisible();
    {
        // Two steps when the chain follows the merge, one when the exposures are shown and only
        // the merge runs.
        HDRProgressThread session(postProcessingShown ? 2 : 1, GetProgressDelay());
        m_pExposureSeries->IsCalcStateChanged(true);
        m_pExposureSeries->CalcHDR(false, true);
        if (postProcessingShown) {
            announcePostProcessing();
            chain->SetExposureSeries(m_pExposureSeries);
            int width = 0;
            int height = 0;
            // Fetched after CalcHDR(), so that pixels and size belong to the new merge.
            const uint16_t* source = GetHDRImage(&width, &height);
            if (!source || !CPostProcessing::PrepareDisplayBuffer(source, width, height, width, height, false))
                return;
            chain->Process(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, false);
            RefreshCompareDock();
            m_pPostProcessingDockWidget->ResetSRZoomPreset();
        }
    }
    if (postProcessingShown) {
        const QPixmap pixmap = CPostProcessing::CreateDisplayPixmap(true, false);
        if (!pixmap.isNull())
            m_pImagePreview->SetPixmap(pixmap);
        const QLabel* label = m_pHistogramDock->m_pHistogramLabel;
        RenderHistogram(nullptr, true, label->width(), label->height(), true);
    } else {
        updateExposureDisplay(true, true, true);
    }
    m_pImagePreview->MarkProjectModified(false);
    m_pImagePreview->actualSizeClicked();
    m_pHDROperatorDock->UpdateDynamicRangeLabel();
}

void HDRMainWindow::realTimeModeToggled(bool bEnabled)
{
    // Has to be set before refreshClicked(), which saves the mode and restores it at its end; it
    // would otherwise restore the old value.
    CApplicationState::Instance()->m_bRealTimeMode = bEnabled;
    if (bEnabled)
        refreshClicked();
    else
        m_pImagePreview->MarkProjectModified(false);
}

void HDRMainWindow::refreshClicked()
{
    // While the exposures are edited there is no chain result to refresh.
    if (!m_pExposureDock->isVisible()) {
        CApplicationState* state = CApplicationState::Instance();
        const bool realTime = state->m_bRealTimeMode;
        // updateCurrentPostProcessing() computes nothing while the mode is off, so it is switched
        // on for this one call. With the mode off, false is saved, true holds during the run and
        // false returns afterwards.
        state->m_bRealTimeMode = true;
        CPostProcessing* chain = m_pCurrentPostProcessing;
        if (chain)
            chain->m_bForceUpdate = true;
        updateCurrentPostProcessing();
        state->m_bRealTimeMode = realTime;
        // Cleared through the local pointer, so it is the same chain that was set above, even if
        // the current one changed meanwhile.
        if (chain)
            chain->m_bForceUpdate = false;
    }
    // Comes after the run, because a chain can report back through MarkProjectChanged() and set
    // the modified mark again.
    m_pImagePreview->SetProcessedFlag(false);
    m_pImagePreview->MarkProjectModified(false);
}

void HDRMainWindow::postProcessing()
{
    // A click on the checked action unchecks it; post-processing stays on.
    if (sender() == postProcessingAct && !postProcessingAct->isChecked()) {
        SwitchDockMode(3);
        postProcessingAct->setChecked(true);
        return;
    }
    MP_UI_SetPaintMode(0);
    m_pImagePreview->ShowPreviewModeButton();
    // As the exposure dock is visible in this case, refreshClicked() leaves out the chain run and
    // only resets the preview's two marks.
    if (!realTimeMode() && m_pExposureDock->isVisible())
        refreshClicked();

    HDRProgressThread session(1, GetProgressDelay());
    announcePostProcessing();
    m_pPresetsDockWidget->updateAllPreviews(true);
    m_pImagePreview->SetProcessedFlag(false);
    if (m_pExposureSeries)
        m_pExifDock->SetExifData(m_pExposureSeries->GetMaster());
    SwitchDockMode(3);
    RefreshCompareDock();
}

// Unlike refreshClicked() this leaves the real-time mode as it is: with the mode off the current
// chain is only marked as modified. The box previews are renewed in either case, even without a
// current chain.
void HDRMainWindow::ForceChainUpdate()
{
    CPostProcessing* chain = m_pCurrentPostProcessing;
    if (chain)
        chain->m_bForceUpdate = true;
    updateCurrentPostProcessing();
    if (chain)
        chain->m_bForceUpdate = false;
    m_pPresetsDockWidget->updateAllPreviews(true);
    m_pImagePreview->SetProcessedFlag(false);
}

void HDRMainWindow::showLimitsClicked()
{
    if (!m_pExposureSeries)
        return;
    const bool editingExposures = m_pExposureDock->isVisible();
    // The exposure display is renewed in both cases; the chain's result has to follow only when it
    // is what the user sees.
    updateExposureDisplay(true, editingExposures, false);
    if (!editingExposures)
        ForceChainUpdate();
}

void HDRMainWindow::showHeatmapClicked()
{
    if (!m_pExposureSeries)
        return;
    // The session gets half the usual delay: 500 where GetProgressDelay() returns 1000.
    HDRProgressThread session(1, GetProgressDelay() / 2);
    m_pExposureSeries->IsCalcStateChanged(true);
    m_pExposureSeries->CalcHDR(false, true);
    updateExposureDisplay(true, m_pExposureDock->isVisible() || showFullscreenAct->isChecked(), true);
}

void HDRMainWindow::geometryClicked()
{
    if (!m_pExposureSeries)
        return;
    m_pCropWindow->Reset(true, false);
    {
        // The braces end this session before ForceChainUpdate(), whose chain run can open one of
        // its own.
        HDRProgressThread session(1, GetProgressDelay());
        m_pExposureSeries->IsCalcStateChanged(true);
        m_pExposureSeries->CalcHDR(true, false);
    }
    const bool editingExposures = m_pExposureDock->isVisible();
    updateExposureDisplay(true, editingExposures, true);
    if (!editingExposures)
        ForceChainUpdate();
}

void HDRMainWindow::CentreViewOnFirstResult()
{
    // The chain host calls this at each reported run, but the pending flag lets the view be
    // centred once. Batch mode returns before the flag is used up, so the centring stays due.
    if (MP_UI_GetBatchMode() != 0 || !m_bCentreViewPending || !m_pImagePreview)
        return;
    m_pImagePreview->CenterView();
    m_bCentreViewPending = false;
}

// ---------------------------------------------------------------------------
// Pictures of the preview's swap

void HDRMainWindow::PixmapFromBuffer(QPixmap& pixmap, const uint16_t* buffer, int width, int height)
{
    // An unusable buffer or size leaves the pixmap as it was. The callers pass in a fresh one and
    // so return a null pixmap.
    if (buffer && width > 0 && height > 0)
        pixmap = CreatePixmapFromRGB48(buffer, width, height, width, height);
}

QPixmap HDRMainWindow::GetOriginalPixmap() const
{
    QPixmap pixmap;
    int width = 0;
    int height = 0;
    // The original is what the chain starts from, the merged image, as long as post-processing is
    // checked and no video is loaded. In the other cases it is the master image.
    const uint16_t* buffer = !m_bVideoIsLoaded && postProcessingAct->isChecked() ? GetHDRImage(&width, &height)
                                                                                  : GetMasterImage(&width, &height);
    PixmapFromBuffer(pixmap, buffer, width, height);
    return pixmap;
}

QPixmap HDRMainWindow::GetResultPixmap() const
{
    QPixmap pixmap;
    int width = 0;
    int height = 0;
    // Without post-processing the result is the displayed exposure, as picture or weight map, or
    // else the merged image.
    if (!postProcessingAct->isChecked()) {
        if (m_pDisplayedExposure)
            return m_bDisplayColour ? m_pDisplayedExposure->GetPixmap(-1, -1)
                                    : m_pDisplayedExposure->GetWeightMapPixmap(-1, -1);
        if (m_pExposureSeries && m_pExposureDock) {
            const uint16_t* merged = GetHDRImage(&width, &height);
            PixmapFromBuffer(pixmap, merged, width, height);
        }
        return pixmap;
    }
    if (m_pExposureSeries && m_pCurrentPostProcessing && !m_pExposureDock->isVisible()) {
        // Size and pixels both come from the chain's display buffer, so this shows the last run
        // without computing anything.
        CPostProcessing::GetDisplayBufferSize(&width, &height);
        PixmapFromBuffer(pixmap, CPostProcessing::GetDisplayBuffer(), width, height);
    }
    return pixmap;
}

// ---------------------------------------------------------------------------
// A loaded document

void HDRMainWindow::ShowLoadedSeries(bool fromProject, bool bPostProcessing)
{
    if (!m_pExposureSeries)
        return;
    // Only a project saved without post-processing opens for editing its exposures. The other
    // three combinations of the two flags lead to the presets.
    const bool editExposures = fromProject && !bPostProcessing;
    MP_UI_SetPaintMode(0);
    updateExposureDisplay(false, true, false);
    m_pExifDock->SetExifData(m_pExposureSeries->GetMaster());

    // The docks are arranged before postProcessing() is called further down, because that slot
    // asks whether the exposure dock is visible.
    m_pExposureDock->setVisible(editExposures);
    m_pHDROperatorDock->setVisible(editExposures);
    m_pExifDock->setVisible(showExifAct->isChecked());
    m_pHistogramDock->setVisible(showHistogramAct->isChecked());
    m_pPresetsDockWidget->setVisible(!editExposures);
    m_pPostProcessingDockWidget->setVisible(!editExposures);

    // With no current chain, the first picked preset always differs from it and is computed for
    // the new document.
    m_pCurrentPostProcessing = nullptr;
    m_pImagePreview->setVisible(true);
    m_pImagePreview->HidePreviewModeButton();
    if (m_pExposureSeries->IsCalcStateChanged(true))
        m_pImagePreview->SetProcessedFlag(false);

    m_pExposureDock->ScrollToTop();
    m_pInfoDockWidget->setSizeConstrained(true);
    m_pInfoDockWidget->setVisible(showInfoAct->isChecked());
    showInfoAct->setEnabled(true);
    m_pInfoDockWidgetStart->hide();
    for (QAction* action : {saveProjectAsAct, frameColorAct, setUndoAct, timelineWindowAct})
        action->setEnabled(true);
    SetToolBarByMode(true);
    toolBarImage->setVisible(true);
    // The effects of the chain read the system textures by slot.
    if (!m_bTexturesLoaded)
        LoadAllTextures();

    if (editExposures)
        SwitchDockMode(1);
    else
        postProcessing();
    if (compareWindowAct->isChecked())
        m_pCompareDock->show();
}

void HDRMainWindow::LoadVideoFrameImage(QString path, bool flipX, bool flipY, int level)
{
    if (!m_pExposureSeries)
        return;
    // Waits for previews still being made, because the master's pixels are overwritten below.
    if (m_pPresetsDockWidget->isVisible())
        m_pPresetsDockWidget->waitForPreviewCreation();
    CExposure* master = m_pExposureSeries->GetMaster();
    if (!master || !master->m_pRGB)
        return;
    const int width = m_pExposureSeries->m_iWidth;
    const int height = m_pExposureSeries->m_iHeight;
    int loadedWidth = 0;
    int loadedHeight = 0;
    // A frame that cannot be read leaves the document as it was.
    const int result = LoadImageToBuffer(path, width, height, master->m_pRGB, &loadedWidth, &loadedHeight, false);
    if (result != 0) {
        std::printf("HDRMainWindow::LoadVideoFrameImage() -> Frame not loaded (%d): %s\n", result,
                    path.toLocal8Bit().constData());
        // Standard output may be buffered; the flush brings the line out at once.
        std::fflush(stdout);
        return;
    }
    // Works on the master in place, before previews, synthetic exposures and the merge are derived
    // from it.
    ReduceVideoArtefacts(master->m_pRGB, width, height, flipX, flipY, level);
    if (m_pExposureSeries) {
        ApplyMasterExposure(width, height, master->m_pRGB);
        m_pExposureSeries->UpdatePreviews();
        m_pExposureSeries->UpdateSyntheticExposures();
        RecalcExposureSeries(m_pExposureDock->isVisible(), false);
    }
    // While the exposures are being edited no chain result is on display, so the chain is left
    // alone.
    if (!m_pExposureDock->isVisible())
        m_pPostProcessingDockWidget->ForcePostProcessingUpdate(true, true);
    if (m_pPresetsDockWidget->isVisible())
        m_pPresetsDockWidget->updateAllPreviews(true);
}
