#pragma once

// One job on one exposure, run in a thread of its own, and the list that runs
// such jobs in batches (at most 64 at once, one when the engine's
// multithreading setting is off). The caller fills a job's fields after
// AddThread and reads its results after RunAll.
//
// Jobs:
//  1 shift, 25 rotation, 26 zoom, 2 mesh, 3 fine mesh search; 30 rotation
//    (again unless the first found nothing), shift, zoom; 31 shift (again
//    unless the first found nothing), rotation, zoom
//  4 and 28 crop without and with the preview rebuild; 5 and 19 previews
//    rebuilt, 15 only the map's; 20 and 21 quarter turns, 22 mirror, 23 flip
//  6 the single-plane blur of m_pMasterData into m_pImageData
//  7 merge rows, 24 luminance-map rows, 27 signed-plane rows of m_pMergeRecord
//  9 ghost-map blur, 10 deghost comparison, 13 smoothing and 14 adding stamp
// 11 and 12 latitude by the power and by the gain curve
// 16 save and 17 load an exposure's data, 18 one chunk of a data file,
//    32 write and 33 read a whole data file
// 29 load an image file, 34 write m_pMasterData as a JPEG
// Other codes do nothing.

#include <QString>
#include <QThread>
#include <QVector>

#include <FreeImage.h>

#include <cstdint>
#include <functional>

class CExposure;
struct MP_Params;
struct SHDRMergeData;

class CAlignmentThread : public QThread
{
public:
    explicit CAlignmentThread(int job) : m_iJob(job) {}

    int m_iJob = 0;
    // The job's result; the writing and reading jobs set non-zero on failure.
    int m_iResult = 0;
    CExposure* m_pExposure = nullptr;
    // The master's full-size image of the searches; the source of job 6; the
    // full-size image of jobs 11, 12 and 34.
    uint16_t* m_pMasterData = nullptr;
    // The image aligned in place; the destination of job 6; the preview
    // image of job 10.
    uint16_t* m_pImageData = nullptr;
    // The preview image of jobs 11 and 12.
    uint16_t* m_pPreviewData = nullptr;
    // Job 18: m_iByteCount bytes of m_pBuffer from m_iByteOffset. 64-bit, so
    // that large exposures do not wrap.
    int64_t m_iByteOffset = 0;
    int64_t m_iByteCount = 0;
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
    // The searches: the part [left, right) x [top, bottom) of the aligned
    // image that still holds picture content. Jobs 4 and 28: the part kept.
    int m_iValidLeft = 0;
    int m_iValidTop = 0;
    int m_iValidRight = 0;
    int m_iValidBottom = 0;
    // The master's blurred bitmap of the searches; the reference three-level
    // bitmap of job 10.
    const uint8_t* m_pReferenceMTB = nullptr;
    // The exposure's place in the series.
    int m_iIndex = -1;
    // Task group of the job's inner bands: -1 does the work in the job's own
    // thread; a group outside 0..63 becomes the list position mod 64.
    int m_iTaskGroup = -1;
    // Jobs 6 and 9.
    MP_Params* m_pParams = nullptr;
    // Jobs 7, 24 and 27: the record and its rows [begin, end).
    SHDRMergeData* m_pMergeRecord = nullptr;
    int m_iRowBegin = 0;
    int m_iRowEnd = 0;
    // Full-size ghost map (jobs 9, 10, 13, 14) and preview map (job 10).
    int16_t* m_pMap = nullptr;
    int16_t* m_pPreviewMap = nullptr;
    float m_fStrength = 0.5f;
    // Jobs 11 and 12: measured and wanted average luminance.
    float m_fLuminance = 0.5f;
    float m_fTargetLuminance = 0.5f;
    // Jobs 13 and 14.
    float m_fStampRadius = 1.0f;
    float m_fStampX = 0.0f;
    float m_fStampY = 0.0f;
    // Jobs 16 and 17: the image's and the ghost map's data files; job 34:
    // the JPEG file.
    QString m_strDataFile;
    QString m_strMapFile;
    float m_fStampStrength = 0.0f;
    int m_iRecordFlag = 0;
    // The searches' work buffer (width x height x 8 bytes, or null); the
    // data of jobs 18, 32 and 33.
    uint8_t* m_pBuffer = nullptr;
    int m_iInterpolation = 0;
    int m_iPass = 0;
    // Job 29: the loaded bitmap (null when the file cannot be loaded; the
    // caller unloads it) and the RAW preview luminance (-1 without one).
    float m_fRawPreviewLuminance = -1.0f;
    FIBITMAP* m_pBitmap = nullptr;
    // Jobs 18, 29, 32 and 33.
    QString m_strFile;
    int m_iBytesPerPixel = 0;
    // Jobs 16 and 17: the project's save mode for the packing of the image;
    // jobs 16 and 32: chunks written by parallel threads.
    int m_iSaveMode = 8;
    bool m_bParallelWrite = false;

    // The task group the job's inner bands run in (-1: the job's own thread).
    int TaskGroup() const;
    // The job in the calling thread (what run does); for scripted lists.
    void RunInCallingThread() { run(); }

protected:
    void run() override;

private:
    friend class CAlignmentThreadList;
    int m_iListPosition = 0;
    bool m_bLaunched = false;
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

// The exposure's previews from its full-size image and ghost map.
void RebuildExposurePreviews(CExposure& exposure);
// Only the preview ghost map from the full-size one.
void RebuildExposureMapPreview(CExposure& exposure);
// Writes the exposure's image (packed while compression is on, restored in
// memory afterwards) and ghost map; 0, or 1 when anything was not written.
int SaveExposureData(CExposure& exposure, const QString& imagePath, const QString& mapPath, int saveMode,
                     bool parallel);
// Reads them back; 0, or 1 when a data file was missing, short or broken
// (the part not read is zeroed).
int LoadExposureData(CExposure& exposure, const QString& imagePath, const QString& mapPath, int saveMode);
