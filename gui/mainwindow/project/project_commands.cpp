// The project commands: new, open, save, save as, the example projects, the
// question before changed work is lost, and the recovery save. Every load
// starts with the document reset, which the user may refuse.
//
// Still waiting in the reset: the fusion dock's RAW deghost values, preset
// and depth-map controls, and the crop, panorama, stencil, sequence and RAW
// module resets, which come with their full windows.

#include "gui/mainwindow/project/project_manager.h"

#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/loading/loading_manager.h"

#include "app/application_state.h"
#include "app/statistic.h"
#include "engine/engine_init.h"
#include "engine/filters/mask_curve_blend.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "gui/batch/benchmark_window.h"
#include "gui/docks/compare/compare_dock.h"
#include "gui/docks/exif/exif_dock.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/info/info_dock.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/docks/operator/preset_choosers.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/docks/timeline/timeline_dock.h"
#include "gui/docks/video/video_dock.h"
#include "gui/mainwindow/engine_flag_scope.h"
#include "gui/mainwindow/loading/last_dialog_path.h"
#include "gui/mainwindow/themed_question_box.h"
#include "gui/options/options_window.h"
#include "gui/preview/image_preview.h"
#include "gui/raw/raw_windows.h"
#include "gui/tools/crop/crop_window.h"
#include "gui/tools/editing_tools.h"
#include "gui/tools/geometry/geometry_painter.h"
#include "gui/widgets/file_names.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/typed_value.h"
#include "gui/windows/about_window.h"
#include "gui/windows/algorithm_browser.h"
#include "gui/windows/panorama_view.h"
#include "gui/windows/sequence_player.h"
#include "gui/windows/shortcut_window.h"
#include "gui/windows/sr_compare/sr_compare_window.h"
#include "gui/windows/statistic_window.h"
#include "gui/windows/style_select_window.h"
#include "gui/windows/tm_style_window.h"
#include "model/exposure_series.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QToolBar>

#include <cstdio>

namespace {

// Completes the example file names in exampleProject; the file dialogs take their ending from
// m_strProjectFileFilter instead.
const char* const kProjectExtension = ".quorvelProject";

void printBanner() { printf("%s\n", QByteArray(50, '-').constData()); }

// A reset step's timing line, written only with the debug output on.
void printStepTime(double stamp, const char* step)
{
    if (MP_UI_GetDebugOutput())
        printf(" %11.4f ms - %s \r\n", MP_GetElapsedMs(stamp), step);
}

// Accepts null for a window that does not exist. A hidden dialog is left alone, so that its
// rejected signal does not fire for a window nobody has open.
void rejectIfVisible(QDialog* dialog)
{
    if (dialog && dialog->isVisible())
        dialog->reject();
}

}  // namespace

