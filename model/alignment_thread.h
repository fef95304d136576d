#pragma once

// One job on one exposure, run in a thread of its own, and the list that runs
// such jobs in batches (at most 64 at once, one when the engine's
// multithreading setting is off). The caller fills a job's fields after
// AddThread and reads its results after RunAll.
//
// Jobs: the searches (1 shift, 2 mesh, 3 fine mesh, 25 rotation, 26 zoom),
// the ghost-map blur (9), the deghost comparison (10) and the latitude
// re-exposure (11); the project data jobs (5 and 19 previews, 16 save,
// 17 load, 18 one chunk) and the geometry jobs (4 and 28 crop without and
// with the preview rebuild, 20 and 21 quarter turns, 22 mirror, 23 flip).
// Other codes do nothing.

#include <QString>
#include <QThread>
#include <QVector>

#include <cstdint>
#include <functional>

class CExposure;
struct MP_Params;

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
    // Job 18: the chunk m_iByteCount bytes of m_pBuffer from m_iByteOffset
    // into m_strFile.
    uint8_t* m_pBuffer = nullptr;
    int64_t m_iByteOffset = 0;
    int64_t m_iByteCount = 0;
    QString m_strFile;
    // Jobs 4 and 28: the half-open rectangle to keep. Jobs 1, 25 and 26:
    // the part of the aligned image that still holds picture content.
    int m_iLeft = 0;
    int m_iTop = 0;
    int m_iRight = 0;
    int m_iBottom = 0;

    // The searches (1, 2, 3, 25, 26): the master's and the exposure's
    // full-size images (the latter aligned in place), the master's blurred
    // bitmap, m_pBuffer as work buffer (width x height x 8 bytes, or null),
    // and the match before and after. Job 11: m_pMasterData is the full-size image
    // to re-expose, m_pPreviewData its preview. Job 10: m_pImageData is the
    // exposure's preview image.
    uint16_t* m_pMasterData = nullptr;
    uint16_t* m_pImageData = nullptr;
    uint16_t* m_pPreviewData = nullptr;
    const uint8_t* m_pReferenceMTB = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iPreviewWidth = 0;
    int m_iPreviewHeight = 0;
    float m_fQuality = 0.0f;
    float m_fRadius = 0.0f;
    int m_iCellSize = 0;
    float m_fMinEquality = 0.0f;
    float m_fMatchBefore = 0.0f;
    float m_fMatchAfter = 1.0f;
    int m_iInterpolation = 0;
    int m_iPass = 0;
    // The exposure's place in the series; also the task group of the job's
    // inner bands when it lies in 0..63 (else the job does its own work).
    int m_iIndex = -1;
    int m_iTaskGroup = -1;
    // Jobs 9 and 10: the full-size and preview painted maps; job 9 reads the
    // radius p[0][0] and pass count p[1][0] of m_pParams.
    int16_t* m_pMap = nullptr;
    int16_t* m_pPreviewMap = nullptr;
    const MP_Params* m_pParams = nullptr;
    float m_fStrength = 0.5f;
    // Job 11: measured and wanted average luminance.
    float m_fLuminance = 0.5f;
    float m_fTargetLuminance = 0.5f;

    // The job in the calling thread (what run does); for scripted lists.
    void RunInCallingThread() { run(); }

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

// Tests script the jobs: while a script is installed, RunAll hands every job
// of a list to it in list order, in the calling thread, instead of starting
// the threads. An empty function gives the threads back.
using AlignmentJobScript = std::function<void(CAlignmentThread&)>;
void SetAlignmentJobScript(AlignmentJobScript script);

// The exposure's previews from its full-size image and painted map.
void RebuildExposurePreviews(CExposure& exposure);
// Writes the exposure's image (packed while compression is on, restored in
// memory afterwards) and painted map; 0, or 1 when anything was not written.
int SaveExposureData(CExposure& exposure, const QString& imagePath, const QString& mapPath, int saveMode,
                     bool parallel);
// Reads them back; 0, or 1 when a data file was missing, short or broken
// (the part not read is zeroed).
int LoadExposureData(CExposure& exposure, const QString& imagePath, const QString& mapPath, int saveMode);
