#pragma once

// Loading image files in parallel. CLoadThread finds the format of one file
// and either loads it or only checks that it is a readable image;
// CImageLoader runs one thread per file, at most min(16, ideal thread count)
// at a time, reports progress in category 1 and hands back the results in
// the order the files were added. The bitmaps belong to the caller.

#include <QThread>
#include <QVector>

struct FIBITMAP;

// Whether a file's picture can be decoded whole, judged from its header
// before any pixel is read: too large for the engine, more than the free
// memory, or more pixels than a PNG of this length can hold (its end is cut).
// Formats without a header-only read pass.
enum class EDecodeFit { eFits, eTooLarge, eNoMemory, eCut };
EDecodeFit CheckDecodeFits(const QString& path, int format);
// The user's words for a refusal ("Bild ist zu groß", ...); empty for eFits.
QString DecodeFitText(EDecodeFit fit);

class CLoadThread : public QThread
{
    Q_OBJECT

public:
    // Check mode (load false) marks a readable image with this result.
    static inline FIBITMAP* const kReadableMarker = reinterpret_cast<FIBITMAP*>(1);

    CLoadThread(const QString& path, bool load);
    // Never unloads the result: it belongs to whoever collected it.
    ~CLoadThread() override = default;

    FIBITMAP* m_pResult = nullptr;
    float m_fPreviewLuminance = -1.0f;
    // The thread told the user itself why the file gave no bitmap.
    bool m_bReported = false;
    const QString m_strPath;
    const bool m_bLoad;

    // Starts the thread; where none can be had (the address space used up)
    // the load runs in the caller instead, never not at all.
    void StartOrRunHere();
    // Done, in its own thread or the caller's.
    bool IsDone() const { return m_bRanHere || isFinished(); }
    // Neither started nor done.
    bool IsWaiting() const { return !isRunning() && !IsDone(); }

protected:
    void run() override;

private:
    // Refuses, before decoding, a picture whose header says it cannot be
    // held in memory or cannot be in a file this short.
    bool headerFits(int format);
    void measurePreviewLuminance();

    bool m_bRanHere = false;
};

class CImageLoader
{
public:
    CImageLoader();
    ~CImageLoader();
    CImageLoader(const CImageLoader&) = delete;
    CImageLoader& operator=(const CImageLoader&) = delete;

    void AddFile(const QString& path, bool load);
    // Runs every thread to its end, then collects the results in thread order
    // (a failed file gives null) and deletes the threads.
    void LoadAll();
    bool HasUnstartedThreads() const;
    void UpdateProgress();

    // 0 or less: no limit.
    int m_iThreadLimit;
    QVector<CLoadThread*> m_vecThreads;
    QVector<FIBITMAP*> m_vecBitmaps;
    QVector<float> m_vecPreviewLuminances;
    // One per result: the load thread already reported the failure.
    QVector<bool> m_vecReported;
};