// Works in two stages. The first asks the user and closes the tool windows, with or without a
// document; the second needs a document, frees it and puts docks, actions and paths back to the
// empty state. False comes back only when the user keeps the work, and at that point nothing has
// been closed or cleared. Callers go through resetProjectWithCompareLocked, not here directly.
bool CProjectManager::resetProject()
{
    if (MP_UI_GetDebugOutput()) {
        printBanner();
        printf("----------------- newProject() -------------------\n");
        printBanner();
    }
    // Asked before anything of the document changes or any tool window
    // closes, so that "Nein" keeps the video link, the frame and an open
    // window with its values; asked whenever the document differs from its
    // load, by whatever road it is replaced, a value still being typed
    // included. A window's own question on closing (a RAW profile to save)
    // is no answer to this one.
    GUI::TakeTypedValue();
    // The tests run from left to right, so the box can open only when there is a changed document
    // and the save query is on. Both 0 (no question needed) and 1 (discard) go on with the reset;
    // -1 alone stops it.
    if (m_window.m_pExposureSeries && MP_UI_GetSaveQuery() && m_window.IsDocumentChangedSinceLoad() &&
        AskDiscardCurrentWork() == -1)
        return false;

    double stamp = MP_GetTimeStamp();
    // Every tool window a command opens: none may draw the pictures freed below.
    for (QDialog* window : std::initializer_list<QDialog*>{
             m_window.m_pAboutWindow, m_window.m_pShortcutWindow, m_window.m_pTMStyleWindow,
             m_window.m_pGrainDefaultWindow, m_window.m_pGradientWindow, m_window.m_pRawModule,
             m_window.m_pSequencePlayer, m_window.m_pCropWindow, m_window.m_pPanoramaView,
             m_window.m_pStatisticWindow, m_window.m_pStyleSelectWindow, m_window.m_pBenchmarkWindow})
        rejectIfVisible(window);
    // Their openers must see that the program, not the user, closed them.
    if (m_window.m_pGeometryPainter)
        m_window.m_pGeometryPainter->CloseControlled();
    if (m_window.m_pStencilPainter)
        m_window.m_pStencilPainter->CloseControlled();
    // The compare window of a save shows the enlargement of the picture that
    // goes; its save does not go on with the next one.
    if (m_window.m_pSRCompareWindow)
        m_window.m_pSRCompareWindow->CloseControlled();
    // The browser's caller must see that no variant was chosen by the user.
    if (m_window.m_pAlgorithmBrowser && m_window.m_pAlgorithmBrowser->isVisible())
        m_window.m_pAlgorithmBrowser->CancelForProjectReset();
    if (m_window.m_pOptionsWindow && m_window.m_pOptionsWindow->isVisible())
        m_window.m_pOptionsWindow->CancelForProjectReset();
    // trigger() switches the action off and sends its triggered signal as a click would. Without
    // the isChecked test it would switch full screen on instead.
    if (m_window.showFullscreenAct && m_window.showFullscreenAct->isChecked())
        m_window.showFullscreenAct->trigger();
    printStepTime(stamp, "CloseControlled()");

    // With no document the reset ends here and still counts as done. The video flags below are
    // then not cleared, which is why loadVideo clears them itself when no frame became a document.
    if (!m_window.m_pExposureSeries)
        return true;

    stamp = MP_GetTimeStamp();
    // From here on saveProjectAs no longer proposes the video's name for a project.
    m_window.m_bVideoIsLoaded = false;
    m_window.m_strVideoFilePath.clear();
    MP_SetFrameNumber(0);
    if (m_window.m_pOptionsWindow)
        m_window.m_pOptionsWindow->ApplyLuminanceWeights();
    MP_UI_SetPaintMode(0);
    printStepTime(stamp, "endPaintMode()");
    stamp = MP_GetTimeStamp();
    if (m_window.m_pHDROperatorDock)
        m_window.m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
    printStepTime(stamp, "SetDeGhostValuesFromRAWDevelopment()");

    if (m_window.m_pVideoDock)
        m_window.m_pVideoDock->hide();
    // The wait has to come while the document still exists, because the series is deleted a few
    // steps further down.
    if (m_window.postProcessingAct->isChecked() && m_window.m_pPresetsDockWidget)
        m_window.m_pPresetsDockWidget->waitForPreviewCreation();

    stamp = MP_GetTimeStamp();
    // Cleared on each full reset, so a caller that wants the flag has to set it after the reset,
    // as exampleProject does.
    m_window.m_bExampleProject = false;
    m_window.m_strPluginType.clear();
    m_window.m_strSourcePath.clear();
    m_window.m_strExportImage.clear();
    m_window.m_strImportPath.clear();
    m_window.m_strExportPath.clear();
    m_window.SetImportApplication("none", QString());
    printStepTime(stamp, "Reset Areas");

    stamp = MP_GetTimeStamp();
    // The dock is handed the series itself, so this step must stay ahead of the delete below.
    if (m_window.m_pExposureDock)
        m_window.m_pExposureDock->ResetDisplayState(m_window.m_pExposureSeries);
    printStepTime(stamp, "ClearAllSelectedExposureDockStates()");

    stamp = MP_GetTimeStamp();
    // The window owns the series and frees it here. The pointers to the displayed exposure and the
    // current post-processing are cleared together with it, before editExposureLatitude and the
    // dock resets run, so that those calls meet a window without a document and not old addresses.
    delete m_window.m_pExposureSeries;
    m_window.m_pExposureSeries = nullptr;
    m_window.m_pDisplayedExposure = nullptr;
    m_window.m_pCurrentPostProcessing = nullptr;
    m_window.m_bCentreViewPending = true;
    printStepTime(stamp, "SAFE_DELETE(m_pExposureSeries)");
    stamp = MP_GetTimeStamp();
    m_window.editExposureLatitude();
    printStepTime(stamp, "editExposureLatitude()");

    stamp = MP_GetTimeStamp();
    m_window.HideAllSubWindows();
    printStepTime(stamp, "hideAllSubWindows()");
    stamp = MP_GetTimeStamp();
    MP_ClearBuffer();
    printStepTime(stamp, "MP_ClearBuffer()");
    stamp = MP_GetTimeStamp();
    MP_ClearAutoAdaptBuffer();
    printStepTime(stamp, "MP_ClearAutoAdaptBuffer()");
    stamp = MP_GetTimeStamp();
    MP_free_TMcalcColmap();
    printStepTime(stamp, "MP_free_TMcalcColmap()");
    stamp = MP_GetTimeStamp();
    CApplicationState::Instance()->Init();
    if (m_window.m_pImagePreview)
        m_window.m_pImagePreview->ResetControls();
    printStepTime(stamp, "g_Options.init()");
    m_window.frameColorAct->setEnabled(false);

    stamp = MP_GetTimeStamp();
    if (m_window.m_pPresetsDockWidget)
        m_window.m_pPresetsDockWidget->reloadAllPresets();
    printStepTime(stamp, "ResetAllPresets()");
    stamp = MP_GetTimeStamp();
    if (m_window.m_pPresetsDockWidget)
        m_window.m_pPresetsDockWidget->clearAllPreviews();
    printStepTime(stamp, "ClearAllPreviews()");
    stamp = MP_GetTimeStamp();
    if (m_window.m_pPostProcessingDockWidget)
        m_window.m_pPostProcessingDockWidget->ResetAllFilterButtons();
    printStepTime(stamp, "ResetRadar, POI, SelectivePainter");
    stamp = MP_GetTimeStamp();
    if (m_window.m_pHDROperatorDock)
        m_window.m_pHDROperatorDock->SetDefaultPreset();
    printStepTime(stamp, "m_pHDROperatorDock->ResetPreset()");
    stamp = MP_GetTimeStamp();
    if (m_window.m_pHDROperatorDock)
        m_window.m_pHDROperatorDock->ResetDepthMapControls();
    printStepTime(stamp, "Reset DepthMap");

    if (m_window.m_pExposureDock)
        m_window.m_pExposureDock->ResetPresetToIndex(1);

    stamp = MP_GetTimeStamp();
    if (m_window.m_pExifDock)
        m_window.m_pExifDock->ResetGroups();
    if (m_window.m_pPanoramaView)
        m_window.m_pPanoramaView->resetClicked();
    if (m_window.m_pCropWindow)
        m_window.m_pCropWindow->Reset(true, false);
    if (m_window.m_pStencilPainter)
        m_window.m_pStencilPainter->Reset();
    if (m_window.m_pCompareDock)
        m_window.m_pCompareDock->Reset();
    if (m_window.m_pTimelineDock)
        m_window.m_pTimelineDock->RemoveAllEntries();
    if (m_window.m_pSequencePlayer)
        m_window.m_pSequencePlayer->Reset();
    if (m_window.m_pRawModule)
        m_window.m_pRawModule->Clear();
    if (m_window.m_pSRCompareWindow)
        m_window.m_pSRCompareWindow->ResetControls();
    printStepTime(stamp, "Reset SubWindows");

    // Both actions also carry state for SaveProjectForRecovery: it writes nothing while "save as"
    // is disabled, and it reads the enabled "save" action as the sign of unsaved changes.
    m_window.saveProjectAct->setEnabled(false);
    m_window.saveProjectAsAct->setEnabled(false);
    // An empty path makes the next saveProject turn to saveProjectAs and ask for a name. It also
    // means that a loader must set its path after the reset, not before.
    m_window.m_strProjectPath.clear();
    SetUndoLevel(-1);
    m_window.m_iChangesSinceUndo = 0;
    m_window.setUndoAct->setEnabled(false);
    m_window.getUndoAct->setEnabled(false);
    m_window.timelineWindowAct->setEnabled(false);

    m_window.SetToolBarByMode(false);
    m_window.setFocus(Qt::OtherFocusReason);
    stamp = MP_GetTimeStamp();
    m_window.SwitchDockMode(0);
    printStepTime(stamp, "updateDockWidgets(eNONE)");

    // Both info docks get the start page, but they swap places: the one used with a document is
    // hidden, the start dock is shown.
    if (m_window.m_pInfoDockWidget) {
        m_window.m_pInfoDockWidget->setSizeConstrained(false);
        m_window.m_pInfoDockWidget->hide();
        m_window.m_pInfoDockWidget->setHtml(m_window.m_strStartPageHtml);
    }
    m_window.showInfoAct->setEnabled(false);
    if (m_window.m_pInfoDockWidgetStart) {
        m_window.m_pInfoDockWidgetStart->setHtml(m_window.m_strStartPageHtml);
        m_window.m_pInfoDockWidgetStart->show();
    }
    m_window.UpdateWindowTitle();
    m_window.m_pLoading->NoteDocumentGone();
    if (MP_UI_GetDebugOutput())
        printBanner();
    return true;
}

