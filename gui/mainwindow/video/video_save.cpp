// Saving the enlarged video: the target file (never the source video), then
// one run of the movie job with the per-frame step. For the run the document
// leaves preview mode, the engine keeps its buffers between frames and stays
// quiet, and the main window is disabled; afterwards the document holds its
// own frame again and every setting is as it was, whether the job succeeded,
// failed or was stopped.

#include "gui/mainwindow/video/video_manager.h"

#include "gui/mainwindow/main_window.h"

#include "gui/mainwindow/loading/loading_manager.h"

#include "app/application_state.h"
#include "engine/convert/rgb8_conversion.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_state.h"
#include "enlargement/sr_calc.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/preview/image_preview.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/preset_preview_pause.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/docks/video/video_dock.h"
#include "gui/mainwindow/loading/last_dialog_path.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/options/dialog_options.h"
#include "gui/options/options_window.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/file_names.h"
#include "gui/widgets/message_box.h"
#include "model/exposure_series.h"
#include "video/movie_descriptors.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>

namespace {

// Above 3840 x 2160 a run needs a lot of memory; the user hears it once.
constexpr int64_t kLargestQuietVideoPixels = int64_t(3840) * 2160;
bool g_memoryNoticeAllowed = true;

QString addressText(const void* pointer) { return QString::asprintf("%p", pointer); }

// Switching preview mode shows the picture at 1:1, and the enlargement's
// zoom follows the view's: the view comes back as it was, so the run (and the
// document after it) keeps the zoom the user chose.
void switchPreviewMode(HDRImagePreview* preview)
{
    QPushButton* button = preview ? preview->GetPreviewModeButton() : nullptr;
    if (!button) {
        CApplicationState::Instance()->m_bPreviewMode = !CApplicationState::Instance()->m_bPreviewMode;
        return;
    }
    preview->SaveViewState();
    button->toggle();
    preview->RestoreViewState();
}

}  // namespace

void CVideoManager::saveVideo() { saveVideo(QString()); }

void CVideoManager::saveVideo(QString path)
{
    if (!m_window.m_bVideoIsLoaded)
        return;
    // A save is no edit of the document.
    const auto unedited = m_window.m_pLoading->KeepDocumentUnedited();
    if (m_window.postProcessingAct && m_window.postProcessingAct->isChecked() && m_window.m_pPresetsDockWidget)
        m_window.m_pPresetsDockWidget->waitForPreviewCreation();

    CMovieHandling::SJobDesc job(m_window.m_pVideoDock->GetSrcDesc(), m_window.m_pVideoDock->GetDstDesc());
    job.m_SrcDesc.m_strPath = m_window.m_strVideoFilePath;  // what the run reads
    const QString extension = CMovieHandling::DstExtension(job);
    if (path.isEmpty()) {
        QString folder = HDRMainWindow::GetLastDialogPath("lastDialogPath");
        if (folder.isEmpty() && m_window.m_pOptionsWindow)
            folder = m_window.m_pOptionsWindow->GetPathResults();
        folder = DialogStartFolder(folder, QStandardPaths::MoviesLocation);
        path = GUI::GetSaveFileNameNotSource(&m_window, tr("Video speichern"), folder + "/" + tr("Mein Video"),
                                             "*." + extension, extension, job.m_SrcDesc.m_strPath, {});
        if (!path.isEmpty() && !(m_window.m_pOptionsWindow && !m_window.m_pOptionsWindow->GetPathSingle().isEmpty()))
            HDRMainWindow::SetLastDialogPath(path, "lastDialogPath", true);
    } else {
        // A handed-over name obeys the dialog's rule: the run removes an
        // existing output first, and that must never be the source; a name
        // its file system cannot hold is refused before any frame.
        path = GUI::SaveFileNameNotSource(path, extension, job.m_SrcDesc.m_strPath);
        if (!path.isEmpty() && !GUI::SaveNameFits(&m_window, tr("Video speichern"), path))
            path.clear();
    }

    if (path.isEmpty())
        m_window.m_pVideoDock->ReleaseSaveButton();
    else
        ProcessVideo(path);
}

