/*
 * Decodes a list of image files, or only checks that their format is readable, on several threads
 * at once. LoadAll starts the CLoadThread objects made by AddFile in batches and blocks until each
 * batch has ended. A thread finds the format, measures the picture's header against the engine's
 * limit and the free memory, then decodes and turns it. The outcomes are copied into parallel
 * lists of bitmaps, preview luminances and reported flags once no thread is left to start.
 */
#include "model/image_loader.h"

#include "engine/helper/helper_files.h"
#include "engine/progress/progress_functions.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "model/image_file_access.h"
#include "model/raw_import_settings.h"
#include "model/user_messages.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <limits>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kJpegFlags = JPEG_ACCURATE | JPEG_EXIFROTATE;
// Deflate packs at most 1,032 bytes into one: a PNG shorter than its pixels
// need at that rate has lost its end.
constexpr int64_t kDeflateBestRatio = 1032;
// Beside the decoded bitmap a load needs the exposure's 16-bit plane and the
// working image's, 6 bytes a pixel each.
constexpr int64_t kPlaneBytesPerPixel = 12;

// What an address-space cap (ulimit -v) leaves for new mappings; without one,
// no bound.
int64_t addressSpaceLeftBytes()
{
    struct rlimit cap {};
    if (::getrlimit(RLIMIT_AS, &cap) != 0 || cap.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<int64_t>::max();
    // The first field of statm is the whole address space in pages, which is what RLIMIT_AS
    // counts. With a 4 GiB cap, 262144 pages of 4096 bytes leave 3 GiB.
    unsigned long long pages = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return std::numeric_limits<int64_t>::max();
    const bool read = std::fscanf(statm, "%llu", &pages) == 1;
    std::fclose(statm);
    if (!read)
        return std::numeric_limits<int64_t>::max();
    const int64_t used = int64_t(pages) * int64_t(::sysconf(_SC_PAGESIZE));
    const int64_t limit = int64_t(std::min<rlim_t>(cap.rlim_cur, rlim_t(std::numeric_limits<int64_t>::max())));
    return std::max<int64_t>(limit - used, 0);
}

// Under a cap the decoder fails for want of address space long before the
// physical memory runs short; the load then says so instead of blaming the file.
int64_t availableMemoryBytes()
{
    float availableMB = 0.0f;
    MP_GetMemoryStatus(nullptr, &availableMB);
    return std::min(int64_t(availableMB) * 1024 * 1024, addressSpaceLeftBytes());
}

}  // namespace

CLoadThread::CLoadThread(const QString& path, bool load) : m_strPath(path), m_bLoad(load) {}

void CLoadThread::run()
{
    // A FIFO or device would block the decoder's open for good.
    const int format = Helper::IsRegularFile(m_strPath) ? FiGetReadableFormat(m_strPath) : int(FIF_UNKNOWN);
    if (format == FIF_UNKNOWN) {
        SendUserMessage(1,
                        GetFileNameFromPath(m_strPath) + ": " +
                            QCoreApplication::translate("CLoadThread", "Datei ist kein Bild"),
                        2);
        // Tells the user of the loader, through m_vecReported, that a message for this file has
        // already been sent.
        m_bReported = true;
        return;
    }
    if (!m_bLoad) {
        // A check ends here with a marker in place of a bitmap, so this pointer must not be used
        // as a picture.
        m_pResult = kReadableMarker;
        return;
    }
    if (!headerFits(format))
        return;

    int flags = 0;
    if (format == FIF_JPEG) {
        flags = kJpegFlags;
    } else if (format == FIF_RAW) {
        flags = RAW_DEFAULT;
        if (GetRawImportSettings().bCameraDisplayMatch)
            measurePreviewLuminance();
    }
    const double start = MP_GetTimeStamp();
    FIBITMAP* bitmap = FiLoad(format, m_strPath, flags);
    if (MP_UI_GetDebugOutput())
        printf("%8.2f ms       Load: %s\n", MP_GetElapsedMs(start), qPrintable(m_strPath));
    m_pResult = RotateByExifOrientation(bitmap);
}

// Judges by the header alone, before memory is spent on pixels. eFits also covers formats without
// a header-only load and headers that fail to load, so it promises no successful decode.
EDecodeFit CheckDecodeFits(const QString& path, int format)
{
    if (!FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(format)))
        return EDecodeFit::eFits;
    FIBITMAP* header = FiLoad(format, path, FIF_LOAD_NOPIXELS);
    if (!header)
        return EDecodeFit::eFits;  // the full load decides
    const unsigned width = FreeImage_GetWidth(header);
    const unsigned height = FreeImage_GetHeight(header);
    const int64_t pixels = int64_t(width) * int64_t(height);
    // 6000 x 4000 pixels at 24 bits make 72000000 bytes; with 12 more a pixel for the planes,
    // 360000000 must be free.
    const int64_t bitmapBytes = pixels * int64_t(FreeImage_GetBPP(header)) / 8;
    FreeImage_Unload(header);

    // A thin picture grows to the smallest side the series works with; what
    // that makes must still fit the largest picture the engine can hold.
    if (CExposureSeries::ExceedsMaxPictureSize(width, height))
        return EDecodeFit::eTooLarge;
    if (bitmapBytes + pixels * kPlaneBytesPerPixel > availableMemoryBytes())
        return EDecodeFit::eNoMemory;
    // Those 72000000 bytes need a file of at least 69768 bytes; a smaller PNG is found cut without
    // decoding it.
    if (format == FIF_PNG && QFileInfo(path).size() * kDeflateBestRatio < bitmapBytes)
        return EDecodeFit::eCut;
    return EDecodeFit::eFits;
}

