#pragma once

// One job on one exposure, run in a thread of its own, and the list that runs
// such jobs in batches (at most 64 at once, one when the engine's
// multithreading setting is off). The caller fills a job's fields after
// AddThread and reads its results after RunAll.
//
// Least form: the project data jobs (5 and 19 previews, 16 save, 17 load,
// 18 one chunk) and the geometry jobs (4 and 28 crop without and with the
// preview rebuild, 20 and 21 quarter turns, 22 mirror, 23 flip); the
// alignment and deghosting jobs join this class.

#include <QString>
#include <QThread>
#include <QVector>

#include <cstdint>

class CExposure;

class CAlignmentThread : public QThread
{
public:
    explicit CAlignmentThread(int job) : m_iJob(job) {}

    int m_iJob = 0;
    // Non-zero when the job failed.
    int m_iResult = 0;
    CExposure* m_pExposure = nullptr;
    // Jobs 16 and 17: the image's and the painted map's data files, and the
    // project's save mode for the packing of the image.
    QString m_strDataFile;
    QString m_strMapFile;
    int m_iSaveMode = 8;
    bool m_bParallelWrite = false;
    // Job 18: the chunk m_iByteCount bytes from m_iByteOffset into m_strFile.
    uint8_t* m_pBuffer = nullptr;
    int64_t m_iByteOffset = 0;
    int64_t m_iByteCount = 0;
    QString m_strFile;
    // Jobs 4 and 28: the half-open rectangle to keep.
    int m_iLeft = 0;
    int m_iTop = 0;
    int m_iRight = 0;
    int m_iBottom = 0;

protected:
    void run() override;
};

class CAlignmentThreadList
{
public:
    CAlignmentThreadList();
    ~CAlignmentThreadList();
    CAlignmentThreadList(const CAlignmentThreadList&) = delete;
    CAlignmentThreadList& operator=(const CAlignmentThreadList&) = delete;

    CAlignmentThread* AddThread(int job);
    void RunAll();
    void DeleteThreads();
    const QVector<CAlignmentThread*>& Threads() const { return m_vThreads; }

private:
    int m_iLimit;
    QVector<CAlignmentThread*> m_vThreads;
};

// The exposure's previews from its full-size image and painted map.
void RebuildExposurePreviews(CExposure& exposure);
// Writes the exposure's image (packed while compression is on, restored in
// memory afterwards) and painted map; 0, or 1 when anything was not written.
int SaveExposureData(CExposure& exposure, const QString& imagePath, const QString& mapPath, int saveMode,
                     bool parallel);
// Reads them back; 0, or 1 when a data file was missing, short or broken
// (the part not read is zeroed).
int LoadExposureData(CExposure& exposure, const QString& imagePath, const QString& mapPath, int saveMode);
