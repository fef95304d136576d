#pragma once

// The folder scan of the batch window: which files it lists, in what order,
// and the worker that loads one of them. A load thread touches no window
// state; its finished() reaches the window through the GUI thread's queue.

#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

struct FIBITMAP;

// Descending order ignoring case (b.jpg before A.jpg).
bool FileNameGreaterNoCase(const QString& a, const QString& b);
// True when the path ends with one of the image extensions, ignoring case.
bool IsBatchImagePath(const QString& path);
// Full paths of the regular files in the folder (and its subfolders when
// recursive), sorted with FileNameGreaterNoCase. A FIFO or device named like
// an image would block the thread that opens it, so only regular files pass.
QStringList ListBatchSourceFiles(const QString& folder, bool recursive);

class HDRBatchLoadThread : public QThread
{
    Q_OBJECT

public:
    explicit HDRBatchLoadThread(const QString& path) : m_strFilePath(path) {}
    ~HDRBatchLoadThread() override;

    // Unloads a bitmap that nobody took.
    void FreeBitmap();

    QString m_strFilePath;
    FIBITMAP* m_pBitmap = nullptr;
    float m_fExposureValue = -1.0f;
    // Without a bitmap: why the file was not loaded, in the user's words.
    QString m_strSkipReason;

protected:
    void run() override;
};

// Emits one queued calculatePreview per series, so the previews are computed
// in the GUI thread one event at a time and the window stays responsive.
class HDRBatchPreviewsThread : public QThread
{
    Q_OBJECT

public:
    explicit HDRBatchPreviewsThread(int seriesCount) : m_iSeriesCount(seriesCount) {}

    int m_iSeriesCount = 0;
    std::atomic<bool> m_bStop{false};

signals:
    void calculatePreview(quint32 uiPreviewIdx);

protected:
    void run() override
    {
        for (int index = 0; index < m_iSeriesCount && !m_bStop; ++index)
            emit calculatePreview(quint32(index));
    }
};
