// The per-frame step of a video run, as the window runs it: the frame step of
// the enlargement layer does the work with the settings the run took at its
// start; the window only shows, now and then, how the run looks.

#include "gui/mainwindow/video/video_manager.h"

#include "gui/mainwindow/main_window.h"

#include "app/application_state.h"
#include "engine/helper/image_buffer.h"
#include "engine/settings.h"
#include "enlargement/video_frame_step.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/preview/image_preview.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/preset_preview_pause.h"
#include "gui/docks/video/video_dock.h"
#include "model/exposure_series.h"
#include "postprocessing/post_processing.h"

namespace {

constexpr int kRefreshEveryFrames = 1000;
constexpr double kRefreshEveryMs = 3000.0;

// The window's view of a running step: the series view while it shows,
// else the chain's picture, each at most every 1,000 frames or 3 s.
class CVideoFrameView : public IVideoFrameObserver
{
public:
    explicit CVideoFrameView(HDRMainWindow* window) : m_pWindow(window) {}

    // Acts only while the exposure dock is visible, and looks that up for each frame because the
    // dock can be shown or hidden during a run.
    void SeriesRecalculated(int frameIndex) override
    {
        HDRMainWindow* w = m_pWindow;
        if (!(w->m_pExposureDock && w->m_pExposureDock->isVisible()))
            return;
        // Skips only when both limits say so. Frame 2000 is shown at once, being a multiple of
        // 1000; frame 2001 is shown only if 3000 ms have passed since the last refresh.
        if (frameIndex % kRefreshEveryFrames != 0 && MP_GetElapsedMs(w->m_dVideoRefreshTime) < kRefreshEveryMs)
            return;
        w->updateExposureDisplay(false, true, false);
        w->SwitchDockMode(1);
        w->m_iVideoRefreshFrame = frameIndex;
        // Stamped after drawing, so the time spent on the refresh doesn't count towards the next
        // interval.
        w->m_dVideoRefreshTime = MP_GetTimeStamp();
    }

    void ChainProcessed(int frameIndex) override
    {
        HDRMainWindow* w = m_pWindow;
        // Counts from the last frame shown, not in multiples: after frame 500, frame 1500 still
        // waits for the clock and 1501 does not. ProcessVideo starts the mark at -99999999, so
        // frame 0 of a run passes at once.
        if (frameIndex - w->m_iVideoRefreshFrame <= kRefreshEveryFrames &&
            MP_GetElapsedMs(w->m_dVideoRefreshTime) < kRefreshEveryMs)
            return;
        // Noted before the picture is made, so a null pixmap also uses up the interval instead of
        // being retried on each frame.
        w->m_iVideoRefreshFrame = frameIndex;
        w->m_dVideoRefreshTime = MP_GetTimeStamp();
        const QPixmap pixmap = CPostProcessing::CreateDisplayPixmap(true, false);
        if (!pixmap.isNull() && w->m_pImagePreview)
            w->m_pImagePreview->SetPixmap(pixmap);
    }

private:
    HDRMainWindow* m_pWindow;
};

}  // namespace

// Gathers the settings into one value when a step is made, so later changes in the docks don't
// reach it. Without a video dock, the artefact level and flips keep the struct's initial values.
SVideoFrameSettings CVideoManager::VideoFrameSettings(const SSRValues& values) const
{
    SVideoFrameSettings settings;
    settings.sr = values;
    if (m_window.m_pVideoDock) {
        const CMovieHandling::SDstDesc& run = m_window.m_pVideoDock->GetDstDesc();
        settings.iArtefactLevel = run.m_PersistentSettings.eArtefact;
        settings.bFlipX = run.m_bFlipX;
        settings.bFlipY = run.m_bFlipY;
    }
    CApplicationState* state = CApplicationState::Instance();
    settings.bPreviewMode = state->m_bPreviewMode;
    settings.bRealTime = state->m_bRealTimeMode;
    // The chain runs on the frames while the series view is hidden.
    const bool exposureDockVisible = m_window.m_pExposureDock && m_window.m_pExposureDock->isVisible();
    // Needs a hidden exposure dock, a chain in both the panel and the window, and a preview to
    // show it. Fixed for the whole step, even if the dock is shown later.
    settings.bChain = !exposureDockVisible && m_window.m_pPostProcessingDockWidget &&
                      m_window.m_pPostProcessingDockWidget->GetCurrentPostProcessing() &&
                      m_window.m_pCurrentPostProcessing && m_window.m_pImagePreview;
    // ProcessVideo works this out before it starts the step: 25 fps, 60 s and a relative start of
    // 0.5 give frame 750.
    settings.iFirstFrame = m_window.m_iVideoFirstFrame;
    return settings;
}

