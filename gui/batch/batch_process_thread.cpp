#include "gui/batch/batch_process_thread.h"

#include "engine/convert/float_merge.h"
#include "engine/progress/progress_functions.h"
#include "engine/settings.h"
#include "gui/mainwindow/main_window.h"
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

HDRBatchProcessThread::HDRBatchProcessThread(SBatchRunSnapshot snapshot, const std::atomic<bool>* stopRequested)
    : m_fnPrepareDisplayBuffer(&CPostProcessing::PrepareDisplayBuffer), m_fnElapsedMs(&MP_GetElapsedMs),
      m_Snapshot(std::move(snapshot)), m_pStopRequested(stopRequested)
{
    for (const SBatchRunSeries& item : m_Snapshot.series)
        for (const SExp& entry : item.files)
            m_setProtectedPaths.insert(QFileInfo(entry.m_strFilePath).absoluteFilePath());
}

QString HDRBatchProcessThread::ProgressText(int done, int total, double totalMs)
{
    QString text = QString("%1/%2 ").arg(done).arg(total) + batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "abgeschlossen"));
    if (done <= 0)
        return text;
    const double remaining = double(total - done) * totalMs / done;
    const int minutes = int(remaining / 60000.0);
    const int seconds = int(remaining / 1000.0) % 60;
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
    int done = 0;
    double totalMs = 0.0;
    const int count = std::max(1, m_Snapshot.seriesCount);
    for (qsizetype position = m_Snapshot.series.size() - 1; position >= 0 && !m_pStopRequested->load(); --position) {
        const SBatchRunSeries& item = m_Snapshot.series[position];
        if (item.active) {
            MP_ShuffleRandomSeed();
            MP_UI_SetAnimCount(MP_UI_GetAnimCount() + 1.0f);
            const double stamp = MP_GetTimeStamp();
            if (CExposureSeries* series = loadSeries(item)) {
                if (m_Snapshot.hdr32)
                    saveFloatResult(*series, item);
                else
                    saveProcessedResult(*series, item);
                delete series;
            }
            totalMs += m_fnElapsedMs(stamp);
            ++done;
            ProgressSendMessage(kBatchRunCategory, ProgressText(done, total, totalMs), 1);
        }
        emit removeBatchExposure(item.index);
        ProgressSetValue(kBatchRunCategory, 1.0f - float(item.index) / float(count));
    }
}

CExposureSeries* HDRBatchProcessThread::loadSeries(const SBatchRunSeries& item)
{
    auto* series = new CExposureSeries();
    series->m_strOperator = m_Snapshot.kernel;
    std::memcpy(series->m_fParameters, m_Snapshot.parameters, sizeof(series->m_fParameters));
    ProgressSendMessage(kBatchRunCategory, batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Bildvorbereitung")) + ": " + item.title, 0);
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

void HDRBatchProcessThread::saveFloatResult(CExposureSeries& series, const SBatchRunSeries& item)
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
        return;
    }
    MP_FloatMergeRecord record{};
    record.width = series.m_iWidth;
    record.height = series.m_iHeight;
    record.exposure = {exposure->m_pRGB, exposure->m_pWeightMap, exposure->m_pPaintedWeightMap};
    record.bitmap = bitmap;
    if (MP_MergeSeriesToFloatImage(&record, 0, series.m_iHeight, 4) != 0) {
        FreeImage_Unload(bitmap);
        ProgressSendMessage(kBatchRunCategory, outOfMemory, 2);
        return;
    }
    // A later run may replace its own earlier result, but never a source
    // file or a result of this run; the file appears whole under its name.
    QString name = item.title + m_Snapshot.extension;
    if (m_setProtectedPaths.contains(QFileInfo(folder + name).absoluteFilePath())) {
        for (int number = 0;; ++number) {
            name = QString("%1_%2%3").arg(item.title).arg(number).arg(m_Snapshot.extension);
            const QString path = QFileInfo(folder + name).absoluteFilePath();
            if (!m_setProtectedPaths.contains(path) && !QFile::exists(path))
                break;
        }
    }
    const QString path = folder + name;
    const QString temporary = folder + "." + item.title + ".batch-tmp" + m_Snapshot.extension;
    ProgressSendMessage(kBatchRunCategory, batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Speichere")) + " " + name, 0);
    QFile::remove(temporary);
    if (g_pMainWindow)
        g_pMainWindow->SaveFloatBitmap(temporary, bitmap);
    FreeImage_Unload(bitmap);
    if (QFile::exists(temporary)) {
        QFile::remove(path);
        if (!QFile::rename(temporary, path))
            QFile::remove(temporary);
    }
    m_setProtectedPaths.insert(QFileInfo(path).absoluteFilePath());
}

void HDRBatchProcessThread::saveProcessedResult(CExposureSeries& series, const SBatchRunSeries& item)
{
    ProgressSendMessage(kBatchRunCategory, batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Post Processing")) + ": " + item.title, 0);
    CPostProcessing* chain = m_Snapshot.chain;
    if (!chain)
        return;
    chain->SetExposureSeries(&series);
    // A full-size buffer may not fit: that series is reported and skipped.
    if (!m_fnPrepareDisplayBuffer(series.m_pRGB, series.m_iWidth, series.m_iHeight, series.m_iWidth,
                                  series.m_iHeight, false)) {
        ProgressSendMessage(kBatchRunCategory, batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Zu wenig Arbeitsspeicher")), 2);
        return;
    }
    chain->Process(series.m_iWidth, series.m_iHeight, false);
    const uint16_t* buffer = CPostProcessing::GetDisplayBuffer();
    if (!buffer)
        return;
    const QString folder = m_Snapshot.targetFolder + "/";
    const QString name = FreeOutputName(folder, item.title, m_Snapshot.extension);
    ProgressSendMessage(kBatchRunCategory, batchRunTr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Speichere")) + " " + name, 0);
    const CExposure* master = series.GetMaster() ? series.GetMaster() : series.GetExposure(0);
    if (g_pMainWindow)
        g_pMainWindow->SaveBatchResultImage(folder + name, buffer, 100, false, series.m_iWidth, series.m_iHeight,
                                            master ? master->GetFilePath() : QString(), nullptr);
}