QString DecodeFitText(EDecodeFit fit)
{
    switch (fit) {
    case EDecodeFit::eTooLarge:
        return QCoreApplication::translate("CLoadThread", "Bild ist zu groß");
    case EDecodeFit::eNoMemory:
        return QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
    case EDecodeFit::eCut:
        return QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden.");
    case EDecodeFit::eFits:
        break;
    }
    return QString();
}

bool CLoadThread::headerFits(int format)
{
    const EDecodeFit fit = CheckDecodeFits(m_strPath, format);
    // A cut PNG is left to the caller's report of a failed load.
    if (fit == EDecodeFit::eCut)
        return false;
    if (fit == EDecodeFit::eFits)
        return true;
    SendUserMessage(1, GetFileNameFromPath(m_strPath) + ": " + DecodeFitText(fit), 2);
    m_bReported = true;
    return false;
}

void CLoadThread::measurePreviewLuminance()
{
    const double start = MP_GetTimeStamp();
    m_fPreviewLuminance = FiRawPreviewLuminance(m_strPath);
    if (MP_UI_GetDebugOutput())
        printf("%8.2f ms PrvLumLoad: %s - PrevLum:%f \n", MP_GetElapsedMs(start), qPrintable(m_strPath),
               m_fPreviewLuminance);
}

// QThread::start returns no result, but a thread that could not be created is neither running nor
// finished; its work is then done in the caller's thread. QThread's own state stays unstarted
// after that, so m_bRanHere records that the file is dealt with.
void CLoadThread::StartOrRunHere()
{
    start(QThread::InheritPriority);
    if (!isRunning() && !isFinished()) {
        run();
        m_bRanHere = true;
    }
}

// One thread per core up to 16: 8 cores give 8, 32 give 16.
CImageLoader::CImageLoader() : m_iThreadLimit(std::min(16, QThread::idealThreadCount())) {}

// LoadAll empties the list, so this deletes only entries added and not loaded. Bitmaps already
// gathered are not unloaded here.
CImageLoader::~CImageLoader() { qDeleteAll(m_vecThreads); }

void CImageLoader::AddFile(const QString& path, bool load) { m_vecThreads.append(new CLoadThread(path, load)); }

bool CImageLoader::HasUnstartedThreads() const
{
    return std::any_of(m_vecThreads.cbegin(), m_vecThreads.cend(), [](const CLoadThread* thread) {
        return thread && thread->IsWaiting();
    });
}

void CImageLoader::UpdateProgress()
{
    // Guards the division below. Null entries count as done, so 3 done of 4 gives 0.75 and the
    // value can reach 1.
    if (m_vecThreads.isEmpty())
        return;
    const auto done = std::count_if(m_vecThreads.cbegin(), m_vecThreads.cend(),
                                    [](const CLoadThread* thread) { return !thread || thread->IsDone(); });
    ProgressSetValue(1, float(done) / float(m_vecThreads.size()));
}

void CImageLoader::LoadAll()
{
    ProgressAddCategory(1, 0);
    SendUserMessage(1, QCoreApplication::translate("CImageLoader", "Ladevorgang"), 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));

    while (!m_vecThreads.isEmpty()) {
        if (!HasUnstartedThreads())
            break;
        int started = 0;
        // Starts one batch: with 20 files and a limit of 8 the rounds take 8, 8 and 4. A file run
        // in this thread counts towards the limit too.
        for (CLoadThread* thread : std::as_const(m_vecThreads)) {
            if (!thread || !thread->IsWaiting())
                continue;
            const char* action = thread->m_bLoad ? QT_TRANSLATE_NOOP("CImageLoader", "Lade Bild") : QT_TRANSLATE_NOOP("CImageLoader", "Prüfe Datei");
            SendUserMessage(1,
                            QCoreApplication::translate("CImageLoader", action) + ": " +
                                GetFileNameFromPath(thread->m_strPath),
                            0);
            thread->StartOrRunHere();
            if (m_iThreadLimit > 0 && ++started >= m_iThreadLimit)
                break;
        }
        for (CLoadThread* thread : std::as_const(m_vecThreads)) {
            // Each wait lasts until that file is done, so the next round starts only when the
            // slowest of this one has ended.
            if (thread && thread->isRunning()) {
                thread->wait();
                UpdateProgress();
            }
        }
    }

    // One entry per file in AddFile order, failures included, so the same index fits all three
    // lists.
    for (const CLoadThread* thread : std::as_const(m_vecThreads)) {
        m_vecBitmaps.append(thread ? thread->m_pResult : nullptr);
        m_vecPreviewLuminances.append(thread ? thread->m_fPreviewLuminance : -1.0f);
        m_vecReported.append(thread && thread->m_bReported);
    }
    // Comes after the copying, since the fields go with the threads; clearing keeps the destructor
    // from deleting them again.
    qDeleteAll(m_vecThreads);
    m_vecThreads.clear();
}
