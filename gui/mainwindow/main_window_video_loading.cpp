// A video into the document: its first frame becomes the document's image,
// the video dock is prepared for a run and shown, and the main window is in
// video mode (m_bVideoIsLoaded, m_strVideoFilePath) until the next reset.

#include "gui/mainwindow/main_window.h"

#include "app/statistic.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "gui/docks/video/video_dock.h"
#include "gui/mainwindow/loading/last_file_filter.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/options/options_window.h"
#include "video/movie_descriptors.h"

#include <QCheckBox>
#include <QFile>
#include <QStandardPaths>

namespace {

constexpr int kProgressCategory = 1;
constexpr int kLargestFrameTimeReductionMs = 1000;

}  // namespace

QString HDRMainWindow::LoadLastVideoFileFilter() { return ReadLastFileFilter(kLastVideoFileFilterFile); }

void HDRMainWindow::SaveLastVideoFileFilter(QString filter) { WriteLastFileFilter(kLastVideoFileFilterFile, filter); }

void HDRMainWindow::ResetVideoDock()
{
    m_pVideoDock->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, m_pVideoDock);
}

void HDRMainWindow::ShowVideoDock(bool bState)
{
    m_pVideoDock->setVisible(bState);
    if (bState)
        m_pVideoDock->raise();
}

void HDRMainWindow::loadVideo(QString FilePath, bool bForceNewProject)
{
    if (RefuseInFilterPluginMode(eFPI_NEW_IMAGE_DATA))
        return;
    const bool asked = bForceNewProject && FilePath.isEmpty();
    if (asked && !AskDiscardBeforeFileDialog())
        return;
    if (FilePath.isEmpty()) {
        const QString optionsFolder = m_pOptionsWindow ? m_pOptionsWindow->GetPathSingle() : QString();
        FilePath = AskForFiles(tr("Video laden"), optionsFolder, m_strVideoFileFilter, kLastVideoFileFilterFile,
                               false, QStandardPaths::MoviesLocation)
                       .value(0);
    }
    if (FilePath.isEmpty())
        return;

    // The first frame comes out before anything is reset: a file that gives
    // none (a picture, a broken video) leaves the work as it was.
    CMovieHandling::SSrcDesc source;
    source.m_strPath = FilePath;
    QString framePath;
    float fps = -1.0f;
    float duration = -1.0f;
    {
        HDRProgressThread session(1, 0);
        ProgressAddCategory(kProgressCategory, 0);
        ProgressSetTitle(tr("Videodatei öffnen"));
        ProgressSetValue(kProgressCategory, 0.0f);
        const CMovieHandling::SJobDesc job = m_pMovieHandling->OpenJob(source, CMovieHandling::SDstDesc());
        fps = m_pMovieHandling->SrcFPS(job.m_SrcDesc, true);
        framePath = m_pMovieHandling->ExtractSrcFrame(job, "bmp", 0, kLargestFrameTimeReductionMs, true, QSize(-1, -1));
        duration = m_pMovieHandling->GetDuration(job.m_SrcDesc);
        m_pMovieHandling->CloseJob(job);
        ProgressSetValue(kProgressCategory, 1.0f);
    }
    if (framePath.isEmpty()) {
        ShowUnreadableArgument(FilePath);
        return;
    }
    if (bForceNewProject && !ResetProjectForChosenFile(asked)) {
        QFile::remove(framePath);
        return;
    }

    const bool resetWriteParams =
        m_pOptionsWindow && m_pOptionsWindow->m_pVideoSettingsResetCheckBox->isChecked();
    m_pVideoDock->Reset(resetWriteParams);
    m_pVideoDock->SetSrcPath(FilePath);
    m_pVideoDock->SetDstFPS(fps, true);
    MP_UI_SetVideoDuration(duration);

    setEnabled(false);
    m_bVideoIsLoaded = true;
    m_strVideoFilePath = QString(FilePath).replace('\\', '/');
    if (m_pHDRStatistic)
        m_pHDRStatistic->Add("m_iVideosLoaded", 1);
    loadExposureLatitude({framePath}, bForceNewProject);
    QFile::remove(framePath);

    setEnabled(true);
    if (m_pExposureSeries) {
        ShowVideoDock(m_bVideoIsLoaded);
        if (MP_UI_GetDebugOutput())
            MainWindowLog(QString("Video loaded: %1 - Path: %2").arg(m_bVideoIsLoaded ? 1 : 0).arg(m_strVideoFilePath));
        return;
    }
    // No frame became a document: the reset below ends early without one,
    // so video mode is left here, or a later still would count as this video.
    m_bVideoIsLoaded = false;
    m_strVideoFilePath.clear();
    newProject();
    ShowUnreadableArgument(FilePath);
}
