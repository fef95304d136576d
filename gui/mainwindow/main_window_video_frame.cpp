// The per-frame step of a video run: every decoded RGB24 frame becomes the
// document's master image, gets the still-image treatment (artefact
// reduction, flips, re-exposure, series, effect chain), is enlarged by
// super-resolution with the zoom panel's values and lands, at the destination
// size, in the frame the encoder gets next.

#include "gui/mainwindow/main_window.h"

#include "app/application_state.h"
#include "engine/compute/opencl_manager.h"
#include "engine/convert/rgb8_conversion.h"
#include "engine/helper/image_buffer.h"
#include "engine/operators/colour/exposure_operators.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/resample/region_resample.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/statistics/image_flip.h"
#include "engine/superresolution/sr_state.h"
#include "gui/docks/post_processing_dock.h"
#include "gui/docks/exposure_dock.h"
#include "gui/docks/video_dock.h"
#include "gui/docks/zoom/sr_engine_values.h"
#include "gui/mainwindow/main_window_log.h"
#include "model/exposure_series.h"
#include "postprocessing/post_processing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Above 7680 x 4320 a frame's scratch buffer is too big to keep between frames.
constexpr int64_t kLargestKeptOutputPixels = int64_t(7680) * 4320;
// Either limit is enough to trigger a refresh of the exposure dock during a run: 1000 frames, or
// 3000 ms since the last refresh.
constexpr int kRefreshEveryFrames = 1000;
constexpr double kRefreshEveryMs = 3000.0;

// Artefact strength rows by level 1..4: p[0][0], p[1][0], p[2][0].
constexpr float kArtefactRows[4][3] = {
    {0.15f, 0.001f, 0.8f},
    {0.25f, 0.112f, 0.85f},
    {0.35f, 0.223f, 0.9f},
    {0.45f, 0.334f, 0.95f},
};
// Copied as a block into p[7] by ReduceVideoArtefacts. The first value of each pair rises from 0
// to 1 in steps of 0.2 while the second stays at 1.
constexpr float kFlatMask[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

std::unique_ptr<uint16_t[]> allocateRGB48(int width, int height)
{
    // Gives null instead of throwing when memory runs out, so callers must test the result. The
    // pixels are uninitialised until the caller fills them.
    return std::unique_ptr<uint16_t[]>(new (std::nothrow) uint16_t[size_t(width) * size_t(height) * 3]);
}

// Callers set only the fields their operator needs and rely on the rest being zero. The memset is
// valid only as long as MP_Params stays a plain data structure.
std::unique_ptr<MP_Params> zeroedParams()
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    return params;
}

// The document's master plane and size at the current preview mode.
uint16_t* masterPlane(const CExposureSeries* series, int* width, int* height)
{
    *width = 0;
    *height = 0;
    if (!series)
        return nullptr;
    const bool preview = CApplicationState::Instance()->m_bPreviewMode;
    *width = preview ? series->m_iPreviewWidth : series->m_iWidth;
    *height = preview ? series->m_iPreviewHeight : series->m_iHeight;
    // The size is already filled in here, so a series without a master gives a null plane together
    // with the document's size. Callers have to test the pointer separately.
    const CExposure* master = series->GetMaster();
    if (!master)
        return nullptr;
    return preview ? master->m_pPreviewRGB : master->m_pRGB;
}

}  // namespace

void HDRMainWindow::ProcessVideoFrameBuffers(Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& destination)
{
    const QSize sourceSize = source.GetSize();
    const QSize destinationSize = destination.GetSize();
    // An early return here also leaves m_iVideoFrameCounter as it is, because the counter advances
    // only at the end of ProcessVideoFrame.
    if (source.GetCount() == 0 || destination.GetCount() == 0 || sourceSize.width() <= 0 ||
        sourceSize.height() <= 0 || destinationSize.width() <= 0 || destinationSize.height() <= 0)
        return;
    uchar* sourceData = source.HandleClearPolicy();
    uchar* destinationData = destination.HandleClearPolicy();
    if (!sourceData || !destinationData)
        return;
    ProcessVideoFrame(sourceData, sourceSize.width(), sourceSize.height(), destinationData, destinationSize.width(),
                      destinationSize.height());
}

