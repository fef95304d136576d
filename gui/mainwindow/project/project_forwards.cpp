// The window's project members, each handed to its room.

#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/project/project_manager.h"
#include "gui/mainwindow/project/folder_tree.h"

// The forwards through m_pProject don't check the pointer, so the project manager must exist
// before one of them is called. GetSaveMode gives 8 until something has set another mode.
int HDRMainWindow::GetSaveMode() const { return m_pProject->GetSaveMode(); }

// The history forwards call static members of CProjectManager and never touch m_pProject, so they
// don't depend on the manager having been created.
QString HDRMainWindow::GetHistoryFolder() { return CProjectManager::GetHistoryFolder(); }
QString HDRMainWindow::GetHistoryDateTime(const QString& entry) { return CProjectManager::GetHistoryDateTime(entry); }
int HDRMainWindow::GetHistoryImageCount(const QString& entry) { return CProjectManager::GetHistoryImageCount(entry); }
int HDRMainWindow::GetHistoryDayNumber(const QString& entry) { return CProjectManager::GetHistoryDayNumber(entry); }
QString HDRMainWindow::GetHistoryCameraData(const QString& entry)
{
    return CProjectManager::GetHistoryCameraData(entry);
}
int HDRMainWindow::GetHistoryWidth(const QString& entry) { return CProjectManager::GetHistoryWidth(entry); }
int HDRMainWindow::GetHistoryHeight(const QString& entry) { return CProjectManager::GetHistoryHeight(entry); }
QString HDRMainWindow::GetHistoryProjectPath(const QString& entry)
{
    return CProjectManager::GetHistoryProjectPath(entry);
}
QStringList HDRMainWindow::GetHistoryImagePaths(const QString& entry)
{
    return CProjectManager::GetHistoryImagePaths(entry);
}
void HDRMainWindow::ClearHistory() { CProjectManager::ClearHistory(); }

// Both savers pass the manager's result on, and a caller that drops it misses a failed save.
// LoadProjectFiles has no result to pass on.
bool HDRMainWindow::SaveProjectForRecovery(const QString& path) { return m_pProject->SaveProjectForRecovery(path); }
bool HDRMainWindow::SaveProjectFiles() { return m_pProject->SaveProjectFiles(); }
void HDRMainWindow::LoadProjectFiles() { m_pProject->LoadProjectFiles(); }
bool HDRMainWindow::resetProject() { return m_pProject->resetProject(); }
bool HDRMainWindow::resetProjectWithCompareLocked() { return m_pProject->resetProjectWithCompareLocked(); }
bool HDRMainWindow::newProject() { return m_pProject->newProject(); }
void HDRMainWindow::openProject(QString FilePath) { m_pProject->openProject(FilePath); }
int HDRMainWindow::AskDiscardCurrentWork() { return m_pProject->AskDiscardCurrentWork(); }
bool HDRMainWindow::AskDiscardBeforeFileDialog() { return m_pProject->AskDiscardBeforeFileDialog(); }
bool HDRMainWindow::ResetProjectForChosenFile(bool alreadyAsked)
{
    return m_pProject->ResetProjectForChosenFile(alreadyAsked);
}

// With ask false the oldest levels go without a question; with true the user may be asked first.
void HDRMainWindow::CheckUndoSpace(bool ask) { m_pProject->CheckUndoSpace(ask); }
void HDRMainWindow::SaveUndoLevel() { m_pProject->SaveUndoLevel(); }
// Replaces the document without asking and leaves the level's timeline entry in place; getUndo is
// the call that also removes the entry.
void HDRMainWindow::LoadUndoLevel(int level) { m_pProject->LoadUndoLevel(level); }
void HDRMainWindow::SetUndoLevel(int level) { m_pProject->SetUndoLevel(level); }

// Gives -1 while the exposure dock or its preset box doesn't exist, so check the index before
// using it.
int HDRMainWindow::GetWeightPresetIndex() const { return m_pProject->GetWeightPresetIndex(); }
void HDRMainWindow::NoteSeriesCalculated() { m_pProject->NoteSeriesCalculated(); }
// Does nothing while the post-processing dock is visible.
void HDRMainWindow::RefreshCompareDockUnlessPostProcessing() { m_pProject->RefreshCompareDockUnlessPostProcessing(); }
// On false the record is left untouched: either no video is loaded or there is no RAW module.
bool HDRMainWindow::GetVideoRawModuleRecord(SRawModuleData& record) const
{
    return m_pProject->GetVideoRawModuleRecord(record);
}

void HDRMainWindow::newProjectFromAction() { m_pProject->newProjectFromAction(); }
void HDRMainWindow::openProjectFromAction() { m_pProject->openProjectFromAction(); }
void HDRMainWindow::exampleProject() { m_pProject->exampleProject(); }
void HDRMainWindow::saveProject() { m_pProject->saveProject(); }
void HDRMainWindow::saveProjectAs() { m_pProject->saveProjectAs(); }
// Stores a new level, then checks the space with the question allowed.
void HDRMainWindow::setUndo() { m_pProject->setUndo(); }
void HDRMainWindow::getUndo() { m_pProject->getUndo(); }

bool HDRMainWindow::copyDir(const QString& source, const QString& destination, bool override)
{
    return CopyFolderTree(source, destination, override);
}

// CProjectManager::FinishRecovery calls this without a window object to delete the recovery data
// folder, so it has to stay static.
bool HDRMainWindow::removeDir(const QString& dirName) { return RemoveFolderTree(dirName); }

bool HDRMainWindow::removeAllFilesInDir(const QString& dirName) { return RemoveFilesInFolder(dirName); }
