// The options window and the batch window in its two uses (batch processing
// and image browser), run modally, and what they bring into the document.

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

// Runs the batch and options windows modally and carries their results into the document. Both
// uses of the batch window follow one order: refuse in filter plug-in mode, clear an existing
// project, set the window's two modes, run it and call LoadBatchResult. That method prefers result
// entries over plain result files and starts a new project when there are neither. The options
// window recalculates the loaded series only if its settings were applied.
void HDRMainWindow::LoadBatchResult()
{
    MP_ClearBuffer();
    if (!m_pBatchWindow->m_vResultEntries.isEmpty()) {
        loadExposureLatitudeVecSExp(m_pBatchWindow->m_vResultEntries, true);
    } else if (!m_pBatchWindow->m_listResultFiles.isEmpty()) {
        // Passes a copy, so the load works on a list of its own and not on the window's member.
        loadExposureLatitude(QStringList(m_pBatchWindow->m_listResultFiles), true);
    } else {
        // An enabled save action stands for unsaved changes, as in the window title, so it is
        // switched off before the project is started anew.
        saveProjectAct->setEnabled(false);
        newProject();
    }
}

void HDRMainWindow::batchProcessing() { RunBatchProcessing(false); }

void HDRMainWindow::batchProcessingHDR32() { RunBatchProcessing(true); }

void HDRMainWindow::RunBatchProcessing(bool hdr32)
{
    if (MP_UI_GetDebugOutput())
        printf(hdr32 ? "HDRMainWindow::batchProcessingHDR32()\n" : "HDRMainWindow::batchProcessing()\n");
    if (RefuseInFilterPluginMode(eFPI_BATCH_PROCESSING))
        return;
    // Once a run, and only for a call that got past the refusal.
    if (m_bBatchInfoPending) {
        // Cleared before the box runs its own event loop, so a second call arriving meanwhile does
        // not show it again.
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
    // newProject() is called only when a series is loaded; a false result means the current work
    // stays, and the batch window is not opened.
    if (m_pExposureSeries && !newProject())
        return;
    if (m_pHDRStatistic)
        m_pHDRStatistic->Add("m_iBatchProcessingOpened", 1);
    // The same window also serves as image browser, so both modes are set on each run to overwrite
    // what the last use left behind.
    m_pBatchWindow->SetBrowserMode(false);
    m_pBatchWindow->SetHDR32Mode(hdr32);
    m_pBatchWindow->exec();
    LoadBatchResult();
}

void HDRMainWindow::exposureSeriesBrowse()
{
    if (RefuseInFilterPluginMode(eFPI_IMAGE_BROWSER))
        return;
    if (m_pExposureSeries) {
        if (m_pCompareDock)
            m_pCompareDock->SetUpdateLocked(true, false);
        const bool reset = resetProject();
        // Released before the result is looked at, so the compare dock does not stay locked when
        // the reset is refused.
        if (m_pCompareDock)
            m_pCompareDock->SetUpdateLocked(false, false);
        if (!reset)
            return;
    }
    if (m_pHDRStatistic)
        m_pHDRStatistic->Add("m_iImageBrowserOpened", 1);
    m_pBatchWindow->SetBrowserMode(true);
    m_pBatchWindow->SetHDR32Mode(false);
    m_pBatchWindow->exec();
    LoadBatchResult();
}

void HDRMainWindow::properties()
{
    if (m_pHDRStatistic)
        m_pHDRStatistic->Add("m_iOptionsOpened", 1);
    // Fixed before the window opens, so the wait here and the refresh at the end depend on the
    // same answer.
    const bool previews = m_pExposureSeries && postProcessingAct->isChecked() && m_pPresetsDockWidget;
    if (previews)
        m_pPresetsDockWidget->waitForPreviewCreation();
    m_pOptionsWindow->exec();
    if (m_pExposureSeries && m_pOptionsWindow->m_bApplied) {
        CheckUndoSpace(false);
        {
            // The inner block ends the progress session as soon as the calculation is done, before
            // the display is refreshed.
            HDRProgressThread session(1, GetProgressDelay());
            // Forced, since new options change the result without changing the series.
            m_pExposureSeries->CalcHDR(true, false);
        }
        if (m_pExposureDock && m_pExposureDock->isVisible()) {
            updateExposureDisplay(true, true, false);
        } else {
            if (CPostProcessing* chain = m_pCurrentPostProcessing) {
                // The flag is raised for this one update only; left set, it would force later
                // updates as well.
                chain->m_bForceUpdate = true;
                updateCurrentPostProcessing();
                chain->m_bForceUpdate = false;
            }
            m_pImagePreview->MarkProjectModified(false);
        }
    }
    // Runs after the recalculation so the previews see the new result, and also after a cancelled
    // window, since preview creation was waited for in that case too.
    if (previews)
        m_pPresetsDockWidget->updateAllPreviews(true);
}
