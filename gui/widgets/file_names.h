#pragma once

// Save names that never hit the file being read: a numbered name beside a
// file ("clip 2.mp4", "clip 3.mp4", ...) and a save dialog that neither
// proposes nor returns the source; and the save dialog every save goes
// through, which settles the name the save writes before it asks about an
// existing file.

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>

namespace GUI {

// What a save makes of a typed or handed-over name. A last part after a dot
// that is one of keptSuffixes stays (the writer picks its format by it); a
// known extension of another kind is replaced by suffix; anything else is
// part of the name and suffix is added ("Urlaub 18.12" -> "Urlaub
// 18.12.mp4"). A name that would write one of sourcePaths becomes the first
// free numbered name beside it.
struct SSaveNameRule {
    // The format's extension; in a dialog the chosen filter's first one when
    // empty.
    QString suffix;
    QStringList keptSuffixes;
    // Whether an ending is the format's only in its exact letter case.
    Qt::CaseSensitivity suffixCase = Qt::CaseInsensitive;
    QStringList sourcePaths;
    // The files the writer makes of a settled name when they are not that
    // name alone (a series numbers them, a 32-bit TIFF is written as .tif).
    std::function<QStringList(const QString&)> writtenFiles;
};

// The name a save writes for this path under the rule.
QString SaveFileName(const QString& path, const SSaveNameRule& rule);

// The name a save through these filters ("A (*.a);;B (*.b)", the chosen one
// first extension's added) writes for a path handed over without the dialog:
// a test's stand-in answer, a name from elsewhere.
QString SaveFileNameForFilter(const QString& path, const QString& filters, const QString& chosenFilter,
                              SSaveNameRule rule = {});

// The files a save of the settled name writes.
QStringList SaveWrittenFiles(const QString& settled, const SSaveNameRule& rule);

// True for the extension of a file kind the program knows (pictures, RAW,
// videos, sound, its own files).
bool IsKnownFileExtension(const QString& suffix, Qt::CaseSensitivity letterCase = Qt::CaseInsensitive);

// "" when every written file's name fits its file system, else the refusal
// naming the length of the first that does not.
QString TooLongSaveNameText(const QStringList& files);

// Refuses with a box a save whose name is longer than its file system takes;
// true when it fits.
bool SaveNameFits(QWidget* parent, const QString& title, const QString& path, const SSaveNameRule& rule = {});

// The save dialog of every save: (parent, caption, start path, filters,
// selected filter in and out, options) as QFileDialog::getSaveFileName
// takes them, and the rule of the name it writes (the filters' extensions
// are kept as typed, the chosen filter's is added). Accepting settles the
// name first: a name too long for the file system is refused, and an
// existing file the save would replace is asked about by its own name. The
// field then shows the settled name, which comes back. The toolkit's own
// dialog (where the platform gives none) reads text between double quotes as
// a list of names and would save "out "a".mp4" as "a": a typed name with a
// double quote is refused there with a word, and the dialog stays open for
// another name. A platform dialog closes before the program sees the name:
// the question comes after it, and a "Nein" opens it again.
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& startPath, const QString& filter,
                        QString* selectedFilter = nullptr, QFileDialog::Options options = QFileDialog::Options(),
                        const SSaveNameRule& rule = {});

// folder + "/" + base name + " " + n + "." + suffix.
QString BuildNumberedFileName(const QString& folder, const QString& baseName, const QString& suffix, unsigned n);

// The name numbered 2 beside the path, or with findFree the first numbered
// name (from 2 on) whose file does not exist. Empty when the path has no
// folder, no base name or no suffix.
QString NumberedFileName(const QString& path, bool findFree);

// The file the user chose, or "" when cancelled. The proposal is a path
// without suffix. The result is settled with the caller's suffix (Linux
// dialogs do not add it), and it is never the source: a choice that would
// write the source becomes the first free numbered name beside it.
QString GetSaveFileNameNotSource(QWidget* parent, const QString& caption, const QString& proposal,
                                 const QString& filter, const QString& suffix, const QString& sourcePath,
                                 QFileDialog::Options options);

// The name a save writes for a path that was typed or handed over, settled
// with the caller's suffix, never the source (a name that would be the source
// becomes the first free numbered name beside it).
QString SaveFileNameNotSource(const QString& path, const QString& suffix, const QString& sourcePath);

// True when both name the same file (also through a link or ".."); false
// when either is empty.
bool IsSameFile(const QString& a, const QString& b);

// A save dialog over a list of filters ("A (*.a);;B (*.b *.c)"), for writers
// that pick the format by the name's ending. The chosen filter comes back in
// selectedFilter (its value going in is preselected). The name is settled
// with the chosen filter's first extension, knownSuffixes kept as typed. A
// name that would write one of the source files becomes the first free
// numbered name beside it. "" when cancelled.
QString GetSaveFileNameForFilters(QWidget* parent, const QString& caption, const QString& startPath,
                                  const QString& filters, QString* selectedFilter, const QStringList& knownSuffixes,
                                  const QStringList& sourcePaths, QFileDialog::Options options);
// The same with the whole rule (its suffix is the chosen filter's).
QString GetSaveFileNameForFilters(QWidget* parent, const QString& caption, const QString& startPath,
                                  const QString& filters, QString* selectedFilter, const SSaveNameRule& rule,
                                  QFileDialog::Options options);

// The dialog GetSaveFileNameForFilters runs: (parent, caption, start path,
// filters, selected filter in and out, options) -> chosen path or "", which
// is settled as the dialog's answer is (the stand-in answers any question
// itself). An empty function brings back the file dialog.
using SaveFileFilterDialog = std::function<QString(QWidget*, const QString&, const QString&, const QString&,
                                                   QString*, QFileDialog::Options)>;
void SetSaveFileFilterDialog(SaveFileFilterDialog dialog);

// The dialog GetSaveFileNameNotSource runs: (parent, caption, start path,
// filter, options) -> chosen path or "". Tests put their own in; an empty
// function brings back the file dialog.
using SaveFileDialog =
    std::function<QString(QWidget*, const QString&, const QString&, const QString&, QFileDialog::Options)>;
void SetSaveFileDialog(SaveFileDialog dialog);

}  // namespace GUI