void CVideoManager::ProcessVideo(QString path)
{
    MainWindowLog("MP: HDRMainWindow::ProcessVideo(" + path + ")");
    // A run needs a frame to work on; a failed video load leaves none.
    if (!m_window.m_pExposureSeries || !m_window.m_pExposureSeries->GetMaster() ||
        !m_window.m_pExposureSeries->GetMaster()->m_pRGB || !m_window.m_pPostProcessingDockWidget ||
        !m_window.m_pVideoDock || !m_window.m_pMovieHandling)
        return;
    if (m_window.m_pPresetsDockWidget && m_window.m_pPresetsDockWidget->isVisible())
        m_window.m_pPresetsDockWidget->waitForPreviewCreation();
    // The tile previews wait for the whole run: each frame's own pause would
    // let them go on between frames, over pictures the run replaces anyway.
    std::optional<CPresetPreviewPause> previewPause(std::in_place);

    CApplicationState* state = CApplicationState::Instance();
    const bool previewMode = state->m_bPreviewMode;
    if (previewMode)
        switchPreviewMode(m_window.m_pImagePreview);
    const int frameNumber = MP_UI_GetVideoFrameNumber();
    MP_SetFrameNumber(0);
    QCoreApplication::processEvents();

    // The frames of the run pass through the master buffer; its own picture
    // waits here as 8-bit RGB.
    const int w = m_window.m_pExposureSeries->m_iWidth;
    const int h = m_window.m_pExposureSeries->m_iHeight;
    uint16_t* master = m_window.m_pExposureSeries->GetMaster()->m_pRGB;
    std::unique_ptr<uint8_t[]> savedFrame(new (std::nothrow) uint8_t[size_t(w) * size_t(h) * 3]);
    if (savedFrame)
        MP_MT_ConvertRGB48ToRGB24(w, h, w, h, master, savedFrame.get());
    MainWindowLog("MP: MasterBuffer: " + addressText(master) + " - FrameBufferRGB888: " +
                  addressText(savedFrame.get()));

    m_window.m_iVideoFrameCounter = 0;
    m_window.m_dVideoRefreshTime = MP_GetTimeStamp();
    m_window.m_iVideoRefreshFrame = -99999999;
    MP_UI_SetProgressBarUpdateDelayTime(1000);
    MP_ClearBufferForced();
    float totalMB = 0.0f;
    float availableMB = 0.0f;
    MP_GetMemoryStatus(&totalMB, &availableMB);
    if (MP_UI_GetDebugOutput())
        MainWindowLog(QString::asprintf("MP: RAM Available %8.2f MB of %8.2f MB ", availableMB, totalMB));
    const int debugOutput = MP_UI_GetDebugOutput();
    MP_UI_SetDebugOutput(0);
    MP_UI_SetVideoProcessing(1);

    m_window.m_pVideoDock->SetSrcPath(m_window.m_strVideoFilePath);
    m_window.m_pVideoDock->SetDstPath(path);

    // The frames keep their patch memory from one to the next (freed below).
    MP_SR_allocThreadedPatchMemory();
    MP_SR_AllocPatchMemory();
    // The panel's values are taken here, once; no frame reads a control.
    const SSRVideoJob srJob = StartSRVideoJob(m_window.m_pPostProcessingDockWidget->GetSRValues(), w);
    const float zoom = srJob.fZoom;
    const QSize zoomed(int(float(w) * zoom + 0.5f), int(float(h) * zoom + 0.5f));
    const int modulo = MP_UI_GetVideoResolutionModulo();
    QSize resolution = zoomed;
    if (modulo > 0)
        resolution = QSize(zoomed.width() - zoomed.width() % modulo, zoomed.height() - zoomed.height() % modulo);
    m_window.m_pVideoDock->SetDstResolution(resolution);
    MainWindowLog(QString("MP: DstDesc.SetResolution(%1,%2) by Modulo %3 to (%4,%5)")
                      .arg(zoomed.width())
                      .arg(zoomed.height())
                      .arg(modulo)
                      .arg(resolution.width())
                      .arg(resolution.height()));
    resolution = m_window.m_pVideoDock->GetDstDesc().m_iResolution;
    MainWindowLog(QString("RESOLUTION: %1/%2").arg(resolution.width()).arg(resolution.height()));

    if (AlwaysShowInformation() && g_memoryNoticeAllowed &&
        int64_t(resolution.width()) * resolution.height() > kLargestQuietVideoPixels) {
        g_memoryNoticeAllowed = false;
        HDRMessageBox box(&m_window, QMessageBox::Warning, tr("Speicher Information"),
                          tr("Für hohe Videoauflösungen wird eine große Menge Arbeitsspeicher benötigt."), QString(),
                          tr("Ok"));
        box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
        box.exec();
    }

    m_window.setEnabled(false);
    const CMovieHandling::SJobDesc job =
        m_window.m_pMovieHandling->OpenJob(m_window.m_pVideoDock->GetSrcDesc(), m_window.m_pVideoDock->GetDstDesc());
    m_window.m_iVideoFirstFrame = 0;
    const float duration = m_window.m_pMovieHandling->GetDuration(job.m_SrcDesc);
    const float fps = m_window.m_pMovieHandling->WrittenFPS(job);
    if (duration > 0.0f && fps > 0.0f) {
        const float start = std::clamp(m_window.m_pVideoDock->GetSrcDesc().m_fPosRangeMinRel, 0.0f, 1.0f);
        m_window.m_iVideoFirstFrame = std::max(0, int(fps * duration * start));
    }
    MP_UI_SetVideoFPS(fps > 0.0f ? fps : 30.0f);
    StartVideoFrameStep(srJob.values);
    m_window.m_pMovieHandling->ProcessJob(job);
    EndVideoFrameStep();
    // A job refused before any work opens no box of its own.
    if (m_window.m_pMovieHandling->LastRefusal() != CMovieHandling::eREFUSAL_NONE)
        GUI::CriticalMessage(&m_window, tr("Video speichern"), m_window.m_pMovieHandling->LastRefusalMessage(),
                             tr("Ok"), true);
    m_window.m_pVideoDock->Update();
    m_window.m_pMovieHandling->CloseJob(job);
    m_window.setEnabled(true);

    MP_UI_SetVideoProcessing(0);
    MP_UI_SetProgressBarUpdateDelayTime(250);
    MP_SetFrameNumber(frameNumber);
    QCoreApplication::processEvents();
    // The frames went through the master buffer of this document; restore
    // into whatever buffer holds it now, as long as it still has this size.
    CExposure* masterNow = m_window.m_pExposureSeries ? m_window.m_pExposureSeries->GetMaster() : nullptr;
    if (savedFrame && masterNow && masterNow->m_pRGB && m_window.m_pExposureSeries->m_iWidth == w &&
        m_window.m_pExposureSeries->m_iHeight == h) {
        MainWindowLog("MP: Recover Original Frame");
        MP_MT_ConvertRGB24ToRGB48(w, h, masterNow->m_pRGB, savedFrame.get(), 0, 0);
        m_window.m_pExposureSeries->UpdateSyntheticExposures();
        m_window.m_pExposureSeries->UpdatePreviews();
        m_window.RecalcExposureSeries(false, false);
        if (!(m_window.m_pExposureDock && m_window.m_pExposureDock->isVisible()))
            m_window.m_pPostProcessingDockWidget->ForcePostProcessingUpdate(true, true);
    }
    savedFrame.reset();
    QCoreApplication::processEvents();
    MP_UI_SetDebugOutput(debugOutput);
    MP_SR_freeImageMemory();
    if (state->m_bPreviewMode != previewMode)
        switchPreviewMode(m_window.m_pImagePreview);
    previewPause.reset();
    if (m_window.m_pPresetsDockWidget && m_window.m_pPresetsDockWidget->isVisible())
        m_window.m_pPresetsDockWidget->updateAllPreviews(true);
    if (m_window.m_bQuitAfterVideoRun) {
        m_window.m_bQuitAfterVideoRun = false;
        QTimer::singleShot(0, &m_window, &HDRMainWindow::exit);
    }
}