// The result is that of the reset: false when the user chose to keep the work. Filter plugin mode
// is not checked here but in newProjectFromAction, so a direct caller is not stopped by it.
bool CProjectManager::newProject() { return resetProjectWithCompareLocked(); }

bool CProjectManager::resetProjectWithCompareLocked()
{
    // The compare dock would redraw from a half-reset window.
    if (m_window.m_pCompareDock)
        m_window.m_pCompareDock->SetUpdateLocked(true, false);
    // The result is held until the dock is unlocked again, so a refused reset does not leave the
    // compare dock locked.
    const bool done = resetProject();
    if (m_window.m_pCompareDock)
        m_window.m_pCompareDock->SetUpdateLocked(false, false);
    return done;
}

// Puts the question before the file dialog, so that a user who wants to keep the work need not
// choose a file first. It repeats the conditions of resetProject, and the two must stay alike.
// True means the caller may go on; it then passes the fact that the question was dealt with to
// ResetProjectForChosenFile. Nothing is reset yet, so cancelling the file dialog afterwards costs
// nothing.
bool CProjectManager::AskDiscardBeforeFileDialog()
{
    // Comes before the change test, since a value still being typed would otherwise not count as a
    // change.
    GUI::TakeTypedValue();
    if (!m_window.m_pExposureSeries || !MP_UI_GetSaveQuery() || !m_window.IsDocumentChangedSinceLoad())
        return true;
    return AskDiscardCurrentWork() != -1;
}

