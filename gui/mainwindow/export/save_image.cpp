// The main window's result writers: they gather what the writers read of the
// window (the options' file-format page, the document's source files and its
// series merge) and hand it to result_writers.cpp.

#include "gui/mainwindow/export/export_manager.h"

#include "gui/mainwindow/main_window.h"

#include "app/application_state.h"
#include "engine/convert/float_merge.h"
#include "engine/progress/progress_functions.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/zoom/sr_engine_values.h"
#include "gui/mainwindow/export/crop_subtitle.h"
#include "gui/mainwindow/export/result_writers.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/options/options_window.h"
#include "model/exposure_series.h"

#include <QThread>

#include <algorithm>

namespace {

// The exposure the series merge reads: the first active one, at the size the
// preview mode shows. False without one.
bool seriesMergeRecord(const CExposureSeries& series, MP_FloatMergeRecord* record)
{
    const auto& exposures = series.GetExposures();
    // Null and inactive entries are passed over, so the record describes the first exposure in
    // list order that is both present and active.
    const auto active = std::find_if(exposures.begin(), exposures.end(),
                                     [](const CExposure* exposure) { return exposure && exposure->m_bActive; });
    if (active == exposures.end())
        return false;
    const bool preview = CApplicationState::Instance()->m_bPreviewMode;
    const CExposure& exposure = **active;
    *record = {};
    // The sizes come from the series and the three buffers from the exposure, so all five must
    // follow the same preview flag; a preview size with full-size buffers would step through the
    // rows at the wrong width. The record only borrows the pointers, and the series must outlive
    // it.
    record->width = preview ? series.m_iPreviewWidth : series.m_iWidth;
    record->height = preview ? series.m_iPreviewHeight : series.m_iHeight;
    record->exposure.image = preview ? exposure.m_pPreviewRGB : exposure.m_pRGB;
    record->exposure.weightMap = preview ? exposure.m_pWeightMapPreview : exposure.m_pWeightMap;
    record->exposure.ghostMap = preview ? exposure.m_pPaintedWeightMapPreview : exposure.m_pPaintedWeightMap;
    return true;
}

}  // namespace

// The widgets and the document belong to the GUI thread; a batch thread gets
// them through it (the GUI thread must not be waiting for that thread).
template <typename Read>
static void readOnGuiThread(HDRMainWindow* window, Read read)
{
    // A blocking queued call to the thread that is already running would deadlock, hence the
    // direct call. Both branches return only after the read has finished, which is why callers may
    // capture their locals by reference.
    if (QThread::currentThread() == window->thread())
        read();
    else
        QMetaObject::invokeMethod(window, read, Qt::BlockingQueuedConnection);
}

static bool saveImageProtecting(HDRMainWindow* window, const QString& path, const uint16_t* image, int quality,
                                bool fromSeries, const float* floatBuffer, int width, int height,
                                const SCropData* crop, const QString& sourcePath);

// Takes a snapshot on the GUI thread so that the write itself can stay on the calling thread.
// Without an options window the struct's defaults remain: compression -1 leaves the choice to
// FreeImage, and the JPEG slider counts as 1.0.
static SResultWriterSettings writerSettings(HDRMainWindow* window)
{
    SResultWriterSettings settings;
    readOnGuiThread(window, [window, &settings] {
        if (const HDROptionsWindow* options = window->m_pOptionsWindow) {
            settings.iTiffCompression = options->GetTiffCompression();
            settings.iPngCompression = options->GetPngCompression();
            settings.bPngInterlaced = options->IsPngInterlaced();
            settings.fJpegQuality = options->GetJpegQuality();
            settings.bJpegProgressive = options->IsJpegProgressive();
            settings.bJpegOptimized = options->IsJpegOptimized();
        }
        // Inactive exposures are protected too, since their files are sources just the same;
        // entries without a file path add nothing.
        if (const CExposureSeries* series = window->m_pExposureSeries)
            for (const CExposure* exposure : series->GetExposures())
                if (exposure && !exposure->GetFilePath().isEmpty())
                    settings.protectedPaths << exposure->GetFilePath();
    });
    return settings;
}

// Drops the writer's result, so a caller that must know whether the file exists has to use
// SaveImageChecked.
void CExportManager::SaveImage(const QString& path, const uint16_t* image, int quality, bool fromSeries,
                              const float* floatBuffer, int width, int height, const SCropData* crop)
{
    saveImageProtecting(&m_window, path, image, quality, fromSeries, floatBuffer, width, height, crop, QString());
}

bool CExportManager::SaveImageChecked(const QString& path, const uint16_t* image, int quality, bool fromSeries,
                                     const float* floatBuffer, int width, int height, const SCropData* crop)
{
    return saveImageProtecting(&m_window, path, image, quality, fromSeries, floatBuffer, width, height, crop,
                               QString());
}

// SaveImage that also refuses to replace `sourcePath` (a batch item's file).
static bool saveImageProtecting(HDRMainWindow* window, const QString& path, const uint16_t* image, int quality,
                                bool fromSeries, const float* floatBuffer, int width, int height,
                                const SCropData* crop, const QString& sourcePath)
{
    SResultWriterSettings settings = writerSettings(window);
    // A batch item's file need not belong to the series open in the window, so the list built from
    // that series cannot be relied on to contain it.
    if (!sourcePath.isEmpty())
        settings.protectedPaths << sourcePath;
    // Declared at function level because floatSource may point to it until WriteResultImage
    // returns.
    MP_FloatMergeRecord merge{};
    SResultFloatSource floatSource;
    floatSource.pPrepared = floatBuffer;
    // With a crop, a prepared buffer or a foreign image the merge is not wanted, and the trip to
    // the GUI thread is saved.
    if (fromSeries && !crop && !floatBuffer) {
        bool found = false;
        // Only sizes and pointers are fetched here. The pixels behind them are read later, during
        // the write, so the series must stay loaded until then.
        readOnGuiThread(window, [window, &merge, &found] {
            found = window->m_pExposureSeries && seriesMergeRecord(*window->m_pExposureSeries, &merge);
        });
        if (found)
            floatSource.pMerge = &merge;
    }
    return WriteResultImage(path, image, width, height, quality, fromSeries, floatSource, crop, settings);
}

