#pragma once

// The unattended batch run: one thread computes and saves every active
// series, top of the series area first. It works only from a snapshot taken
// in the GUI thread before it starts (widgets are not thread-safe) and polls
// an atomic stop flag once per series.

#include "engine/params.h"
#include "model/image_load_entry.h"

#include <QSet>
#include <QString>
#include <QThread>
#include <QVector>

#include <atomic>
#include <functional>

class CExposureSeries;
class CPostProcessing;

struct SBatchRunSeries {
    quint32 index = 0;
    bool active = false;
    QString title;
    VecSExp files;
};

struct SBatchRunSnapshot {
    QString kernel;
    float parameters[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS] = {};
    bool hdr32 = false;
    QString extension;
    QString targetFolder;
    CPostProcessing* chain = nullptr;
    int seriesCount = 0;
    // In series-list order; the run walks it from the end.
    QVector<SBatchRunSeries> series;
};

class HDRBatchProcessThread : public QThread
{
    Q_OBJECT

public:
    HDRBatchProcessThread(SBatchRunSnapshot snapshot, const std::atomic<bool>* stopRequested);

    // "k/j abgeschlossen" with k the series whose result was written and,
    // while time remains, the estimate from the mean time per series handled.
    static QString ProgressText(int written, int handled, int total, double totalMs);
    // folder + title + extension, or the first free "title_n" + extension
    // when that exists.
    static QString FreeOutputName(const QString& folder, const QString& title, const QString& extension);

    // Seams for tests: the full-size display buffer and the clock.
    std::function<bool(const uint16_t*, int, int, int, int, bool)> m_fnPrepareDisplayBuffer;
    std::function<double(double)> m_fnElapsedMs;

signals:
    void removeBatchExposure(quint32 exp);

protected:
    void run() override;

private:
    // Null after reporting what failed.
    CExposureSeries* loadSeries(const SBatchRunSeries& item);
    // True when the result file was written; a failure is reported.
    bool saveFloatResult(CExposureSeries& series, const SBatchRunSeries& item);
    bool saveProcessedResult(CExposureSeries& series, const SBatchRunSeries& item);

    SBatchRunSnapshot m_Snapshot;
    const std::atomic<bool>* m_pStopRequested;
    // Source files and results of this run: a 32-bit result never lands on one.
    QSet<QString> m_setProtectedPaths;
};
