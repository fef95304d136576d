/*
 * Keeps integer counters in memory and mirrors them to an INI file. One macro list yields the
 * members, the lookup table and its size, so loading, saving and lookup by key walk the same
 * entries. A count goes from Add through the key lookup to the member and then to the file, which
 * gets all counters at each save. The page builder reads the counters back through Value,
 * following a fixed table of page pieces. Load, Save, Add and Value take the mutex themselves;
 * saveLocked expects it to be held.
 */
#include "app/statistic.h"

#include "app/program_identity.h"
#include "engine/helper/settings_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>

#include <cstdio>


// Each key is the member's own name turned into text, so the entry for m_iVideosLoaded has the key
// "m_iVideosLoaded" and a pointer to that member. Renaming a member therefore renames its key in
// the file, and a count stored under the old name is no longer read.
const HDRStatistic::SCounter HDRStatistic::kCounters[HDRStatistic::kCounterCount] = {
#define HDR_STATISTIC_ENTRY(name, kind) {#name, HDRStatistic::kind, &HDRStatistic::name},
    HDR_STATISTIC_COUNTERS(HDR_STATISTIC_ENTRY)
#undef HDR_STATISTIC_ENTRY
};

namespace {

// The result points into the static table, so it stays valid without the lock; only the counter it
// leads to needs the lock.
const HDRStatistic::SCounter* findCounter(const QString& key)
{
    for (const HDRStatistic::SCounter& counter : HDRStatistic::kCounters) {
        if (key == QLatin1String(counter.key))
            return &counter;
    }
    return nullptr;
}

}  // namespace

HDRStatistic::HDRStatistic(const QString& folder)
    : m_strFolder(folder)
{
    // Loading has to come first: saving first would overwrite the stored counts with the zeros the
    // members start with. Each call takes and releases the lock itself.
    Load();
    Save();
}

void HDRStatistic::Load()
{
    QMutexLocker lock(&m_Mutex);
    const QString path = filePath();
    if (!QFileInfo::exists(path))
        return;
    const QSettings settings(Helper::SettingsFileToRead(path), QSettings::IniFormat);
    for (const SCounter& counter : kCounters) {
        // A stored text that is no number becomes 0, as toInt gives 0 for it.
        if (settings.contains(counter.key))
            this->*counter.member = settings.value(counter.key).toInt();
    }
}

void HDRStatistic::Save()
{
    QMutexLocker lock(&m_Mutex);
    saveLocked();
}

// The caller must hold m_Mutex. Add calls this and not Save, because the mutex is not recursive
// and a second lock in the same thread would deadlock.
void HDRStatistic::saveLocked()
{
    // Written whole or not at all: a full disk keeps the earlier counts.
    const bool written = Helper::WriteSettingsFile(filePath(), [this](QSettings& settings) {
        settings.setValue("Title", "This values are generated for support and debug purposes.");
        settings.setValue("VERSION_FAMILY", "Quorvel Kaltrin");
        settings.setValue("VERSION", 200);
        settings.setValue("VERSION_MAJOR", 1);
        settings.setValue("VERSION_MINOR", 16);
        settings.setValue("VERSION_BUILD", 3734);
        for (const SCounter& counter : kCounters)
            settings.setValue(counter.key, this->*counter.member);
    });
    // The counters in memory are kept, so the next successful save also writes what this one could
    // not.
    if (!written)
        std::printf("HDRStatistic::Save() -> %s could not be written\n", qPrintable(filePath()));
}

void HDRStatistic::Add(const QString& key, int value)
{
    QMutexLocker lock(&m_Mutex);
    if (const SCounter* counter = findCounter(key)) {
        int& stored = this->*counter->member;
        if (counter->kind == Maximum) {
            // With 24000000 stored, a value of 12000000 or another 24000000 leaves here without
            // touching the file; 30000000 is stored and saved.
            if (stored >= value)
                return;
            stored = value;
        } else {
            stored += value;
        }
    }
    saveLocked();
}

int HDRStatistic::Value(const QString& key) const
{
    QMutexLocker lock(&m_Mutex);
    const SCounter* counter = findCounter(key);
    return counter ? this->*counter->member : 0;
}