// Second half of the pair with AskDiscardBeforeFileDialog, called once a file is known. With
// alreadyAsked false, as for a path handed in directly, the reset puts the question itself.
bool CProjectManager::ResetProjectForChosenFile(bool alreadyAsked)
{
    // Without a document no reset runs at all, so flags set beforehand survive. exampleProject
    // depends on this to keep m_bExampleProject through openProject.
    if (!m_window.m_pExposureSeries)
        return true;
    if (!alreadyAsked)
        return resetProjectWithCompareLocked();
    // The save query is held at 0 while this scope lives, so the test in resetProject fails and
    // the user is not asked a second time.
    CEngineFlagScope answered(MP_UI_GetSaveQuery, MP_UI_SetSaveQuery, 0);
    return resetProjectWithCompareLocked();
}

void CProjectManager::newProjectFromAction()
{
    if (m_window.RefuseInFilterPluginMode(eFPI_NEW_IMAGE_DATA))
        return;
    newProject();
}

// Returns 1 for discard, -1 for keep and 0 when no question is put. Callers compare with -1, so 0
// lets them go on just as 1 does.
int CProjectManager::AskDiscardCurrentWork()
{
    // An example project, a missing options window or an option box that is not fully checked each
    // skip the question; a partly checked box counts as off.
    if (m_window.m_bExampleProject || !m_window.m_pOptionsWindow ||
        m_window.m_pOptionsWindow->m_pAutoSafeBoxCheckBox->checkState() != Qt::Checked)
        return 0;

    // "Nein" is the default and Escape's answer: no key drops the work, only
    // the button "Ja".
    CThemedQuestionBox question(QMessageBox::Question, tr("Warnung"),
                                tr("Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?"), {tr("Ja"), tr("Nein")},
                                MP_UI_GetScreenWidth() < 3840 ? 85 : 115, -1, 1, 1);
    // Button 1 is "Nein", by its place in the list given to the box. Ask() returns the same index,
    // so reordering the list would also turn the result below around.
    question.Box().setDefaultButton(question.Button(1));
    // "Nein", and also a box closed without a button: nothing is lost.
    return question.Ask() == 0 ? 1 : -1;
}

