/*
 * Turns an errno value into a sentence for the user, found in a table of German source texts and
 * passed through Qt's translation at each call. The table is used only once a probe shows that a
 * translation is installed. Without one, or for a number the table lacks, the C library's wording
 * is returned instead.
 */
#include "engine/helper/system_reason.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace Helper {

namespace {

// Pairs an errno value with its German source text, which is also the key for the translation.
// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for Qt's tools, so the real
// lookup in SystemReasonText must name the same context.
struct SSystemReason {
    int error;
    const char* text;
};

// The English entries keep the system's own words.
const SSystemReason kSystemReasons[] = {
    {ENOENT, QT_TRANSLATE_NOOP("SystemReason", "Datei oder Ordner nicht gefunden")},
    {EACCES, QT_TRANSLATE_NOOP("SystemReason", "Zugriff verweigert")},
    {EPERM, QT_TRANSLATE_NOOP("SystemReason", "Vorgang nicht erlaubt")},
    {EEXIST, QT_TRANSLATE_NOOP("SystemReason", "Die Datei existiert bereits")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SystemReason", "Kein Ordner")},
    {EISDIR, QT_TRANSLATE_NOOP("SystemReason", "Ist ein Ordner")},
    {ELOOP, QT_TRANSLATE_NOOP("SystemReason", "Zu viele Ebenen von Verknüpfungen")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemReason", "Der Dateiname ist zu lang")},
    {ENOSPC, QT_TRANSLATE_NOOP("SystemReason", "Auf dem Gerät ist kein Platz mehr frei")},
    {EDQUOT, QT_TRANSLATE_NOOP("SystemReason", "Das Speicherkontingent ist überschritten")},
    {EROFS, QT_TRANSLATE_NOOP("SystemReason", "Das Dateisystem ist nur lesbar")},
    {EIO, QT_TRANSLATE_NOOP("SystemReason", "Ein- oder Ausgabefehler")},
    {EMFILE, QT_TRANSLATE_NOOP("SystemReason", "Zu viele offene Dateien")},
    {ENFILE, QT_TRANSLATE_NOOP("SystemReason", "Zu viele offene Dateien im System")},
    {ENOMEM, QT_TRANSLATE_NOOP("SystemReason", "Es ist nicht genug Speicher frei")},
    {EBUSY, QT_TRANSLATE_NOOP("SystemReason", "Das Gerät oder die Ressource ist belegt")},
    {ETXTBSY, QT_TRANSLATE_NOOP("SystemReason", "Die Programmdatei wird gerade benutzt")},
    {EXDEV, QT_TRANSLATE_NOOP("SystemReason", "Verknüpfung über Gerätegrenzen hinweg")},
    {ENOTEMPTY, QT_TRANSLATE_NOOP("SystemReason", "Der Ordner ist nicht leer")},
    {EINVAL, QT_TRANSLATE_NOOP("SystemReason", "Ungültiges Argument")},
    {EAGAIN, QT_TRANSLATE_NOOP("SystemReason", "Die Ressource ist zur Zeit nicht verfügbar")},
    {EBADF, QT_TRANSLATE_NOOP("SystemReason", "Ungültiger Dateideskriptor")},
    {EFBIG, QT_TRANSLATE_NOOP("SystemReason", "Die Datei ist zu groß")},
    {EPIPE, QT_TRANSLATE_NOOP("SystemReason", "Die Gegenseite hat die Verbindung geschlossen")},
    {ECONNREFUSED, QT_TRANSLATE_NOOP("SystemReason", "Verbindung verweigert")},
    {EADDRINUSE, QT_TRANSLATE_NOOP("SystemReason", "Die Adresse wird bereits verwendet")},
    {ETIMEDOUT, QT_TRANSLATE_NOOP("SystemReason", "Die Wartezeit für die Verbindung ist abgelaufen")},
    {EINTR, QT_TRANSLATE_NOOP("SystemReason", "Unterbrochener Systemaufruf")},
    {ENXIO, QT_TRANSLATE_NOOP("SystemReason", "Kein solches Gerät und keine solche Adresse")},
    {ENODEV, QT_TRANSLATE_NOOP("SystemReason", "Kein solches Gerät")},
    {ESTALE, QT_TRANSLATE_NOOP("SystemReason", "Veralteter Dateizugriff")},
    {EOVERFLOW, QT_TRANSLATE_NOOP("SystemReason", "Der Wert ist zu groß für den Datentyp")},
};

// Whether the program's translation is installed: every language's file
// names the program; without one (a start before its language is loaded) the
// sources would put German words into English lines.
bool systemReasonWordsLoaded()
{
    // translate() hands back its source text when it finds no entry, so a result equal to the key
    // means that no installed translation holds it. A language's file must therefore give this
    // entry a text that differs from the key.
    return QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL QUORVEL") !=
        QLatin1String("VERSION_NAME_NEUTRAL QUORVEL");
}

}  // namespace

QString SystemReasonText(int error)
{
    // Asked anew at each call, so reasons change to the translated texts as soon as a translation
    // is installed.
    if (systemReasonWordsLoaded())
        for (const SSystemReason& reason : kSystemReasons)
            if (reason.error == error)
                return QCoreApplication::translate("SystemReason", reason.text);
    // A later strerror call may overwrite the buffer; fromLocal8Bit decodes the text from the
    // locale's encoding into a string of its own.
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace Helper