// True when a float file of this size takes its pixels from the series merge
// rather than from the enlargement.
static bool seriesMergeFits(HDRMainWindow* window, int width, int height)
{
    bool fits = false;
    readOnGuiThread(window, [window, width, height, &fits] {
        MP_FloatMergeRecord merge{};
        // For example, a 3000x2000 document enlarged to 6000x4000 does not fit and the enlargement
        // supplies the pixels; at an unchanged 3000x2000 it fits. In preview mode the preview's
        // size is compared. No series or no active exposure gives false.
        fits = window->m_pExposureSeries && seriesMergeRecord(*window->m_pExposureSeries, &merge) &&
               merge.width == width && merge.height == height;
    });
    return fits;
}

// Tries the routes that need no second full-size image first. Those routes overwrite the image's
// memory, so afterwards the caller may free it but not read it as 16-bit pixels.
void CExportManager::SaveEnlargedImage(const QString& path, uint16_t* image, bool fromSeries, int width, int height)
{
    const SResultFormat* format = FindResultFormat(path);
    if (format && format->depth != EResultDepth::eFloat) {
        // Quality 100 lies outside 1..99, so a JPEG takes its quality from the options slider.
        WriteResultImageInPlace(path, image, width, height, 100, writerSettings(&m_window));
        return;
    }
    // The engine's final image widened in its own memory, when that is what
    // the file would be filled from.
    int finalWidth = 0, finalHeight = 0;
    // The widening call takes no argument and works on the engine's own image, so the pointer and
    // size must match that image exactly. The getter has to stand before the size checks, because
    // it fills finalWidth and finalHeight. A fitting series merge is left to SaveImage, as the
    // file's pixels then come from the exposures.
    if (format && image && image == MP_SR_getFinalImage(&finalWidth, &finalHeight) && finalWidth == width &&
        finalHeight == height && !(fromSeries && seriesMergeFits(&m_window, width, height))) {
        // A null result falls through to SaveImage, which still reads the image as 16-bit. After a
        // successful widening the memory holds floats, so this branch must return.
        if (float* pixels = MP_SR_widenFinalImageToFileFloat()) {
            WriteResultFloatPixelsInPlace(path, pixels, width, height, 100, writerSettings(&m_window));
            return;
        }
    }
    SaveImage(path, image, 100, fromSeries, nullptr, width, height, nullptr);
}

bool CExportManager::SaveFloatBitmap(const QString& path, FIBITMAP* bitmap)
{
    return WriteResultFloatBitmap(path, bitmap, writerSettings(&m_window));
}

bool CExportManager::FiSave(int format, FIBITMAP* bitmap, const QString& path, int flags)
{
    return FiSaveReplacing(format, bitmap, path, flags);
}

void CExportManager::GetCropSize(const SCropData& crop, int* width, int* height) const
{
    // Without a series width and height stay untouched, so the caller must set them beforehand.
    // The crop is measured against the full-size document even in preview mode.
    if (!m_window.m_pExposureSeries)
        return;
    GetCropRect(crop, m_window.m_pExposureSeries->m_iWidth, m_window.m_pExposureSeries->m_iHeight, nullptr, nullptr,
                nullptr, nullptr, width, height);
}

bool CExportManager::SaveBatchResultImage(const QString& path, const uint16_t* image, int quality, bool fromHDR,
                                         int width, int height, const QString& sourcePath, const SCropData* crop)
{
    if (!m_window.m_pPostProcessingDockWidget)
        return false;
    // The panel's record is read on the GUI thread, whatever thread runs this.
    SRCalcBatch(m_window.m_pPostProcessingDockWidget->GetSRValues(), {image, width, height});
    int enlargedWidth = 0;
    int enlargedHeight = 0;
    // The enlargement stays the engine's memory and is valid only until MP_SR_freeImageMemory
    // below.
    const uint16_t* enlarged = MP_SR_getFinalImage(&enlargedWidth, &enlargedHeight);
    bool written = false;
    // A cancel request alone discards the result, even if the engine still returns an image.
    if (MP_UI_GetCancelRequest() != 0 || !enlarged || enlargedWidth < 1 || enlargedHeight < 1) {
        // A cancelled or failed enlargement is no batch result.
        const QString text = tr("Super-Resolution abgebrochen:") + " " + path + " " + tr("wurde nicht gespeichert");
        MainWindowLog("HDRMainWindow::SaveBatchResultImage() -> " + text);
        ProgressSendMessage(4, text, 1);
    } else {
        // No prepared floats are passed, so with fromHDR set and no crop a float file takes the
        // series merge if its size equals the enlargement's, and otherwise the converted
        // enlargement.
        written = saveImageProtecting(&m_window, path, enlarged, quality, fromHDR, nullptr, enlargedWidth,
                                      enlargedHeight, crop, sourcePath);
    }
    // Runs after success and failure alike, and only once the write is over, since enlarged points
    // into this memory.
    MP_SR_freeImageMemory();
    return written;
}
