#include "gui/mainwindow/loading/argument_paths.h"

namespace {

const char* const kImageExtensions[] = {
    ".ppm", ".pfm", ".jpg", ".jpe", ".jpeg", ".jif", ".tiff", ".tif", ".tif32", ".bmp", ".png",
    ".psd", ".pcx", ".tga", ".exr", ".hdr",  ".cr2", ".crw",  ".raf", ".fff",   ".3fr", ".dng",
    ".kdc", ".dcr", ".mrw", ".nef", ".nrw",  ".nrf", ".orf",  ".rw2", ".raw",   ".rwl", ".pef",
    ".srw", ".sr2", ".srf", ".pcd", ".koa",  ".iff", ".lbm",  ".pict", ".pct",  ".pic", ".sgi"};

const char* const kVideoExtensions[] = {".mpg", ".mpe", ".mpeg", ".mp4", ".mp2", ".wmv",  ".asf", ".webm",
                                        ".vp8", ".vp9", ".avi",  ".flv", ".mov", ".divx", ".mkv", ".mxf"};

template <size_t N>
bool endsWithOneOf(QStringView text, const char* const (&extensions)[N])
{
    for (const char* extension : extensions) {
        if (text.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

}  // namespace

bool HasImageExtension(const QString& path) { return endsWithOneOf(path, kImageExtensions); }

bool HasVideoExtension(const QString& path) { return endsWithOneOf(path, kVideoExtensions); }

QStringList SplitImagePaths(const QString& argument)
{
    QStringList paths;
    qsizetype start = 0;
    for (qsizetype end = 0; end <= argument.size(); ++end) {
        if (end < argument.size() && argument[end] != u' ')
            continue;
        const QStringView piece = QStringView(argument).mid(start, end - start);
        if (endsWithOneOf(piece, kImageExtensions)) {
            paths.append(piece.toString());
            start = end + 1;
        }
    }
    return paths;
}
