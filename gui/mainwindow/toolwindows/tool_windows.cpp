// The options window and the batch window in its two uses (batch processing
// and image browser), run modally, and what they bring into the document.

#include "gui/mainwindow/toolwindows/tool_window_manager.h"

#include "gui/mainwindow/main_window.h"

#include "app/statistic.h"
#include "engine/progress/progress_thread.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "gui/batch/batch_window.h"
#include "gui/docks/compare/compare_dock.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/mainwindow/themed_question_box.h"
#include "gui/options/options_window.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/button_styles.h"
#include "model/exposure_series.h"
#include "postprocessing/post_processing.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

// Runs after the batch window has closed, for both of its uses. The entries win over the plain
// file list, so when both are filled only the entries are loaded.
void CToolWindowManager::LoadBatchResult()
{
    MP_ClearBuffer();
    if (!m_window.m_pBatchWindow->m_vResultEntries.isEmpty()) {
        m_window.loadExposureLatitudeVecSExp(m_window.m_pBatchWindow->m_vResultEntries, true);
    } else if (!m_window.m_pBatchWindow->m_listResultFiles.isEmpty()) {
        // Reached only with no entries; the files then load through the same call that loadVideo
        // uses for its first frame.
        m_window.loadExposureLatitude(QStringList(m_window.m_pBatchWindow->m_listResultFiles), true);
    } else if (!m_window.m_pExposureSeries) {
        // A later start may have loaded its file while the window was open.
        m_window.saveProjectAct->setEnabled(false);
        m_window.newProject();
    }
}

void CToolWindowManager::batchProcessing() { RunBatchProcessing(false); }

void CToolWindowManager::batchProcessingHDR32() { RunBatchProcessing(true); }

// Both batch commands end up here. The flag picks the debug line and the mode handed to the
// window, and the rest of the path is shared.
void CToolWindowManager::RunBatchProcessing(bool hdr32)
{
    if (MP_UI_GetDebugOutput())
        printf(hdr32 ? "HDRMainWindow::batchProcessingHDR32()\n" : "HDRMainWindow::batchProcessing()\n");
    if (m_window.RefuseInFilterPluginMode(eFPI_BATCH_PROCESSING))
        return;
    // Once a run, and only for a call that got past the refusal.
    if (m_bBatchInfoPending) {
        // Cleared before the box opens: exec() runs its own event loop, and a second call arriving
        // meanwhile must not open the box again.
        m_bBatchInfoPending = false;
        QMessageBox box;
        QPushButton* next = box.addButton(tr("Weiter"), QMessageBox::AcceptRole);
        SetGreenButtonStyle(next);
        box.setIcon(QMessageBox::Information);
        box.setText(tr("Stapelverarbeitung Infobox Überschrift"));
        box.setInformativeText(tr("Stapelverarbeitung Infobox Text bei erstem Aufruf"));
        box.setStyleSheet(ThemedQuestionBoxStyleSheet(180));
        box.exec();
    }
    // An open series has to go first. When newProject() returns false the batch window stays
    // closed and the document is kept; without a series it isn't called at all.
    if (m_window.m_pExposureSeries && !m_window.newProject())
        return;
    if (m_window.m_pHDRStatistic)
        m_window.m_pHDRStatistic->Add("m_iBatchProcessingOpened", 1);
    // One window object serves batch processing and browsing, so both modes are set before every
    // exec(); otherwise the mode of the previous use would carry over.
    m_window.m_pBatchWindow->SetBrowserMode(false);
    m_window.m_pBatchWindow->SetHDR32Mode(hdr32);
    m_window.m_pBatchWindow->exec();
    LoadBatchResult();
}

// Opens the same window as a browser. It differs from the batch path in dropping an open series
// through resetProject(), with the compare dock's updates locked meanwhile.
void CToolWindowManager::exposureSeriesBrowse()
{
    if (m_window.RefuseInFilterPluginMode(eFPI_IMAGE_BROWSER))
        return;
    if (m_window.m_pExposureSeries) {
        if (m_window.m_pCompareDock)
            m_window.m_pCompareDock->SetUpdateLocked(true, false);
        // The result is kept until the lock is released, so a reset that returns false doesn't
        // leave the compare dock locked.
        const bool reset = m_window.resetProject();
        if (m_window.m_pCompareDock)
            m_window.m_pCompareDock->SetUpdateLocked(false, false);
        if (!reset)
            return;
    }
    if (m_window.m_pHDRStatistic)
        m_window.m_pHDRStatistic->Add("m_iImageBrowserOpened", 1);
    m_window.m_pBatchWindow->SetBrowserMode(true);
    m_window.m_pBatchWindow->SetHDR32Mode(false);
    m_window.m_pBatchWindow->exec();
    LoadBatchResult();
}

void CToolWindowManager::properties()
{
    if (m_window.m_pHDRStatistic)
        m_window.m_pHDRStatistic->Add("m_iOptionsOpened", 1);
    // Decided once, before the dialog opens, so the wait before it and the refresh after it always
    // go together.
    const bool previews =
        m_window.m_pExposureSeries && m_window.postProcessingAct->isChecked() && m_window.m_pPresetsDockWidget;
    if (previews)
        m_window.m_pPresetsDockWidget->waitForPreviewCreation();
    m_window.m_pOptionsWindow->exec();
    // Closing the window without applying skips the recalculation, and so does having no series.
    if (m_window.m_pExposureSeries && m_window.m_pOptionsWindow->m_bApplied) {
        m_window.CheckUndoSpace(false);
        {
            // The block ends the progress session before the display is updated below.
            HDRProgressThread session(1, m_window.GetProgressDelay());
            // Forced, since new options change the result without changing the series.
            m_window.m_pExposureSeries->CalcHDR(true, false);
        }
        if (m_window.m_pExposureDock && m_window.m_pExposureDock->isVisible()) {
            m_window.updateExposureDisplay(true, true, false);
        } else {
            if (CPostProcessing* chain = m_window.m_pCurrentPostProcessing) {
                // Raised for this one update only; left on, it would also force later ones.
                chain->m_bForceUpdate = true;
                m_window.updateCurrentPostProcessing();
                chain->m_bForceUpdate = false;
            }
            m_window.m_pImagePreview->MarkProjectModified(false);
        }
    }
    // Stands outside the branch above, so the previews are refreshed even when nothing was
    // applied.
    if (previews)
        m_window.m_pPresetsDockWidget->updateAllPreviews(true);
}
