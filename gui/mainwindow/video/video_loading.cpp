// A video into the document: its first frame becomes the document's image,
// the video dock is prepared for a run and shown, and the main window is in
// video mode (m_bVideoIsLoaded, m_strVideoFilePath) until the next reset.

#include "gui/mainwindow/video/video_manager.h"

#include "gui/mainwindow/main_window.h"

#include "app/statistic.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "gui/docks/video/video_dock.h"
#include "gui/mainwindow/loading/last_file_filter.h"
#include "gui/mainwindow/loading/loading_manager.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/options/options_window.h"
#include "gui/widgets/message_box.h"
#include "model/image_file_access.h"
#include "video/movie_descriptors.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

namespace {

constexpr int kProgressCategory = 1;
constexpr int kLargestFrameTimeReductionMs = 1000;

// A picture FreeImage reads. (A pipe is never opened: the reader would wait on it.)
bool isPhotoFile(const QString& path) { return QFileInfo(path).isFile() && FiGetFileType(path, 0) != FIF_UNKNOWN; }

}  // namespace

QString CVideoManager::LoadLastVideoFileFilter() { return ReadLastFileFilter(kLastVideoFileFilterFile); }

void CVideoManager::SaveLastVideoFileFilter(QString filter) { WriteLastFileFilter(kLastVideoFileFilterFile, filter); }

void CVideoManager::ResetVideoDock()
{
    m_window.m_pVideoDock->setFloating(false);
    m_window.addDockWidget(Qt::BottomDockWidgetArea, m_window.m_pVideoDock);
}

void CVideoManager::ShowVideoDock(bool bState)
{
    m_window.m_pVideoDock->setVisible(bState);
    if (bState)
        m_window.m_pVideoDock->raise();
}

void CVideoManager::loadVideo(QString FilePath, bool bForceNewProject)
{
    if (m_window.RefuseInFilterPluginMode(eFPI_NEW_IMAGE_DATA))
        return;
    bool asked = false;
    FilePath = m_window.m_pLoading
                   ->ChooseFilesToLoad(FilePath.isEmpty() ? QStringList() : QStringList{FilePath}, bForceNewProject,
                                       tr("Video laden"), m_window.m_strVideoFileFilter, kLastVideoFileFilterFile,
                                       false, QStandardPaths::MoviesLocation, &asked)
                   .value(0);
    if (FilePath.isEmpty())
        return;

    // The first frame comes out before anything is reset: a file that gives
    // none (a picture, a broken video) leaves the work as it was.
    CMovieHandling::SSrcDesc source;
    source.m_strPath = FilePath;
    QString framePath;
    QString refusal;
    float fps = -1.0f;
    float duration = -1.0f;
    {
        HDRProgressThread session(1, 0);
        ProgressAddCategory(kProgressCategory, 0);
        ProgressSetTitle(tr("Videodatei öffnen"));
        ProgressSetValue(kProgressCategory, 0.0f);
        const CMovieHandling::SJobDesc job = m_window.m_pMovieHandling->OpenJob(source, CMovieHandling::SDstDesc());
        fps = m_window.m_pMovieHandling->WrittenFPS(job);
        framePath = m_window.m_pMovieHandling->ExtractSrcFrame(job, "bmp", 0, kLargestFrameTimeReductionMs, true,
                                                               QSize(-1, -1));
        duration = m_window.m_pMovieHandling->GetDuration(job.m_SrcDesc);
        // No frame: the reason a save of it would be refused with, while
        // the job still clears its probes away.
        if (framePath.isEmpty() && job.m_SrcDesc.IsValid() && !isPhotoFile(FilePath))
            refusal = m_window.m_pMovieHandling->NoFrameReason(job);
        m_window.m_pMovieHandling->CloseJob(job);
        ProgressSetValue(kProgressCategory, 1.0f);
    }
    if (framePath.isEmpty()) {
        // A photo is readable: its user only needs to hear what this load
        // takes.
        if (isPhotoFile(FilePath))
            refusal = tr("Bitte laden Sie nur Videodateien ein.");
        m_window.ShowUnreadableArgument(FilePath, refusal);
        return;
    }
    if (bForceNewProject && !m_window.ResetProjectForChosenFile(asked)) {
        QFile::remove(framePath);
        return;
    }

    const bool resetWriteParams =
        m_window.m_pOptionsWindow && m_window.m_pOptionsWindow->m_pVideoSettingsResetCheckBox->isChecked();
    m_window.m_pVideoDock->Reset(resetWriteParams);
    m_window.m_pVideoDock->SetSrcPath(FilePath);
    m_window.m_pVideoDock->SetDstFPS(fps, true);
    MP_UI_SetVideoDuration(duration);

    m_window.setEnabled(false);
    m_window.m_bVideoIsLoaded = true;
    // The run reads the video by this name: as given, a backslash being a
    // letter of it.
    m_window.m_strVideoFilePath = FilePath;
    if (m_window.m_pHDRStatistic)
        m_window.m_pHDRStatistic->Add("m_iVideosLoaded", 1);
    m_window.loadExposureLatitude({framePath}, bForceNewProject);
    QFile::remove(framePath);

    m_window.setEnabled(true);
    if (m_window.m_pExposureSeries) {
        ShowVideoDock(m_window.m_bVideoIsLoaded);
        // The dock appearing computes the frame again; what stands now is
        // the loaded video, whichever road opened it.
        m_window.m_pLoading->NoteDocumentLoaded();
        if (MP_UI_GetDebugOutput())
            MainWindowLog(QString("Video loaded: %1 - Path: %2")
                              .arg(m_window.m_bVideoIsLoaded ? 1 : 0)
                              .arg(m_window.m_strVideoFilePath));
        return;
    }
    // No frame became a document: the reset below ends early without one,
    // so video mode is left here, or a later still would count as this video.
    m_window.m_bVideoIsLoaded = false;
    m_window.m_strVideoFilePath.clear();
    m_window.newProject();
    m_window.ShowUnreadableArgument(FilePath);
}
