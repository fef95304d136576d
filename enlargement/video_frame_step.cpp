/*
 * Carries one decoded video frame through the document and out to the destination frame. Process
 * writes the frame into the series' master plane, cleans and re-exposes it there, has the series
 * recalculated, optionally runs the post-processing chain, then enlarges the outcome and converts
 * it to 8 bits. The stages hand over through shared buffers (master plane, merged image, display
 * buffer, the engine's final image), so their order matters. Preview mode selects the smaller
 * planes throughout, and the time of each stage adds up in one shared record.
 */
#include "enlargement/video_frame_step.h"

#include "enlargement/sr_calc.h"
#include "engine/compute/opencl_manager.h"
#include "engine/convert/rgb8_conversion.h"
#include "engine/operators/colour/exposure_operators.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/resample/region_resample.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/statistics/image_flip.h"
#include "engine/superresolution/sr_state.h"
#include "model/exposure_series.h"
#include "postprocessing/post_processing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>

namespace {

// Above 7680 x 4320 a frame's scratch buffer is too big to keep between frames.
constexpr int64_t kLargestKeptOutputPixels = int64_t(7680) * 4320;

// Artefact strength rows by level 1..4: p[0][0], p[1][0], p[2][0].
constexpr float kArtefactRows[4][3] = {
    {0.15f, 0.001f, 0.8f},
    {0.25f, 0.112f, 0.85f},
    {0.35f, 0.223f, 0.9f},
    {0.45f, 0.334f, 0.95f},
};
// Copied whole into params->p[7], which therefore needs room for 12 floats.
constexpr float kFlatMask[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// Three 16-bit values per pixel, uninitialised: 1920 x 1080 takes 6,220,800 values. A failed
// allocation gives null instead of throwing, so callers must test the result.
std::unique_ptr<uint16_t[]> allocateRGB48(int width, int height)
{
    return std::unique_ptr<uint16_t[]>(new (std::nothrow) uint16_t[size_t(width) * size_t(height) * 3]);
}

// With every byte cleared, callers set only the fields their operator needs.
std::unique_ptr<MP_Params> zeroedParams()
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    return params;
}

// The master plane of the document, or null.
uint16_t* masterPlane(const CExposureSeries* series, bool preview)
{
    // The plane is borrowed from the exposure: callers write into it but must not free it.
    const CExposure* master = series ? series->GetMaster() : nullptr;
    if (!master)
        return nullptr;
    return preview ? master->m_pPreviewRGB : master->m_pRGB;
}

// The enlarged result into the destination frame: within the size modulo the
// surplus right columns and bottom rows are dropped, else it is resampled.
void writeResult(uint8_t* destination, int destinationWidth, int destinationHeight)
{
    int rw = 0;
    int rh = 0;
    const uint16_t* result = MP_SR_getFinalImage(&rw, &rh);
    const int m = MP_UI_GetVideoResolutionModulo();
    // The destination may be smaller than the result by at most m - 1 in each direction. With a
    // modulo of 8 and a result 1923 wide, widths 1916 to 1923 pass, and 1920 loses three columns.
    const bool withinModulo = rw - m + 1 <= destinationWidth && destinationWidth <= rw &&
                              rh - m + 1 <= destinationHeight && destinationHeight <= rh;
    if (result && withinModulo) {
        MP_MT_ConvertRGB48ToRGB24(destinationWidth, destinationHeight, rw, rh, result, destination);
    } else if (result && rw > 0 && rh > 0) {
        // If this allocation fails, or the engine has no result, the destination keeps the bytes
        // it had.
        if (auto sized = allocateRGB48(destinationWidth, destinationHeight)) {
            MP_MT_ResampleImage(float(destinationWidth), float(destinationHeight), float(destinationWidth), float(rw),
                                float(rh), 0.0f, 0.0f, float(rw), float(rh), result, sized.get());
            MP_MT_ConvertRGB48ToRGB24(destinationWidth, destinationHeight, destinationWidth, destinationHeight,
                                      sized.get(), destination);
        }
    }
}

}  // namespace