// An empty path means that the user chooses the file. The question about changed work then comes
// before the dialog, while a given path leaves it to the reset.
void CProjectManager::openProject(QString FilePath)
{
    const bool asked = FilePath.isEmpty();
    if (asked && !AskDiscardBeforeFileDialog())
        return;
    if (FilePath.isEmpty()) {
        // A project folder set in the options wins over the last used one. The chosen path is
        // remembered further down only when no such folder is set.
        const QString projectFolder =
            m_window.m_pOptionsWindow ? m_window.m_pOptionsWindow->GetPathProjectFiles() : QString();
        const QString start = DialogStartFolder(
            projectFolder.isEmpty() ? HDRMainWindow::GetLastDialogPath("lastDialogPath") : projectFolder,
            QStandardPaths::PicturesLocation);
        const QString caption = tr("Projekt laden");
        // A dialog function set on the window replaces the file dialog and gets the same caption,
        // start folder and filter.
        FilePath = m_window.m_openFileDialog
                       ? m_window.m_openFileDialog(caption, start, m_window.m_strProjectFileFilter)
                       : QFileDialog::getOpenFileName(&m_window, caption, start, m_window.m_strProjectFileFilter);
        if (!FilePath.isEmpty() && projectFolder.isEmpty())
            HDRMainWindow::SetLastDialogPath(FilePath, "lastDialogPath", true);
        if (m_window.m_pHDRStatistic)
            m_window.m_pHDRStatistic->Add("m_iKaltrinLoaded", 1);
    }
    if (FilePath.isEmpty() || !ResetProjectForChosenFile(asked))
        return;
    // Set after the reset, which clears m_strProjectPath, and before LoadProjectFiles, which is
    // given no path of its own.
    m_window.m_strProjectPath = FilePath;
    LoadProjectFiles();
}

void CProjectManager::openProjectFromAction()
{
    if (m_window.RefuseInFilterPluginMode(eFPI_NEW_IMAGE_DATA))
        return;
    openProject();
}

void CProjectManager::saveProject()
{
    if (m_window.m_strProjectPath.isEmpty()) {
        saveProjectAs();
        return;
    }
    if (m_window.m_bExampleProject) {
        GUI::Information(&m_window, tr("Projekt überschreiben nicht nöglich"),
                         tr("Beispielprojekte können nicht überschrieben werden."), tr("Ok"), true, false);
        return;
    }
    // Noted as saved only when the files were written, so after a failed save the document still
    // counts as changed.
    if (SaveProjectFiles())
        m_window.NoteDocumentSaved();
}

