/*
 * Works through a snapshot of the batch list on its own thread: each active series is loaded,
 * computed, written to the target folder and freed before the next one starts, so one series is in
 * memory at a time. Depending on the snapshot, the result is a merged float image or the output of
 * the preset chain. Failures are reported as progress messages and the run goes on. The set of
 * protected paths grows during the run and keeps float results off source files and earlier
 * results.
 */
#include "gui/batch/batch_process_thread.h"

#include "engine/convert/float_merge.h"
#include "engine/progress/progress_functions.h"
#include "engine/settings.h"
#include "gui/mainwindow/export/result_writers.h"
#include "gui/mainwindow/window_host.h"
#include "model/exposure_series.h"
#include "postprocessing/post_processing.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <FreeImage.h>

#include <cstring>
#include <utility>

namespace {

constexpr uint32_t kBatchRunCategory = 11;

QString batchRunTr(const char* text) { return QCoreApplication::translate("HDRBatchProcessThread", text); }

}  // namespace

// The stop flag is only pointed to and must outlive the thread. The two function pointers start
// with the real functions and are called through the members.
HDRBatchProcessThread::HDRBatchProcessThread(SBatchRunSnapshot snapshot, const std::atomic<bool>* stopRequested)
    : m_fnPrepareDisplayBuffer(&CPostProcessing::PrepareDisplayBuffer), m_fnElapsedMs(&MP_GetElapsedMs),
      m_Snapshot(std::move(snapshot)), m_pStopRequested(stopRequested)
{
    // Reads the member, since the parameter has been moved from. Inactive series count too, so
    // their source files are protected as well.
    for (const SBatchRunSeries& item : m_Snapshot.series)
        for (const SExp& entry : item.files)
            m_setProtectedPaths.insert(QFileInfo(entry.m_strFilePath).absoluteFilePath());
}

// Estimates the rest from the average time per handled series, failed ones included. With 4 of 10
// handled in 60000 ms, 6 * 60000 / 4 = 90000 ms remain, shown as 1 minute and 30 seconds.
QString HDRBatchProcessThread::ProgressText(int written, int handled, int total, double totalMs)
{
    QString text = QString("%1/%2 ").arg(written).arg(total) + batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "abgeschlossen"));
    // Before the first series there is no average, and the division below would be by zero.
    if (handled <= 0)
        return text;
    const double remaining = double(total - handled) * totalMs / handled;
    const int minutes = int(remaining / 60000.0);
    const int seconds = int(remaining / 1000.0) % 60;
    // An estimate below one second is left out altogether.
    if (minutes > 0 || seconds > 0) {
        text += " - " + batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "geschätze Restzeit")) + ": ";
        if (minutes > 1)
            text += QString::number(minutes) + " " + batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Minuten")) + " ";
        else if (minutes == 1)
            text += QString::number(minutes) + " " + batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Minute")) + " ";
        if (seconds > 1)
            text += QString::number(seconds) + " " + batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Sekunden"));
        else if (seconds == 1)
            text += QString::number(seconds) + " " + batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Sekunde"));
    }
    return text;
}

// The folder must end with a slash, as it is put directly before the name. If "a.jpg" exists,
// "a_0.jpg" is tried, then "a_1.jpg" and so on.
QString HDRBatchProcessThread::FreeOutputName(const QString& folder, const QString& title, const QString& extension)
{
    QString name = title + extension;
    for (int number = 0; QFile::exists(folder + name); ++number)
        name = QString("%1_%2%3").arg(title).arg(number).arg(extension);
    return name;
}

void HDRBatchProcessThread::run()
{
    int total = 0;
    for (const SBatchRunSeries& item : m_Snapshot.series)
        if (item.active)
            ++total;
    MP_UI_SetAnimCount(0.0f);
    int handled = 0;
    int written = 0;
    double totalMs = 0.0;
    // At least 1, because the progress value is divided by it.
    const int count = std::max(1, m_Snapshot.seriesCount);
    // Goes from the last entry to the first. The stop flag is read between series only, so a
    // series that has begun is still finished.
    for (qsizetype position = m_Snapshot.series.size() - 1; position >= 0 && !m_pStopRequested->load(); --position) {
        const SBatchRunSeries& item = m_Snapshot.series[position];
        if (item.active) {
            MP_ShuffleRandomSeed();
            MP_UI_SetAnimCount(MP_UI_GetAnimCount() + 1.0f);
            const double stamp = MP_GetTimeStamp();
            if (CExposureSeries* series = loadSeries(item)) {
                if (m_Snapshot.hdr32 ? saveFloatResult(*series, item) : saveProcessedResult(*series, item))
                    ++written;
                delete series;
            }
            // Failed series add their time as well, matching the handled count by which
            // ProgressText divides.
            totalMs += m_fnElapsedMs(stamp);
            ++handled;
            ProgressSendMessage(kBatchRunCategory, ProgressText(written, handled, total, totalMs), 1);
        }
        // Sent for inactive entries too, and whether or not the result was written.
        emit removeBatchExposure(item.index);
        // Grows as the index falls: with four series, index 3 gives 0.25 and index 0 gives 1.0.
        ProgressSetValue(kBatchRunCategory, 1.0f - float(item.index) / float(count));
    }
}