CVideoFrameStep::CVideoFrameStep(CExposureSeries* series, CPostProcessing* chain, const SVideoFrameSettings& settings,
                                 IVideoFrameObserver* observer)
    : m_pSeries(series), m_pChain(chain), m_settings(settings), m_pObserver(observer)
{
}

void CVideoFrameStep::Process(int frameIndex, const uint8_t* source, int sourceWidth, int sourceHeight,
                              uint8_t* destination, int destinationWidth, int destinationHeight)
{
    const bool preview = m_settings.bPreviewMode;
    // Without a series both sizes are 0, which switches off the input, exposure and output
    // branches below.
    const int w = !m_pSeries ? 0 : (preview ? m_pSeries->m_iPreviewWidth : m_pSeries->m_iWidth);
    const int h = !m_pSeries ? 0 : (preview ? m_pSeries->m_iPreviewHeight : m_pSeries->m_iHeight);
    uint16_t* master = masterPlane(m_pSeries, preview);
    SVideoStepTimes& times = VideoStepTimes();
    ++times.frames;
    double stamp = MP_GetTimeStamp();
    // The engine gets the absolute frame number, while SRCalcVideoFrame later gets the plain
    // index: a run starting at frame 100 sets 100 here but still passes 0, so its tables are built
    // on its first frame.
    MP_SetFrameNumber(m_settings.iFirstFrame + frameIndex);

    if (source && master && w > 0 && h > 0 && sourceWidth > 0 && sourceHeight > 0) {
        const int level = m_settings.iArtefactLevel;
        // With a reduction the flips come after it, so it sees the frame as decoded.
        const bool flipDuringConversion = level < 1;
        const int flipX = flipDuringConversion && m_settings.bFlipX ? 1 : 0;
        const int flipY = flipDuringConversion && m_settings.bFlipY ? 1 : 0;
        if (sourceWidth == w && sourceHeight == h) {
            // At equal size the frame is converted straight into the master plane; otherwise it
            // goes through a temporary at the decoded size and is resampled into the plane.
            MP_MT_ConvertRGB24ToRGB48(w, h, master, source, flipX, flipY);
        } else if (auto frame = allocateRGB48(sourceWidth, sourceHeight)) {
            MP_MT_ConvertRGB24ToRGB48(sourceWidth, sourceHeight, frame.get(), source, flipX, flipY);
            MP_MT_ResampleImage(float(w), float(h), float(w), float(sourceWidth), float(sourceHeight), 0.0f, 0.0f,
                                float(sourceWidth), float(sourceHeight), frame.get(), master);
        }
        // This call also does the flips that the conversion left out, so a frame is flipped in one
        // of the two places and never in both.
        if (level > 0)
            ReduceVideoArtefacts(master, w, h, m_pSeries->m_iWidth, m_pSeries->m_iHeight, m_settings.bFlipX,
                                 m_settings.bFlipY, level);
    }

    // Has to precede CalcHDR, so that the recalculation finds the re-exposed pixels. A non-null
    // master implies that the series and GetMaster() are non-null too.
    if (master && w > 0 && h > 0)
        ApplyExposureValue(master, w, h, m_pSeries->GetMaster()->m_fExposureValue);
    if (m_pSeries) {
        m_pSeries->UpdateSyntheticExposures();
        m_pSeries->CalcHDR(true, true);
        if (m_pObserver)
            m_pObserver->SeriesRecalculated(frameIndex);
    }
    times.inputMs += MP_GetElapsedMs(stamp);
    stamp = MP_GetTimeStamp();

    const uint16_t* merged = !m_pSeries ? nullptr : (preview ? m_pSeries->m_pPreviewRGB : m_pSeries->m_pRGB);
    const bool chain = m_settings.bChain && m_pChain;
    if (chain) {
        // Both flags are set again for each frame, because the master's pixels change while the
        // chain's settings may not.
        m_pChain->m_bChanged = true;
        m_pChain->m_bForceUpdate = true;
        if (m_settings.bRealTime && merged) {
            m_pChain->SetExposureSeries(m_pSeries);
            // When the buffer can't be prepared, neither the chain nor the observer's
            // ChainProcessed runs for this frame.
            if (CPostProcessing::PrepareDisplayBuffer(merged, w, h, w, h, false)) {
                m_pChain->Process(m_pSeries->m_iWidth, m_pSeries->m_iHeight, false);
                if (m_pObserver)
                    m_pObserver->ChainProcessed(frameIndex);
            }
            m_pChain->m_bAnimation = false;
        }
    }
    times.chainMs += MP_GetElapsedMs(stamp);

    if (destination && m_pSeries && w > 0 && h > 0) {
        // The chain's result when there is one at the document's size, else
        // the series' own merged image.
        const uint16_t* processed = merged;
        int displayWidth = 0;
        int displayHeight = 0;
        // The display buffer is reached through static calls and isn't tied to this series, so its
        // size is compared before it replaces the merged image.
        CPostProcessing::GetDisplayBufferSize(&displayWidth, &displayHeight);
        if (chain && CPostProcessing::GetDisplayBuffer() && displayWidth == w && displayHeight == h)
            processed = CPostProcessing::GetDisplayBuffer();
        if (processed) {
            stamp = MP_GetTimeStamp();
            // The enlarged image stays inside the engine; writeResult fetches it from there, so it
            // must come after this call.
            SRCalcVideoFrame(m_settings.sr, {processed, w, h}, frameIndex);
            times.enlargementMs += MP_GetElapsedMs(stamp);
            stamp = MP_GetTimeStamp();
            writeResult(destination, destinationWidth, destinationHeight);
            times.outputMs += MP_GetElapsedMs(stamp);
        }
    }

    // The product is taken in 64 bits. Exactly 7680 x 4320 (33,177,600 pixels) keeps the buffer;
    // 8192 x 4320 (35,389,440) clears it after each frame.
    if (int64_t(destinationWidth) * destinationHeight > kLargestKeptOutputPixels) {
        std::cout << "MP_ClearBufferForced()" << std::endl;
        MP_ClearBufferForced();
    }
}