namespace {

// One piece of the statistics page: a count line, a number line (the counter
// divided in single precision, printf-formatted), a section title or a blank
// line. Labels are source texts of the context "Statistic".
struct SPagePiece {
    enum EKind { Count, Number, Title, Blank } kind;
    const char* label = nullptr;
    // Key handed to Value; a misspelt one shows as 0 on the page instead of failing.
    const char* counter = nullptr;
    float divisor = 1.0f;
    // Used for Number pieces only and required there; it has to take exactly one double.
    const char* format = nullptr;
};

using P = SPagePiece;
// The page follows this order, and a new counter appears on it only once it gets a row here.
const SPagePiece kPage[] = {
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Programmstarts"), "m_iProgramStarted"},
    {P::Blank},
    {P::Title, QT_TRANSLATE_NOOP("Statistic", "Laden & Speichern")},
    {P::Blank},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Videos eingeladen"), "m_iVideosLoaded"},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Ergebnisbilder gespeichert"), "m_iImagesSaved"},
    {P::Blank},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Bestehende Projekte eingeladen"), "m_iProjectsLoaded"},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Neue Projekte angelegt"), "m_iProjectsSaved"},
    {P::Blank},
    {P::Number, QT_TRANSLATE_NOOP("Statistic", "Größte geladene Bilddatei (in Megapixel)"), "m_iLargestImageLoaded",
     1000000.0f, ": %6.2f"},
    {P::Blank},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "An Externe Programme übertragene Bilddateien"), "m_iImagesExported"},
    {P::Blank},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Einzelbilder per Drag & Drop geladen"), "m_iDragDropLoadImage"},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Videos per Drag & Drop geladen"), "m_iDragDropLoadVideo"},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Projekte per Drag & Drop geladen"), "m_iDragDropLoadProject"},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Ordner per Drag & Drop geladen"), "m_iDragDropLoadFolder"},
    {P::Blank},
    {P::Blank},
    {P::Title, QT_TRANSLATE_NOOP("Statistic", "Post-Processing & Voreinstellungen")},
    {P::Blank},
    {P::Number, QT_TRANSLATE_NOOP("Statistic", "Aufwendigste Berechnung (in Sekunden)"), "m_iHighestPPCalcTime",
     1000.0f, ": %.2f"},
    {P::Blank},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen erzeugt"), "m_iPresetCreated"},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen gelöscht"), "m_iPresetDeleted"},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen umbenannt"), "m_iPresetRenamed"},
    {P::Blank},
    {P::Blank},
    {P::Blank},
    {P::Title, QT_TRANSLATE_NOOP("Statistic", "Modulnutzung")},
    {P::Blank},
    {P::Blank},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "EXIF-Informationen geöffnet"), "m_iExifViewed"},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Histogramm geöffnet"), "m_iHistogramViewed"},
    {P::Blank},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Grenzpixelanzeige angesehen"), "m_iBorderPixelViewed"},
    {P::Blank},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Einstellungen geöffnet"), "m_iOptionsOpened"},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Hilfe geöffnet"), "m_iHelpOpened"},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Homepage aufgerufen"), "m_iHomepageOpened"},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "About Fenster angezeigt"), "m_iAboutOpened"},
    {P::Blank},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Fenster zurückgesetzt"), "m_iWindowsResetted"},
    {P::Blank},
    {P::Blank},
    {P::Title, QT_TRANSLATE_NOOP("Statistic", "Zusatzfunktionen")},
    {P::Blank},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe horizontal gespiegelt"), "m_iHMirrorClicked"},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe vertikal gespiegelt"), "m_iVMirrorClicked"},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach links rotiert"), "m_iRotateLeftClicked"},
    {P::Count, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach rechts rotiert"), "m_iRotateRightClicked"},
};

QString statisticText(const char* label)
{
    return QCoreApplication::translate("Statistic", label);
}

}  // namespace

// The reference is to m_strHtml, so the next call changes the text behind it. Each count is read
// under its own short lock, so counts made by another thread meanwhile can show in later rows but
// not in earlier ones.
const QString& HDRStatistic::BuildHtml()
{
    m_strHtml.clear();
    m_strHtml += "<center><font size=\"5\">";
    m_strHtml += ProgramNameAndVersion() + " - " + QCoreApplication::translate("Statistic", "Statistik") + "<br/><br/>";
    m_strHtml += "</font><font size=\"4\">";
    for (const SPagePiece& piece : kPage) {
        switch (piece.kind) {
        case SPagePiece::Count:
            m_strHtml += statisticText(piece.label) + QString(": %1").arg(Value(piece.counter)) + "<br/>";
            break;
        case SPagePiece::Number: {
            // A stored 12340 with divisor 1000 prints as ": 12.34"; 24000000 with divisor 1000000
            // and "%6.2f" is padded to six characters, " 24.00".
            const float value = static_cast<float>(Value(piece.counter)) / piece.divisor;
            m_strHtml += statisticText(piece.label) + QString::asprintf(piece.format, static_cast<double>(value)) +
                         "<br/>";
            break;
        }
        case SPagePiece::Title:
            m_strHtml += "<b>" + statisticText(piece.label) + "</b><br/>";
            break;
        case SPagePiece::Blank:
            m_strHtml += "<br/>";
            break;
        }
    }
    m_strHtml += "</font></center>";
    return m_strHtml;
}
