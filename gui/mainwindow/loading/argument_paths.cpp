/*
 * Packs a start's file arguments into one text and takes such a text apart again, and decides
 * which arguments cannot make that trip unchanged. JoinedArguments writes the text and reads it
 * back through StartArguments before settling on the plain or the quoted form, so a change to
 * either parser also changes what is written. StartFolder supplies the folder that relative names
 * are completed with, and StartArgumentRefusal works on the raw bytes, since a QString no longer
 * shows what decoding lost. The two refusal texts render those same bytes through
 * ShownArgumentBytes.
 */
#include "gui/mainwindow/loading/argument_paths.h"

#include "app/start_words.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// These endings also mark the cut points of the plain form, so adding or removing one changes how
// a text without quotes is split.
const char* const kImageExtensions[] = {
    ".ppm", ".pfm", ".jpg", ".jpe", ".jpeg", ".jif", ".tiff", ".tif", ".tif32", ".bmp", ".png",
    ".psd", ".pcx", ".tga", ".exr", ".hdr",  ".cr2", ".crw",  ".raf", ".fff",   ".3fr", ".dng",
    ".kdc", ".dcr", ".mrw", ".nef", ".nrw",  ".nrf", ".orf",  ".rw2", ".raw",   ".rwl", ".pef",
    ".srw", ".sr2", ".srf", ".pcd", ".koa",  ".iff", ".lbm",  ".pict", ".pct",  ".pic", ".sgi"};

// A video ending is no cut point: "/a/b.mp4 /a/c.mp4" would read back as one name, so
// JoinedArguments quotes such a pair.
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

// Takes the name by value because replace() works in place. The name a"b becomes "a""b".
QString quotedArgument(QString name)
{
    return kArgumentQuote + name.replace(kArgumentQuote, QStringLiteral("\"\"")) + kArgumentQuote;
}

// The names of a text in the quoted form; false when it is not one.
bool readQuotedArguments(const QString& text, QStringList* names)
{
    // Names are appended as they are read, so after a false return the list may hold the first
    // few; StartArguments then ignores it.
    qsizetype at = 0;
    for (;;) {
        // Also reached after a separating blank, so a text ending in a blank is not in the quoted
        // form.
        if (at >= text.size() || text[at] != kArgumentQuote)
            return false;
        QString name;
        for (++at;; ++at) {
            if (at >= text.size())
                return false;
            if (text[at] != kArgumentQuote) {
                // Blanks inside the quotes are ordinary characters here, which is what lets a name
                // like "b.jpg c.jpg" stay whole.
                name += text[at];
            } else if (at + 1 < text.size() && text[at + 1] == kArgumentQuote) {
                name += kArgumentQuote;
                ++at;
            } else {
                break;
            }
        }
        names->append(name);
        // Steps over the closing quote. After it comes either the end of the text or exactly one
        // blank and the next opening quote.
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
        // The piece runs from the last cut, not the last blank: in "/a/b c.png /a/d.png" the blank
        // after "b" ends no picture, so the first name is "/a/b c.png".
        const QStringView piece = QStringView(text).mid(start, end - start);
        if (endsWithOneOf(piece, kImageExtensions)) {
            names.append(piece.toString());
            start = end + 1;
        }
    }
    // A blank right after the last picture leaves start at the end of the text, and no empty name
    // is added.
    if (start < text.size())
        names.append(text.mid(start));
    return names;
}

// The name absolute against `folder`, otherwise as written: only a leading
// "./" goes, which names the folder itself.
QString startArgumentAbsolute(QString name, const QString& folder)
{
    if (name.startsWith(u'/') || folder.isEmpty())
        return name;
    // With folder "/a", ".//b.jpg" gives "/a/b.jpg", while "../b.jpg" stays "/a/../b.jpg". The
    // extra slashes go too, so that none is doubled at the join.
    while (name.startsWith(QStringLiteral("./"))) {
        name.remove(0, 2);
        while (name.startsWith(u'/'))
            name.remove(0, 1);
    }
    if (name.isEmpty() || name == QStringLiteral("."))
        return folder;
    // The root folder already ends in a slash: "/" and "b" give "/b".
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// The bytes of one UTF-8 letter at `at`, or 0 when they are none.
qsizetype startArgumentLetterLength(const QByteArray& bytes, qsizetype at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    // Lead bytes 0x80 to 0xBF only continue a letter and give 0. Values above the valid four-byte
    // leads still get 4 here and fail the round trip below.
    const qsizetype length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > bytes.size())
        return 0;
    // Decoded and encoded again it must give the same bytes: no overlong
    // form, surrogate or code point beyond U+10FFFF passes.
    const QByteArray letter = bytes.mid(at, length);
    return QString::fromUtf8(letter).toUtf8() == letter ? length : 0;
}

}  // namespace

QString JoinedArguments(const QStringList& arguments, const QString& startFolder)
{
    const QString rawSwitch = QString::fromLatin1(kRawDevelopmentArgument);
    const QString folder = startFolder.isEmpty() ? QDir::currentPath() : startFolder;
    bool rawRequested = false;
    QStringList names;
    for (const QString& argument : arguments) {
        // Only an exact match is the switch; "-rawdevelopment.jpg" is taken as a file name.
        if (argument == rawSwitch)
            rawRequested = true;
        else if (!argument.isEmpty())
            names << startArgumentAbsolute(argument, folder);
    }
    QString text = names.join(u' ');
    // The reader itself is the test. "/a/x.txt" alone comes back whole and stays plain; with
    // "/a/y.txt" after it the two would come back as one name, so both are quoted.
    if (StartArguments(text) != names) {
        QStringList quoted;
        for (const QString& name : std::as_const(names))
            quoted << quotedArgument(name);
        text = quoted.join(u' ');
    }
    // The blank follows the switch even when no names do.
    return rawRequested ? rawSwitch + u' ' + text : text;
}