void CVideoManager::StartVideoFrameStep(const SSRValues& values)
{
    // The view comes first, since the step receives only a bare pointer to it.
    m_window.m_pVideoFrameView = std::make_shared<CVideoFrameView>(&m_window);
    m_window.m_pVideoFrameStep =
        std::make_shared<CVideoFrameStep>(m_window.m_pExposureSeries, m_window.m_pCurrentPostProcessing,
                                          VideoFrameSettings(values), m_window.m_pVideoFrameView.get());
}

void CVideoManager::EndVideoFrameStep()
{
    // The step goes before the view it points to.
    m_window.m_pVideoFrameStep.reset();
    m_window.m_pVideoFrameView.reset();
}

void CVideoManager::ProcessVideoFrameBuffers(Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& destination)
{
    const QSize sourceSize = source.GetSize();
    const QSize destinationSize = destination.GetSize();
    if (source.GetCount() == 0 || destination.GetCount() == 0 || sourceSize.width() <= 0 ||
        sourceSize.height() <= 0 || destinationSize.width() <= 0 || destinationSize.height() <= 0)
        return;
    uchar* sourceData = source.HandleClearPolicy();
    uchar* destinationData = destination.HandleClearPolicy();
    // A buffer may report a size and still hand out no data; the frame is then dropped and the
    // frame counter stays put.
    if (!sourceData || !destinationData)
        return;
    ProcessVideoFrame(sourceData, sourceSize.width(), sourceSize.height(), destinationData, destinationSize.width(),
                      destinationSize.height());
}

void CVideoManager::ProcessVideoFrame(const uchar* source, int sourceWidth, int sourceHeight, uchar* destination,
                                        int destinationWidth, int destinationHeight)
{
    const CPresetPreviewPause pause;
    // Outside a run a single frame takes the settings as they are now.
    const bool single = !m_window.m_pVideoFrameStep;
    if (single)
        StartVideoFrameStep(m_window.m_pPostProcessingDockWidget ? m_window.m_pPostProcessingDockWidget->GetSRValues()
                                                                 : SSRValues());
    m_window.m_pVideoFrameStep->Process(m_window.m_iVideoFrameCounter, source, sourceWidth, sourceHeight, destination,
                                        destinationWidth, destinationHeight);
    // Left in place, this step would make the next single frame look like part of a run and reuse
    // old settings.
    if (single)
        EndVideoFrameStep();
    // Counts single frames too, so ProcessVideo sets it back to 0 before a run; the first frame is
    // therefore processed as index 0.
    ++m_window.m_iVideoFrameCounter;
}

void CVideoManager::ReduceVideoArtefacts(ushort* image, int width, int height, bool flipX, bool flipY, int level)
{
    // The document's size is passed along with the image's own; without a series the image counts
    // as full size.
    const int fullWidth = m_window.m_pExposureSeries ? m_window.m_pExposureSeries->m_iWidth : width;
    const int fullHeight = m_window.m_pExposureSeries ? m_window.m_pExposureSeries->m_iHeight : height;
    ::ReduceVideoArtefacts(image, width, height, fullWidth, fullHeight, flipX, flipY, level);
}

void CVideoManager::ApplyMasterExposure(int width, int height, ushort* image)
{
    // Without a master there is no exposure value to apply, and the image stays unchanged.
    if (m_window.m_pExposureSeries && m_window.m_pExposureSeries->GetMaster())
        ApplyExposureValue(image, width, height, m_window.m_pExposureSeries->GetMaster()->m_fExposureValue);
}
