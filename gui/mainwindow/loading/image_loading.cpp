// Still images into the document: the open dialogs with their remembered
// filter, the readability check of a list of files, the series' load, the
// single-bitmap loader and the FreeImage wrappers the loader threads use.
// The files themselves are read by the model's loader (model/image_loader,
// model/image_file_access); this file decides what is loaded and when.

#include "gui/mainwindow/loading/loading_manager.h"

#include "gui/mainwindow/main_window.h"

#include "app/statistic.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/mainwindow/loading/last_dialog_path.h"
#include "gui/mainwindow/loading/last_file_filter.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/options/options_window.h"
#include "model/exposure_series.h"
#include "model/image_file_access.h"
#include "model/image_loader.h"
#include "model/raw_import_settings.h"

#include <QFileDialog>
#include <QStandardPaths>

#include <FreeImage.h>

namespace {

// Turns given paths or a dialog choice into the window's exposure series. loadImage() and
// loadExposureLatitude() both get their paths from ChooseFilesToLoad(), and a single image travels
// on as a list of one. loadExposureLatitude() drops names that cannot be images, probes the rest
// and hands the readable ones to loadExposureLatitudeVecSExp(), which loads and shows them and
// notes the loaded state. The order protects the user's work: the question comes before the
// dialog, the project reset only once a file is known.
const char* const kLastFileFilterFile = "lastfilefilter.ini";

// Extensions of files that are never images, whatever FreeImage would guess.
const char* const kNotImageExtensions[] = {".ini", ".txt", ".log", ".xmp",  ".tmp", ".temp", ".exe", ".dll",
                                           ".nfo", ".info", ".xml", ".htm", ".html", ".doc", ".docx", ".xmlx"};

// Compares the end of the name without regard to case: "scan.tif.TMP" is refused, "scan.tmp.tif"
// and a name without an extension pass.
bool hasNotImageExtension(const QString& path)
{
    for (const char* extension : kNotImageExtensions) {
        if (path.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Three categories for load, preparation and calculation, plus one for each
// RAW development stage that will run.
int loadCategoryCount()
{
    const SRawImportSettings settings = GetRawImportSettings();
    int count = 3;
    // Alignment counts once however many of its three parts are on, and not at all when none is.
    // With detail and micro details aligned and deghosting on, the sum is 3 + 1 + 1 = 5; the range
    // is 3 to 6.
    if (settings.bAlignment &&
        (settings.bAlignDisplacement || settings.bAlignDetail || settings.bAlignMicroDetails))
        ++count;
    if (settings.bOptimize)
        ++count;
    if (settings.bDeGhost)
        ++count;
    return count;
}

}  // namespace

QString CLoadingManager::LoadLastFileFilter() { return ReadLastFileFilter(kLastFileFilterFile); }

void CLoadingManager::SaveLastFileFilter(QString filter) { WriteLastFileFilter(kLastFileFilterFile, filter); }

QStringList CLoadingManager::AskForFiles(const QString& caption, const QString& optionsFolder, const QString& filter,
                                         const char* filterFile, bool multiple, int fallback)
{
    // DialogStartFolder() also covers a folder that has since been deleted, by going on to the
    // fallback location.
    const QString start =
        DialogStartFolder(optionsFolder.isEmpty() ? HDRMainWindow::GetLastDialogPath("lastDialogPath") : optionsFolder,
                          QStandardPaths::StandardLocation(fallback));

    // Goes into the dialog as the preselected type and comes back as the one the user left
    // selected.
    QString selectedFilter = ReadLastFileFilter(filterFile);
    QStringList chosen;
    // When set, this callable replaces both Qt dialogs, so it has to honour `multiple` itself.
    if (m_window.m_openFilesDialog) {
        chosen = m_window.m_openFilesDialog(caption, start, filter, &selectedFilter, multiple);
    } else if (multiple) {
        chosen = QFileDialog::getOpenFileNames(&m_window, caption, start, filter, &selectedFilter);
    } else {
        const QString one = QFileDialog::getOpenFileName(&m_window, caption, start, filter, &selectedFilter);
        // A cancelled dialog returns an empty string. It must not become a list entry, because
        // callers recognise "no load" by an empty list.
        if (!one.isEmpty())
            chosen = {one};
    }
    WriteLastFileFilter(filterFile, selectedFilter);
    if (!chosen.isEmpty() && optionsFolder.isEmpty())
        HDRMainWindow::SetLastDialogPath(chosen.first(), "lastDialogPath", true);
    return chosen;
}

void CLoadingManager::loadImageFromAction(QString FilePath, bool bForceNewProject)
{
    if (m_window.RefuseInFilterPluginMode(eFPI_NEW_IMAGE_DATA))
        return;
    loadImage(FilePath, bForceNewProject);
}

void CLoadingManager::loadExposureLatitudeFromAction(QStringList FilePaths, bool bForceNewProject)
{
    // loadExposureLatitude() does not make this check itself, unlike loadImage(), so this is the
    // guard for the menu's series load.
    if (m_window.RefuseInFilterPluginMode(eFPI_NEW_IMAGE_DATA))
        return;
    loadExposureLatitude(FilePaths, bForceNewProject);
}

QStringList CLoadingManager::ChooseFilesToLoad(const QStringList& given, bool bForceNewProject,
                                               const QString& caption, const QString& filter, const char* filterFile,
                                               bool multiple, int fallback, bool* asked)
{
    *asked = bForceNewProject && given.isEmpty();
    if (*asked && !m_window.AskDiscardBeforeFileDialog())
        return {};
    // Given paths leave `asked` false, which tells ResetProjectForChosenFile() that no question
    // has been put yet.
    if (!given.isEmpty())
        return given;
    QString optionsFolder;
    // Without an options window the folder stays empty, and AskForFiles() starts in the remembered
    // folder instead.
    if (m_window.m_pOptionsWindow)
        optionsFolder = multiple ? m_window.m_pOptionsWindow->GetPathSeries() : m_window.m_pOptionsWindow->GetPathSingle();
    return AskForFiles(caption, optionsFolder, filter, filterFile, multiple, fallback);
}

void CLoadingManager::loadImage(QString FilePath, bool bForceNewProject)
{
    if (m_window.RefuseInFilterPluginMode(eFPI_NEW_IMAGE_DATA))
        return;
    bool asked = false;
    // An empty path has to become an empty list: a list holding one empty string would count as
    // given and suppress the dialog. value(0) turns an empty result back into an empty string.
    FilePath = ChooseFilesToLoad(FilePath.isEmpty() ? QStringList() : QStringList{FilePath}, bForceNewProject,
                                 tr("quorvel kaltrin Einzelbild laden"), m_window.m_strImageFileFilter,
                                 kLastFileFilterFile, false, QStandardPaths::PicturesLocation, &asked)
                   .value(0);
    // The reset stands last in the condition, so a cancelled dialog leaves the current project
    // alone.
    if (FilePath.isEmpty() || (bForceNewProject && !m_window.ResetProjectForChosenFile(asked)))
        return;
    if (m_window.m_pHDRStatistic)
        m_window.m_pHDRStatistic->Add("m_iSingleImagesLoaded", 1);
    // The list is not empty, so no second dialog opens and the image is not counted as a series.
    loadExposureLatitude({FilePath}, bForceNewProject);
}

void CLoadingManager::loadExposureLatitude(QStringList FilePaths, bool bForceNewProject)
{
    // Noted before FilePaths is overwritten; the series statistics count only sequences that did
    // not arrive as given paths.
    const bool picked = FilePaths.isEmpty();
    bool asked = false;
    FilePaths = ChooseFilesToLoad(FilePaths, bForceNewProject, tr("Bildsequenz laden"), m_window.m_strImageFileFilter,
                                  kLastFileFilterFile, true, QStandardPaths::PicturesLocation, &asked);
    if (picked && !FilePaths.isEmpty() && m_window.m_pHDRStatistic) {
        m_window.m_pHDRStatistic->Add("m_iExposureSeriesLoaded", 1);
        m_window.m_pHDRStatistic->Add("m_iExposureSeriesImagesLoaded", int(FilePaths.size()));
        m_window.m_pHDRStatistic->Add("m_iSeriesHighestImageAmount", int(FilePaths.size()));
    }
    if (FilePaths.isEmpty() || (bForceNewProject && !m_window.ResetProjectForChosenFile(asked)))
        return;
    QStringList candidates;
    for (const QString& path : std::as_const(FilePaths)) {
        if (!hasNotImageExtension(path))
            candidates.append(path);
    }
    if (candidates.isEmpty())
        return;

    VecSExp entries;
    {
        // The inner scope ends this progress session before loadExposureLatitudeVecSExp() opens
        // its own.
        HDRProgressThread session(1, 1000);
        CImageLoader loader;
        for (const QString& path : std::as_const(candidates))
            loader.AddFile(path, false);
        loader.LoadAll();
        for (qsizetype n = 0; n < candidates.size(); ++n) {
            // Slot n belongs to candidate n, so files must be added in the order of the list, with
            // none skipped. value() yields a default for a missing slot, which then counts as
            // unreadable.
            if (loader.m_vecBitmaps.value(n) == CLoadThread::kReadableMarker)
                entries.append(SExp{candidates[n], nullptr, -1.0f});
        }
    }
    if (!entries.isEmpty())
        loadExposureLatitudeVecSExp(entries, bForceNewProject);
}

// The flag is ignored: loadImage() and loadExposureLatitude() have already done the reset by the
// time they get here.
void CLoadingManager::loadExposureLatitudeVecSExp(VecSExp& vSExp, bool)
{
    if (!m_window.EnsureExposureSeries()) {
        m_window.resetProjectWithCompareLocked();
        return;
    }
    {
        // The category count is fixed when the session opens, so a new development stage must also
        // be added to loadCategoryCount().
        HDRProgressThread session(loadCategoryCount(), 0);
        m_window.m_pExposureSeries->StoreCalcState();
        m_window.m_pExposureSeries->LoadImages(vSExp);
    }
    // No image made it into the series. The pointer is cleared with the delete because other code,
    // such as NoteUserInput(), takes a non-null pointer for an open document.
    if (m_window.m_pExposureSeries->GetExposureCount() == 0) {
        delete m_window.m_pExposureSeries;
        m_window.m_pExposureSeries = nullptr;
        return;
    }
    // Usage of the RAW development's image types.
    if (m_window.m_pHDRStatistic)
        m_window.m_pHDRStatistic->Add(QString("m_iRawDevMotiv%1").arg(GetRawImportSettings().iImageType), 1);
    m_window.ShowLoadedSeries(false, false);
    // Must stay last: the state is taken as it stands, and anything changed afterwards would count
    // as the user's edit.
    NoteDocumentLoaded();
}

FIBITMAP* CLoadingManager::LoadImageToFiBitmap(QString FilePath, float* RAWPrvLum)
{
    // The leading :: selects the free function; without it the member would call itself without
    // end. The same holds for the four wrappers below.
    return ::LoadImageToFiBitmap(FilePath, RAWPrvLum);
}

FIBITMAP* CLoadingManager::FiLoad(int format, QString path, int flags) { return ::FiLoad(format, path, flags); }

int CLoadingManager::FiGetFileType(QString path, int size) { return ::FiGetFileType(path, size); }

int CLoadingManager::FiGetFIFFromFilename(QString path) { return ::FiGetFIFFromFilename(path); }

FIBITMAP* CLoadingManager::RotateByExifOrientation(FIBITMAP* bitmap) { return ::RotateByExifOrientation(bitmap); }

void CLoadingManager::SetImportApplication(QString application, QString pluginType)
{
    // The plug-in type itself is kept by the load dispatcher.
    m_window.m_strImportApplication = application;
    if (m_window.m_pHDROperatorDock)
        m_window.m_pHDROperatorDock->SetImportApplication(application, pluginType);
    if (m_window.m_pPostProcessingDockWidget)
        m_window.m_pPostProcessingDockWidget->SetImportApplication(application, pluginType);
    // Characters outside Latin-1 are lost in this log line only; the window and the docks keep the
    // full name.
    MainWindowLog("Set ImportApplication: " + QString::fromLatin1(application.toLatin1()));
}
