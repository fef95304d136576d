// Least form of the video run; the video save issue completes it (save
// dialog, memory notice, preview-mode button, preset previews). What is here
// is the run itself: the destination size from the zoom panel and the
// engine's modulo, the movie job with the per-frame step, and the document
// put back as it was before the run.

#include "gui/mainwindow/main_window.h"

#include "app/application_state.h"
#include "engine/convert/rgb8_conversion.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_patch_cache.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_state.h"
#include "gui/docks/post_processing_dock.h"
#include "gui/docks/exposure_dock.h"
#include "gui/docks/video_dock.h"
#include "gui/mainwindow/main_window_log.h"
#include "model/exposure_series.h"
#include "video/movie_handling.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

void HDRMainWindow::ProcessVideo(QString path)
{
    MainWindowLog("MP: HDRMainWindow::ProcessVideo(" + path + ")");
    // A run needs a frame to work on; a failed video load leaves none.
    if (!m_pExposureSeries || !m_pExposureSeries->GetMaster() || !m_pPostProcessingDockWidget)
        return;

    CApplicationState* state = CApplicationState::Instance();
    const bool previewMode = state->m_bPreviewMode;
    state->m_bPreviewMode = false;
    const int frameNumber = MP_UI_GetVideoFrameNumber();
    MP_SetFrameNumber(0);
    QCoreApplication::processEvents();

    const int w = m_pExposureSeries->m_iWidth;
    const int h = m_pExposureSeries->m_iHeight;
    uint16_t* master = m_pExposureSeries->GetMaster()->m_pRGB;
    std::unique_ptr<uint8_t[]> savedFrame(new (std::nothrow) uint8_t[size_t(w) * size_t(h) * 3]);
    if (savedFrame && master)
        MP_MT_ConvertRGB48ToRGB24(w, h, w, h, master, savedFrame.get());

    m_iVideoFrameCounter = 0;
    m_dVideoRefreshTime = MP_GetTimeStamp();
    m_iVideoRefreshFrame = -99999999;
    MP_UI_SetProgressBarUpdateDelayTime(1000);
    MP_ClearBufferForced();
    const int debugOutput = MP_UI_GetDebugOutput();
    MP_UI_SetDebugOutput(0);
    MP_UI_SetVideoProcessing(1);

    m_pVideoDock->m_SrcDesc.m_strPath = m_strVideoFilePath;
    m_pVideoDock->m_DstDesc.SetPath(path);
    const float zoom = m_pPostProcessingDockWidget->GetSRZoom(w);
    const QSize zoomed(int(float(w) * zoom + 0.5f), int(float(h) * zoom + 0.5f));
    m_pVideoDock->m_DstDesc.SetResolution(zoomed);
    const QSize resolution = m_pVideoDock->m_DstDesc.m_iResolution;
    MainWindowLog(QString("MP: DstDesc.SetResolution(%1,%2) by Modulo %3 to (%4,%5)")
                      .arg(zoomed.width())
                      .arg(zoomed.height())
                      .arg(MP_UI_GetVideoResolutionModulo())
                      .arg(resolution.width())
                      .arg(resolution.height()));
    // The frames keep their patch memory from one to the next (freed below).
    MP_SR_allocThreadedPatchMemory();
    MP_SR_AllocPatchMemory();
    if (m_pPostProcessingDockWidget->GetSRPatchCacheMemoryFlushButtonActive())
        MP_SR_freePatchCache();
    MainWindowLog(QString("RESOLUTION: %1/%2").arg(resolution.width()).arg(resolution.height()));

    setEnabled(false);
    const CMovieHandling::SJobDesc job = m_pMovieHandling->OpenJob(m_pVideoDock->m_SrcDesc, m_pVideoDock->m_DstDesc);
    m_iVideoFirstFrame = 0;
    const float duration = m_pMovieHandling->GetDuration(job.m_SrcDesc);
    const float fps = m_pMovieHandling->SrcFPS(job.m_SrcDesc, true);
    if (duration > 0.0f && fps > 0.0f) {
        const float start = std::clamp(m_pVideoDock->m_SrcDesc.m_fPosRangeMinRel, 0.0f, 1.0f);
        m_iVideoFirstFrame = std::max(0, int(fps * duration * start));
    }
    MP_UI_SetVideoFPS(fps > 0.0f ? fps : 30.0f);
    m_pMovieHandling->ProcessJob(job);
    m_pVideoDock->Update();
    m_pMovieHandling->CloseJob(job);
    setEnabled(true);

    MP_UI_SetVideoProcessing(0);
    MP_UI_SetProgressBarUpdateDelayTime(250);
    MP_SetFrameNumber(frameNumber);
    QCoreApplication::processEvents();
    // The job may have ended the document's life (a reset from its events).
    if (savedFrame && m_pExposureSeries && m_pExposureSeries->GetMaster() &&
        m_pExposureSeries->GetMaster()->m_pRGB == master && master) {
        MainWindowLog("MP: Recover Original Frame");
        MP_MT_ConvertRGB24ToRGB48(w, h, master, savedFrame.get(), 0, 0);
        m_pExposureSeries->UpdateSyntheticExposures();
        m_pExposureSeries->UpdatePreviews();
        m_pExposureSeries->CalcHDR(true, false);
        if (!(m_pExposureDock && m_pExposureDock->isVisible()))
            m_pPostProcessingDockWidget->ForcePostProcessingUpdate(true, true);
    }
    QCoreApplication::processEvents();
    MP_UI_SetDebugOutput(debugOutput);
    MP_SR_freeImageMemory();
    state->m_bPreviewMode = previewMode;
}

void HDRMainWindow::saveVideo() {}
