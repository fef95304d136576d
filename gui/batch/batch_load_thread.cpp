/*
 * Lists the files of a folder, tests names against a table of image extensions and decodes single
 * files on worker threads. A load thread leaves either a bitmap or a skip reason in its public
 * fields, to be read once it has finished. It owns the bitmap until someone takes it and sets the
 * pointer to null.
 */
#include "gui/batch/batch_load_thread.h"

#include "gui/mainwindow/loading/loading_manager.h"
#include "model/image_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <FreeImage.h>

#include <algorithm>

namespace {

const char* const kBatchImageExtensions[] = {
    ".jpg", ".jpeg", ".jif", ".jxr", ".hdp", ".wdp", ".tif", ".tiff", ".tif32", ".png", ".jp2",
    ".bmp", ".psd",  ".pcx", ".tga", ".pcd", ".ppm", ".koa", ".iff", ".lbm",   ".pict", ".pct",
    ".pic", ".sgi",  ".exr", ".hdr", ".pfm", ".dng", ".cr2", ".cr3", ".crw",   ".raf",  ".fff",
    ".3fr", ".iiq",  ".kdc", ".dcr", ".mrw", ".nef", ".nrw", ".nrf", ".orf",   ".rw2",  ".raw",
    ".rwl", ".pef",  ".x3f", ".srw", ".sr2", ".srf", ".arw",
};

}  // namespace

// Names that differ only in case compare as equal, so their order among each other is not fixed.
bool FileNameGreaterNoCase(const QString& a, const QString& b) { return b.toLower() < a.toLower(); }

// Looks at the name alone: "scan.TIF" passes through ".tif", whatever the file contains.
bool IsBatchImagePath(const QString& path)
{
    return std::any_of(std::begin(kBatchImageExtensions), std::end(kBatchImageExtensions),
                       [&](const char* extension) { return path.endsWith(QLatin1String(extension), Qt::CaseInsensitive); });
}

QStringList ListBatchSourceFiles(const QString& folder, bool recursive)
{
    QStringList paths;
    if (recursive) {
        // System lets FIFOs through the listing; isFile() then drops them.
        QDirIterator it(QDir(folder).absolutePath(), QDir::Files | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            if (info.isFile())
                paths.append(info.filePath());
        }
    } else {
        // The flat listing takes only names with a dot and keeps the folder as it was given, while
        // the recursive one returns absolute paths.
        const QDir dir(folder);
        for (const QString& name : dir.entryList({"*.*"}, QDir::Files | QDir::System, QDir::Name)) {
            const QFileInfo info(dir.filePath(name));
            if (info.isFile())
                paths.append(folder + "/" + name);
        }
    }
    // Replaces the order of the listing; whole paths are compared, so files of one subfolder stay
    // together.
    std::sort(paths.begin(), paths.end(), FileNameGreaterNoCase);
    return paths;
}

HDRBatchLoadThread::~HDRBatchLoadThread() { FreeBitmap(); }

// Resets the pointer, so a second call, such as the destructor's, does nothing.
void HDRBatchLoadThread::FreeBitmap()
{
    if (m_pBitmap)
        FreeImage_Unload(m_pBitmap);
    m_pBitmap = nullptr;
}

void HDRBatchLoadThread::run()
{
    const QString noPicture = QCoreApplication::translate("CLoadThread", "Datei ist kein Bild");
    int format = CLoadingManager::FiGetFileType(m_strFilePath, 0);
    // The content decides first and the name is only a fallback. Which of them recognised the file
    // selects the message when decoding fails.
    const bool knownByContent = format != FIF_UNKNOWN;
    if (!knownByContent)
        format = CLoadingManager::FiGetFIFFromFilename(m_strFilePath);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format))) {
        m_strSkipReason = noPicture;
        return;
    }
    // The load path's limits hold here too: nothing is decoded that it would refuse.
    const EDecodeFit fit = CheckDecodeFits(m_strFilePath, format);
    if (fit != EDecodeFit::eFits) {
        m_strSkipReason = DecodeFitText(fit);
        return;
    }
    // RAW: the embedded preview; JPEG: fast decoding.
    const int flags = (format == FIF_RAW || format == FIF_JPEG) ? 1 : 0;
    FIBITMAP* bitmap = CLoadingManager::FiLoad(format, m_strFilePath, flags);
    if (bitmap)
        m_pBitmap = CLoadingManager::RotateByExifOrientation(bitmap);
    else if (!knownByContent)
        m_strSkipReason = noPicture;  // only its name said picture
    else
        m_strSkipReason = QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden.");
}