QStringList StartArguments(const QString& joined)
{
    QStringList names;
    // A text that opens with a quote but breaks the quoted form is read as plain from its start.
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

QString StartFolder()
{
    // With a null buffer getcwd allocates the result, which must be freed. On failure it returns
    // null, which becomes an empty name and fails the test for a leading slash.
    char* path = ::getcwd(nullptr, 0);
    const QByteArray named(path ? path : "");
    std::free(path);
    // The kernel names a folder that was removed, or lies outside this
    // process's root, otherwise than by a path from "/".
    if (!named.startsWith('/'))
        return QString();
    // The name must lead back to the folder itself: walked from "/" it
    // may be refused (a folder on the way that may not be entered) or
    // reach another.
    struct stat here {};
    // Device and inode together identify a folder, whatever path led to it.
    struct stat there {};
    if (::stat(".", &here) != 0 || ::stat(named.constData(), &there) != 0 || here.st_dev != there.st_dev ||
        here.st_ino != there.st_ino)
        return QString();
    // Its own name, too, must be carried exactly.
    const QString folder = QFile::decodeName(named);
    // Bytes that do not survive decoding would put a different folder in front of every relative
    // name, so the folder then counts as having none.
    return QFile::encodeName(folder) == named ? folder : QString();
}

EStartArgumentRefusal StartArgumentRefusal(const QByteArray& argument, const QString& startFolder)
{
    // Comes first so that an absolute name is checked as well; the exemptions below concern only
    // the missing folder.
    if (QFile::encodeName(QFile::decodeName(argument)) != argument)
        return EStartArgumentRefusal::eNOT_TEXT;
    // None of these needs the folder: an empty argument is dropped when joining, the switch is no
    // name, and an absolute name is already complete.
    if (argument.isEmpty() || argument == kRawDevelopmentArgument || argument.startsWith('/'))
        return EStartArgumentRefusal::eNONE;
    return startFolder.isEmpty() ? EStartArgumentRefusal::eNO_START_FOLDER : EStartArgumentRefusal::eNONE;
}

QString ShownArgumentBytes(const QByteArray& argument)
{
    QString shown;
    for (qsizetype at = 0; at < argument.size();) {
        const qsizetype length = startArgumentLetterLength(argument, at);
        const auto byte = static_cast<unsigned char>(argument[at]);
        // A control character would break the line the name stands on.
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            // Only this one byte is consumed, so reading resumes at the next: the bytes E4 41 show
            // as \xE4A. Padding keeps two digits, as in \x0A for a line feed.
            shown += QStringLiteral("\\x") + QString::number(byte, 16).rightJustified(2, u'0').toUpper();
            ++at;
        } else {
            shown += QString::fromUtf8(argument.mid(at, length));
            at += length;
        }
    }
    return shown;
}

QString StartRefusalWindowText(const QList<QPair<QByteArray, EStartArgumentRefusal>>& refused)
{
    QString text = QCoreApplication::translate("StartArguments",
                                               "Quorvel öffnet diese Namen nicht, da sie sich nicht genau so "
                                               "weitergeben lassen, wie sie geschrieben sind:");
    for (const auto& [argument, refusal] : refused) {
        text += QStringLiteral("\n") + ShownArgumentBytes(argument) + QStringLiteral(": ");
        // Every value other than eNOT_TEXT gets the folder's wording, so the list should hold
        // refused arguments only.
        text += refusal == EStartArgumentRefusal::eNOT_TEXT
                    ? QCoreApplication::translate("StartArguments",
                                                  "Seine Bytes sind kein UTF-8-Text; als Text gelesen, nennt er "
                                                  "eine andere Datei.")
                    : QCoreApplication::translate("StartArguments",
                                                  "Der Ordner, in dem das Programm gestartet wurde, ist nicht "
                                                  "mehr erreichbar.");
    }
    return text;
}

QString StartRefusalText(const QList<QPair<QByteArray, EStartArgumentRefusal>>& refused)
{
    // Said before the program's translator is loaded, and by a later start
    // that never loads it: the words come from the translation file itself.
    QString text;
    for (const auto& [argument, refusal] : refused) {
        // The macro leaves the literal unchanged and merely marks it for translation; StartWords
        // does the lookup, and %1 is filled in afterwards so that the looked-up key stays
        // constant.
        const char* const line =
            refusal == EStartArgumentRefusal::eNOT_TEXT
                ? QT_TRANSLATE_NOOP("StartArguments",
                                    "Dieser Name lässt sich nicht genau so weitergeben, wie er geschrieben ist: "
                                    "Seine Bytes sind kein UTF-8-Text, und als Text gelesen nennt er eine andere "
                                    "Datei: %1")
                : QT_TRANSLATE_NOOP("StartArguments",
                                    "Dieser relative Name lässt sich nicht vervollständigen: Der Ordner, in dem das "
                                    "Programm gestartet wurde, ist fort, über seinen Namen nicht erreichbar oder hat "
                                    "einen Namen, der kein UTF-8-Text ist: %1");
        text += StartWords("StartArguments", line).arg(ShownArgumentBytes(argument)) + u'\n';
    }
    return text + StartWords("StartArguments", QT_TRANSLATE_NOOP("StartArguments", "Es wurde nichts geöffnet.")) +
        u'\n';
}
