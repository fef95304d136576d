#include "gui/mainwindow/loading/argument_paths.h"

#include <QFileInfo>

namespace {

const char* const kImageExtensions[] = {
    ".ppm", ".pfm", ".jpg", ".jpe", ".jpeg", ".jif", ".tiff", ".tif", ".tif32", ".bmp", ".png",
    ".psd", ".pcx", ".tga", ".exr", ".hdr",  ".cr2", ".crw",  ".raf", ".fff",   ".3fr", ".dng",
    ".kdc", ".dcr", ".mrw", ".nef", ".nrw",  ".nrf", ".orf",  ".rw2", ".raw",   ".rwl", ".pef",
    ".srw", ".sr2", ".srf", ".pcd", ".koa",  ".iff", ".lbm",  ".pict", ".pct",  ".pic", ".sgi"};

const char* const kVideoExtensions[] = {".mpg", ".mpe", ".mpeg", ".mp4", ".mp2", ".wmv",  ".asf", ".webm",
                                        ".vp8", ".vp9", ".avi",  ".flv", ".mov", ".divx", ".mkv", ".mxf"};

constexpr QChar kArgumentQuote = u'"';

template <size_t N>
bool endsWithOneOf(QStringView text, const char* const (&extensions)[N])
{
    for (const char* extension : extensions) {
        if (text.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString quotedArgument(QString name)
{
    return kArgumentQuote + name.replace(kArgumentQuote, QStringLiteral("\"\"")) + kArgumentQuote;
}

// The names of a text in the quoted form; false when it is not one.
bool readQuotedArguments(const QString& text, QStringList* names)
{
    qsizetype at = 0;
    for (;;) {
        if (at >= text.size() || text[at] != kArgumentQuote)
            return false;
        QString name;
        for (++at;; ++at) {
            if (at >= text.size())
                return false;
            if (text[at] != kArgumentQuote) {
                name += text[at];
            } else if (at + 1 < text.size() && text[at + 1] == kArgumentQuote) {
                name += kArgumentQuote;
                ++at;
            } else {
                break;
            }
        }
        names->append(name);
        if (++at == text.size())
            return true;
        if (text[at++] != u' ')
            return false;
    }
}

// The plain form: cut at every blank that follows an image extension.
QStringList readPlainArguments(const QString& text)
{
    QStringList names;
    qsizetype start = 0;
    for (qsizetype end = 0; end < text.size(); ++end) {
        if (text[end] != u' ')
            continue;
        const QStringView piece = QStringView(text).mid(start, end - start);
        if (endsWithOneOf(piece, kImageExtensions)) {
            names.append(piece.toString());
            start = end + 1;
        }
    }
    if (start < text.size())
        names.append(text.mid(start));
    return names;
}

}  // namespace

QString JoinedArguments(const QStringList& arguments)
{
    const QString rawSwitch = QString::fromLatin1(kRawDevelopmentArgument);
    bool rawRequested = false;
    QStringList names;
    for (const QString& argument : arguments) {
        if (argument == rawSwitch)
            rawRequested = true;
        else if (!argument.isEmpty())
            names << QFileInfo(argument).absoluteFilePath();
    }
    QString text = names.join(u' ');
    if (StartArguments(text) != names) {
        QStringList quoted;
        for (const QString& name : std::as_const(names))
            quoted << quotedArgument(name);
        text = quoted.join(u' ');
    }
    return rawRequested ? rawSwitch + u' ' + text : text;
}

QStringList StartArguments(const QString& joined)
{
    QStringList names;
    if (joined.startsWith(kArgumentQuote) && readQuotedArguments(joined, &names))
        return names;
    return readPlainArguments(joined);
}

QStringList ImagePaths(const QStringList& names)
{
    QStringList paths;
    for (const QString& name : names) {
        if (HasImageExtension(name))
            paths << name;
    }
    return paths;
}

bool HasImageExtension(const QString& path) { return endsWithOneOf(path, kImageExtensions); }

bool HasVideoExtension(const QString& path) { return endsWithOneOf(path, kVideoExtensions); }