// Each stage has its own guard, so a missing input skips that stage and not the whole frame.
// Without a source the previous master content is processed again, and without a destination the
// series is still updated but nothing is output.
void HDRMainWindow::ProcessVideoFrame(const uchar* source, int sourceWidth, int sourceHeight, uchar* destination,
                                      int destinationWidth, int destinationHeight)
{
    int w = 0;
    int h = 0;
    uint16_t* master = masterPlane(m_pExposureSeries, &w, &h);
    // The frame number is set before any processing, while the counter still belongs to this
    // frame. A run starting at frame 120 gives its sixth frame the number 125.
    MP_SetFrameNumber(m_iVideoFirstFrame + m_iVideoFrameCounter);

    if (source && master && w > 0 && h > 0 && sourceWidth > 0 && sourceHeight > 0) {
        const CMovieHandling::SDstDesc& run = m_pVideoDock->GetDstDesc();
        const int level = run.m_PersistentSettings.eArtefact;
        // With a reduction the flips come after it, so it sees the frame as decoded.
        const bool flipDuringConversion = level < 1;
        // The flips are applied exactly once: here at level 0, or in ReduceVideoArtefacts at level
        // 1 and above.
        const int flipX = flipDuringConversion && run.m_bFlipX ? 1 : 0;
        const int flipY = flipDuringConversion && run.m_bFlipY ? 1 : 0;
        // A frame of the document's size is converted straight into the master. Any other size
        // goes through a temporary 16-bit frame that is resampled to w x h. If that buffer cannot
        // be allocated, the master keeps its former content.
        if (sourceWidth == w && sourceHeight == h) {
            MP_MT_ConvertRGB24ToRGB48(w, h, master, source, flipX, flipY);
        } else if (auto frame = allocateRGB48(sourceWidth, sourceHeight)) {
            MP_MT_ConvertRGB24ToRGB48(sourceWidth, sourceHeight, frame.get(), source, flipX, flipY);
            MP_MT_ResampleImage(float(w), float(h), float(w), float(sourceWidth), float(sourceHeight), 0.0f, 0.0f,
                                float(sourceWidth), float(sourceHeight), frame.get(), master);
        }
        if (level > 0)
            ReduceVideoArtefacts(master, w, h, run.m_bFlipX, run.m_bFlipY, level);
    }

    // Changes the master in place, so it has to come after the new frame is in and before the
    // series is updated from it. It tests the plane and size itself, as both may be missing here.
    ApplyMasterExposure(w, h, master);
    if (m_pExposureSeries)
        m_pExposureSeries->UpdateSyntheticExposures();

    const bool exposureDockVisible = m_pExposureDock && m_pExposureDock->isVisible();
    // Counter 0 satisfies the modulo test, so the first frame of a run refreshes a visible dock at
    // once.
    const bool refresh = exposureDockVisible && (m_iVideoFrameCounter % kRefreshEveryFrames == 0 ||
                                                 MP_GetElapsedMs(m_dVideoRefreshTime) >= kRefreshEveryMs);
    RecalcExposureSeries(refresh, true);
    if (refresh) {
        m_iVideoRefreshFrame = m_iVideoFrameCounter;
        m_dVideoRefreshTime = MP_GetTimeStamp();
    }
    // The chain is updated only while the exposure dock is hidden. The choice of image below
    // repeats that condition, so a display buffer that was not updated for this frame is never
    // used.
    if (m_pPostProcessingDockWidget && !exposureDockVisible)
        m_pPostProcessingDockWidget->ForcePostProcessingUpdate(true, true);

    if (destination && m_pExposureSeries && m_pPostProcessingDockWidget && w > 0 && h > 0) {
        // The chain's result when there is one at the document's size, else
        // the series' own merged image.
        const bool preview = CApplicationState::Instance()->m_bPreviewMode;
        const uint16_t* processed = preview ? m_pExposureSeries->m_pPreviewRGB : m_pExposureSeries->m_pRGB;
        int displayWidth = 0;
        int displayHeight = 0;
        // The buffer is taken only if its size equals the document's, because the super-resolution
        // step reads it as w x h pixels.
        CPostProcessing::GetDisplayBufferSize(&displayWidth, &displayHeight);
        if (!exposureDockVisible && m_pPostProcessingDockWidget->GetCurrentPostProcessing() &&
            CPostProcessing::GetDisplayBuffer() && displayWidth == w && displayHeight == h)
            processed = CPostProcessing::GetDisplayBuffer();

        if (processed) {
            // The calculation must come first, as MP_SR_getFinalImage then fetches its result and
            // size.
            SRCalcVideoFrame(m_pPostProcessingDockWidget->GetSRValues(), {processed, w, h}, m_iVideoFrameCounter);
            int rw = 0;
            int rh = 0;
            const uint16_t* result = MP_SR_getFinalImage(&rw, &rh);
            const int m = MP_UI_GetVideoResolutionModulo();
            // Accepts a destination smaller than the result by at most m - 1 pixels in each
            // direction. With m = 16 and rw = 1928, widths from 1913 to 1928 pass, so 1920 is
            // cropped and not resampled. With m = 1 the sizes must match exactly.
            const bool withinModulo = rw - m + 1 <= destinationWidth && destinationWidth <= rw &&
                                      rh - m + 1 <= destinationHeight && destinationHeight <= rh;
            if (result && withinModulo) {
                // The surplus right columns and bottom rows are dropped.
                MP_MT_ConvertRGB48ToRGB24(destinationWidth, destinationHeight, rw, rh, result, destination);
            } else if (result && rw > 0 && rh > 0) {
                // For any other size the whole result is scaled to the destination, without
                // cropping. If the buffer cannot be allocated, the destination is left unwritten.
                if (auto sized = allocateRGB48(destinationWidth, destinationHeight)) {
                    MP_MT_ResampleImage(float(destinationWidth), float(destinationHeight), float(destinationWidth),
                                        float(rw), float(rh), 0.0f, 0.0f, float(rw), float(rh), result, sized.get());
                    MP_MT_ConvertRGB48ToRGB24(destinationWidth, destinationHeight, destinationWidth,
                                              destinationHeight, sized.get(), destination);
                }
            }
        }
    }

    // The product is formed in 64 bits to avoid overflow. The comparison is strict, so 7680 x 4320
    // itself keeps its buffer while 8192 x 4320 releases it after every frame.
    if (int64_t(destinationWidth) * destinationHeight > kLargestKeptOutputPixels) {
        MainWindowLog("MP_ClearBufferForced()");
        MP_ClearBufferForced();
    }
    // Advances even when nothing was converted or output, which keeps the frame number in step
    // with the calls.
    ++m_iVideoFrameCounter;
}