// Returns a new series that the caller must delete, or null after reporting that no image could be
// loaded.
CExposureSeries* HDRBatchProcessThread::loadSeries(const SBatchRunSeries& item)
{
    auto* series = new CExposureSeries();
    series->m_strOperator = m_Snapshot.kernel;
    // The size is that of the destination, so the snapshot's parameter array must be at least as
    // large.
    std::memcpy(series->m_fParameters, m_Snapshot.parameters, sizeof(series->m_fParameters));
    ProgressSendMessage(kBatchRunCategory, batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Bildvorbereitung")) + ": " + item.title, 0);
    // A local copy is handed to LoadImages, so the snapshot's own list stays as it was taken.
    VecSExp files = item.files;
    series->LoadImages(files);
    if (series->GetExposureCount() == 0) {
        ProgressSendMessage(kBatchRunCategory,
                            batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Belichtungsreihe konnte nicht geladen werden.")), 1);
        if (m_Snapshot.hdr32)
            ProgressSendMessage(kBatchRunCategory, batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Zu wenig Arbeitsspeicher")), 2);
        delete series;
        return nullptr;
    }
    return series;
}

// Uses the first active image of the series, with its weight maps, to fill a float bitmap. The
// bitmap belongs to this method, and every way out after its allocation unloads it.
bool HDRBatchProcessThread::saveFloatResult(CExposureSeries& series, const SBatchRunSeries& item)
{
    const QString folder = m_Snapshot.targetFolder + "/";
    const QString outOfMemory = batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Zu wenig Arbeitsspeicher"));
    CExposure* exposure = nullptr;
    for (CExposure* candidate : series.GetExposures())
        if (candidate && candidate->m_bActive && !exposure)
            exposure = candidate;
    FIBITMAP* bitmap = exposure ? FreeImage_AllocateT(FIT_RGBF, series.m_iWidth, series.m_iHeight) : nullptr;
    if (!bitmap) {
        ProgressSendMessage(kBatchRunCategory, outOfMemory, 2);
        return false;
    }
    MP_FloatMergeRecord record{};
    record.width = series.m_iWidth;
    record.height = series.m_iHeight;
    record.exposure = {exposure->m_pRGB, exposure->m_pWeightMap, exposure->m_pPaintedWeightMap};
    record.bitmap = bitmap;
    // Any result other than 0 is a failure; the bitmap is then dropped without being written.
    if (MP_MergeSeriesToFloatImage(&record, 0, series.m_iHeight, 4) != 0) {
        FreeImage_Unload(bitmap);
        ProgressSendMessage(kBatchRunCategory, outOfMemory, 2);
        return false;
    }
    // A later run may replace its own earlier result, but never a source
    // file or a result of this run. The name the file lands under decides
    // (a ".tif32" result is written as ".tif"); the writer replaces the
    // file only once it is complete.
    const auto landsOn = [&](const QString& name) {
        const QString path = folder + name;
        const SResultFormat* format = FindResultFormat(path);
        return QFileInfo(format ? ResultWrittenPath(path, *format) : path).absoluteFilePath();
    };
    QString name = item.title + m_Snapshot.extension;
    if (m_setProtectedPaths.contains(landsOn(name))) {
        // A numbered name must be neither protected nor present on disk, whereas the plain name
        // above may replace an existing file. If "a.exr" is protected, "a_0.exr" is tried next.
        for (int number = 0;; ++number) {
            name = QString("%1_%2%3").arg(item.title).arg(number).arg(m_Snapshot.extension);
            if (!m_setProtectedPaths.contains(landsOn(name)) && !QFile::exists(landsOn(name)))
                break;
        }
    }
    const QString path = folder + name;
    ProgressSendMessage(kBatchRunCategory, batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Speichere")) + " " + name, 0);
    const bool written = WindowHost() && WindowHost()->SaveFloatBitmap(path, bitmap);
    FreeImage_Unload(bitmap);
    // Recorded even when writing failed; a later series with the same title then gets a numbered
    // name.
    m_setProtectedPaths.insert(landsOn(name));
    if (!written)
        ProgressSendMessage(kBatchRunCategory, ResultFileErrorText(path), 2);
    return written;
}

// Runs the chain at full size and writes from the shared display buffer. The order is fixed:
// attach the series, prepare the buffer, process, then save before the next series refills it.
bool HDRBatchProcessThread::saveProcessedResult(CExposureSeries& series, const SBatchRunSeries& item)
{
    ProgressSendMessage(kBatchRunCategory, batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Post Processing")) + ": " + item.title, 0);
    CPostProcessing* chain = m_Snapshot.chain;
    if (!chain)
        return false;
    chain->SetExposureSeries(&series);
    // A full-size buffer may not fit: that series is reported and skipped.
    if (!m_fnPrepareDisplayBuffer(series.m_pRGB, series.m_iWidth, series.m_iHeight, series.m_iWidth,
                                  series.m_iHeight, false)) {
        ProgressSendMessage(kBatchRunCategory, batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Zu wenig Arbeitsspeicher")), 2);
        return false;
    }
    chain->Process(series.m_iWidth, series.m_iHeight, false);
    const uint16_t* buffer = CPostProcessing::GetDisplayBuffer();
    if (!buffer)
        return false;
    const QString folder = m_Snapshot.targetFolder + "/";
    // Unlike the float path this never picks a name that exists, so results of earlier runs are
    // kept and the new one is numbered.
    const QString name = FreeOutputName(folder, item.title, m_Snapshot.extension);
    ProgressSendMessage(kBatchRunCategory, batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Speichere")) + " " + name, 0);
    // The writer also receives the path of a source image: that of the master, else of the first
    // image, else an empty string.
    const CExposure* master = series.GetMaster() ? series.GetMaster() : series.GetExposure(0);
    const bool written =
        WindowHost() && WindowHost()->SaveBatchResultImage(folder + name, buffer, 100, false, series.m_iWidth,
                                                             series.m_iHeight,
                                                             master ? master->GetFilePath() : QString(), nullptr);
    // The writer's own report goes to a category this session does not show.
    if (!written)
        ProgressSendMessage(kBatchRunCategory, ResultFileErrorText(folder + name), 2);
    return written;
}
