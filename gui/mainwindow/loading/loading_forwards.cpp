// The window's loading members, handed to its loading room.

#include "gui/mainwindow/loading/loading_manager.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/loading/last_dialog_path.h"

// Passes the window's loading calls on, so that callers need to know only HDRMainWindow. Most go
// through m_pLoading, which must exist before the first of them. The stateless FreeImage and
// filter helpers are called on the CLoadingManager class, and the remembered folder goes to free
// functions, so neither needs the object. Control also runs the other way: the manager's
// AskForFiles() uses the window's folder functions below.
void HDRMainWindow::loadExposureLatitudeVecSExp(VecSExp& vSExp, bool bForceNewProject)
{
    m_pLoading->loadExposureLatitudeVecSExp(vSExp, bForceNewProject);
}
FIBITMAP* HDRMainWindow::FiLoad(int format, QString path, int flags)
{
    return CLoadingManager::FiLoad(format, path, flags);
}
int HDRMainWindow::FiGetFileType(QString path, int size) { return CLoadingManager::FiGetFileType(path, size); }
int HDRMainWindow::FiGetFIFFromFilename(QString path) { return CLoadingManager::FiGetFIFFromFilename(path); }
FIBITMAP* HDRMainWindow::RotateByExifOrientation(FIBITMAP* bitmap)
{
    return CLoadingManager::RotateByExifOrientation(bitmap);
}
void HDRMainWindow::SetImportApplication(QString application, QString pluginType)
{
    m_pLoading->SetImportApplication(application, pluginType);
}
int HDRMainWindow::LoadImageToBuffer(const QString& path, int width, int height, uint16_t* buffer, int* outWidth,
                                     int* outHeight, bool progress)
{
    return m_pLoading->LoadImageToBuffer(path, width, height, buffer, outWidth, outHeight, progress);
}
void HDRMainWindow::loadImage(QString FilePath, bool bForceNewProject)
{
    m_pLoading->loadImage(FilePath, bForceNewProject);
}
void HDRMainWindow::loadExposureLatitude(QStringList FilePaths, bool bForceNewProject)
{
    m_pLoading->loadExposureLatitude(FilePaths, bForceNewProject);
}
void HDRMainWindow::alignScrollClicked() { m_pLoading->alignScrollClicked(); }
void HDRMainWindow::alignRotateClicked() { m_pLoading->alignRotateClicked(); }
void HDRMainWindow::alignZoomClicked() { m_pLoading->alignZoomClicked(); }
void HDRMainWindow::alignDetailClicked() { m_pLoading->alignDetailClicked(); }
void HDRMainWindow::alignMikroClicked() { m_pLoading->alignMikroClicked(); }
// Qt delivers drag and drop events to the widget, so these two overrides have to stay members of
// the window even though the manager does the work.
void HDRMainWindow::dragEnterEvent(QDragEnterEvent* event) { m_pLoading->dragEnterEvent(event); }
void HDRMainWindow::dropEvent(QDropEvent* event) { m_pLoading->dropEvent(event); }
// The caller must store the returned handle: a discarded result would end the hold within the same
// statement.
std::shared_ptr<void> HDRMainWindow::KeepDocumentUnedited() { return m_pLoading->KeepDocumentUnedited(); }
bool HDRMainWindow::IsDocumentChangedSinceLoad() const { return m_pLoading->IsDocumentChangedSinceLoad(); }
void HDRMainWindow::NoteDocumentSaved() { m_pLoading->NoteDocumentSaved(); }

void HDRMainWindow::LoadFromArgument(const QString& argument, bool atStartUp)
{
    m_pLoading->LoadFromArgument(argument, atStartUp);
}
void HDRMainWindow::ShowUnreadableArgument(const QString& path, const QString& reason)
{
    m_pLoading->ShowUnreadableArgument(path, reason);
}
QStringList HDRMainWindow::AskForFiles(const QString& caption, const QString& optionsFolder, const QString& filter,
                                       const char* filterFile, bool multiple, int fallback)
{
    return m_pLoading->AskForFiles(caption, optionsFolder, filter, filterFile, multiple, fallback);
}

// AskForFiles() calls this and GetLastDialogPath() by class name, without a window object, so they
// must not come to depend on m_pLoading.
void HDRMainWindow::SetLastDialogPath(const QString& path, const QString& key, bool cut)
{
    StoreLastDialogPath(path, key, cut);
}

QString HDRMainWindow::GetLastDialogPath(const QString& key) { return LastDialogPath(key); }

// Unlike FiLoad() above, this needs m_pLoading, because the manager's function is not static.
FIBITMAP* HDRMainWindow::LoadImageToFiBitmap(QString FilePath, float* RAWPrvLum)
{
    return m_pLoading->LoadImageToFiBitmap(FilePath, RAWPrvLum);
}
// These two always mean the image dialogs' filter file; the video dialogs have a file name of
// their own.
QString HDRMainWindow::LoadLastFileFilter() { return CLoadingManager::LoadLastFileFilter(); }
void HDRMainWindow::SaveLastFileFilter(QString filter) { CLoadingManager::SaveLastFileFilter(filter); }
void HDRMainWindow::loadImageFromAction(QString FilePath, bool bForceNewProject)
{
    m_pLoading->loadImageFromAction(FilePath, bForceNewProject);
}
void HDRMainWindow::loadExposureLatitudeFromAction(QStringList FilePaths, bool bForceNewProject)
{
    m_pLoading->loadExposureLatitudeFromAction(FilePaths, bForceNewProject);
}