// One record for the whole program, handed out by reference. Process only adds to it, so a caller
// who wants the figures of a single run has to reset it first.
SVideoStepTimes& VideoStepTimes()
{
    static SVideoStepTimes times;
    return times;
}

// Reduces artefacts in place, then flips. A level below 1 skips the reduction but not the flips,
// and a null image does nothing.
void ReduceVideoArtefacts(uint16_t* image, int width, int height, int fullWidth, int fullHeight, bool flipX,
                          bool flipY, int level)
{
    if (level > 0 && image && width > 0 && height > 0) {
        auto params = zeroedParams();
        params->loopstep = MP_UI_GetLoopstep();
        MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
        // Relates the working size to the full size, which is why the caller passes both, even
        // outside preview mode.
        params->previewscalingfactor = MP_CalcPreviewScalingFactor(fullWidth, fullHeight, width, height);
        params->kernel_exponent = MP_UI_GetKernelExponent();
        // Level 2 picks row 1 (0.25, 0.112, 0.85); levels above 4 use the last row instead of
        // reading past the table.
        const float* row = kArtefactRows[std::min(4, level) - 1];
        params->p[0][0] = row[0];
        params->p[1][0] = row[1];
        params->p[2][0] = row[2];
        params->p[4][0] = 0.5f;
        std::memcpy(params->p[7], kFlatMask, sizeof kFlatMask);
        params->p[8][1] = 100.0f;
        // The image is both input and output, so the flips below work on the reduced pixels.
        OpenCLManager::getInstance()->executeKernel("MP_calcPixelMaskDeNoiseArtifactsLumHD", width, height, image,
                                                    image, 6, 6, params.get(), -1, 0.0f, 0.0f, true, true);
    }
    if (!image)
        return;
    if (flipY)
        MP_MT_FlipVertical(image, width, height);
    if (flipX)
        MP_MT_FlipHorizontal(image, width, height);
}

void ApplyExposureValue(uint16_t* image, int width, int height, float exposureValue)
{
    if (!image || width <= 0 || height <= 0 || std::fabs(exposureValue - 0.5f) <= 0.001f)
        return;
    auto params = zeroedParams();
    // The neutral 0.5 goes in beside the wanted value, matching the early return above; change the
    // two together.
    params->p[0][0] = 0.5f;
    params->p[1][0] = exposureValue;
    MP_calcPixelReExposePicture(width, height, image, image, 6, 6, params.get());
}