void HDRMainWindow::ReduceVideoArtefacts(ushort* image, int width, int height, bool flipX, bool flipY, int level)
{
    if (level > 0 && image && width > 0 && height > 0) {
        auto params = zeroedParams();
        params->loopstep = MP_UI_GetLoopstep();
        MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
        // The scaling factor relates the document's full size to the size of the plane being
        // processed, which is smaller in preview mode. Without a series both are the same.
        const int fullWidth = m_pExposureSeries ? m_pExposureSeries->m_iWidth : width;
        const int fullHeight = m_pExposureSeries ? m_pExposureSeries->m_iHeight : height;
        params->previewscalingfactor = MP_CalcPreviewScalingFactor(fullWidth, fullHeight, width, height);
        params->kernel_exponent = MP_UI_GetKernelExponent();
        // Levels above 4 use the last row, and the guard above rules out an index below 0. Level 2
        // selects row 1, that is 0.25, 0.112 and 0.85.
        const float* row = kArtefactRows[std::min(4, level) - 1];
        params->p[0][0] = row[0];
        params->p[1][0] = row[1];
        params->p[2][0] = row[2];
        params->p[4][0] = 0.5f;
        std::memcpy(params->p[7], kFlatMask, sizeof kFlatMask);
        params->p[8][1] = 100.0f;
        OpenCLManager::getInstance()->executeKernel("MP_calcPixelMaskDeNoiseArtifactsLumHD", width, height, image,
                                                    image, 6, 6, params.get(), -1, 0.0f, 0.0f, true, true);
    }
    // The null test is repeated because the block above is skipped, not left by a return, so that
    // the flips also work at level 0.
    if (!image)
        return;
    if (flipY)
        MP_MT_FlipVertical(image, width, height);
    if (flipX)
        MP_MT_FlipHorizontal(image, width, height);
}

void HDRMainWindow::ApplyMasterExposure(int width, int height, ushort* image)
{
    if (!image || width <= 0 || height <= 0 || !m_pExposureSeries || !m_pExposureSeries->GetMaster())
        return;
    const float value = m_pExposureSeries->GetMaster()->m_fExposureValue;
    // An exposure value of 0.5 means no change. Values within 0.001 of it skip the pass, so 0.5005
    // does nothing while 0.502 is applied.
    if (std::fabs(value - 0.5f) <= 0.001f)
        return;
    auto params = zeroedParams();
    // The operator gets the neutral value and the master's value as a pair, and writes its result
    // over its input.
    params->p[0][0] = 0.5f;
    params->p[1][0] = value;
    MP_calcPixelReExposePicture(width, height, image, image, 6, 6, params.get());
}