// Asks for a name and writes the project there. The proposal is the video's file name in video
// mode, else the default name of the series, else a fixed word.
void CProjectManager::saveProjectAs()
{
    const QString projectFolder =
        m_window.m_pOptionsWindow ? m_window.m_pOptionsWindow->GetPathProjectFiles() : QString();
    const QString start =
        DialogStartFolder(projectFolder.isEmpty() ? HDRMainWindow::GetLastDialogPath("lastDialogPath") : projectFolder,
                          QStandardPaths::PicturesLocation);
    QString proposal;
    if (m_window.m_bVideoIsLoaded) {
        // Cuts the ending, then the folder: "D:/clips/sea.day.mp4" becomes "D:/clips/sea.day" and
        // then "sea.day". Searching for '/' is enough because loadVideo has already turned
        // backslashes into slashes.
        const QString withoutExtension = m_window.m_strVideoFilePath.left(m_window.m_strVideoFilePath.lastIndexOf('.'));
        proposal = withoutExtension.mid(withoutExtension.lastIndexOf('/') + 1);
    } else if (m_window.m_pExposureSeries) {
        proposal = m_window.m_pExposureSeries->GetDefaultFileName(30, false);
    }
    if (proposal.isEmpty())
        proposal = tr("MyProject");

    const QString caption = tr("Projekt speichern");
    const QString proposed = start + "/" + proposal;
    const QString& filter = m_window.m_strProjectFileFilter;
    // A project opens only under its ending in exactly these letters.
    GUI::SSaveNameRule rule;
    rule.suffixCase = Qt::CaseSensitive;
    // A name from a replacement dialog goes through SaveFileNameForFilter with the same rule, so
    // both ways follow the same demand on the ending.
    const QString chosen =
        m_window.m_saveFileDialog
            ? GUI::SaveFileNameForFilter(m_window.m_saveFileDialog(caption, proposed, filter), filter, filter, rule)
            : GUI::GetSaveFileName(&m_window, caption, proposed, filter, nullptr, {}, rule);
    // Cancelling leaves the project path and the saved state as they were.
    if (chosen.isEmpty())
        return;
    if (projectFolder.isEmpty())
        HDRMainWindow::SetLastDialogPath(chosen, "lastDialogPath", true);
    // SaveProjectFiles takes no argument and writes to this path, so it has to be set first.
    m_window.m_strProjectPath = chosen;
    if (m_window.m_pHDRStatistic)
        m_window.m_pHDRStatistic->Add("m_iKaltrinSaved", 1);
    if (SaveProjectFiles())
        m_window.NoteDocumentSaved();
}

// Resets on its own before calling openProject, because the reset clears the example flag that
// must be set during the load.
void CProjectManager::exampleProject()
{
    if (m_window.RefuseInFilterPluginMode(eFPI_NEW_IMAGE_DATA))
        return;
    QString number = "1";
    // The sender is asked of the window, whose slot receives the action's signal. Any other
    // sender, or none, leaves the first example chosen.
    if (m_window.sender() == m_window.exampleProject2Act)
        number = "2";
    else if (m_window.sender() == m_window.exampleProject3Act)
        number = "3";
    const QString path =
        QCoreApplication::applicationDirPath() + "/examples/" + "quorvel/" + number + kProjectExtension;
    if (m_window.m_pExposureSeries && !resetProjectWithCompareLocked())
        return;
    // The series is gone by now, so openProject finds no document, skips its own reset and leaves
    // this flag standing for the load.
    m_window.m_bExampleProject = true;
    openProject(path);
}

// Lends SaveProjectFiles another target by swapping m_strProjectPath and puts everything back
// afterwards. Calling it directly goes past the refusal of example projects in saveProject, and
// NoteDocumentSaved is left out on purpose: the question before work is lost must still come after
// a recovery save.
bool CProjectManager::SaveProjectForRecovery(const QString& path)
{
    if (!m_window.saveProjectAsAct->isEnabled())
        return false;
    // The recovery copy is written even for an example project, and the
    // document keeps its own file and its unsaved state afterwards.
    const QString projectPath = m_window.m_strProjectPath;
    // Read before the save, so that whatever the save does to the action can be undone below.
    const bool changed = m_window.saveProjectAct->isEnabled();
    m_window.m_strProjectPath = path;
    SaveProjectFiles();
    m_window.m_strProjectPath = projectPath;
    m_window.saveProjectAct->setEnabled(changed);
    // Comes after the path is back, so that the title is built from the document's own file and
    // not from the recovery copy.
    m_window.UpdateWindowTitle();
    return true;
}
