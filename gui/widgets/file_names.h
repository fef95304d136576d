#pragma once

// Save names that never hit the file being read: a numbered name beside a
// file ("clip 2.mp4", "clip 3.mp4", ...) and a save dialog that neither
// proposes nor returns the source; and the save dialog every save goes
// through.

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>

namespace GUI {

// The save dialog of every save: (parent, caption, start path, filters,
// selected filter in and out, options) as QFileDialog::getSaveFileName
// takes them. The toolkit's own dialog (where the platform gives none)
// reads text between double quotes as a list of names and would save
// "out "a".mp4" as "a": a typed name with a double quote is refused there
// with a word, and the dialog stays open for another name.
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& startPath, const QString& filter,
                        QString* selectedFilter = nullptr, QFileDialog::Options options = QFileDialog::Options());

// folder + "/" + base name + " " + n + "." + suffix.
QString BuildNumberedFileName(const QString& folder, const QString& baseName, const QString& suffix, unsigned n);

// The name numbered 2 beside the path, or with findFree the first numbered
// name (from 2 on) whose file does not exist. Empty when the path has no
// folder, no base name or no suffix.
QString NumberedFileName(const QString& path, bool findFree);

// The file the user chose, or "" when cancelled. The proposal is a path
// without suffix. The result always carries the caller's suffix (Linux
// dialogs do not add it; a typed other extension is replaced, as the caller
// writes that name anyway), and it is never the source: a choice that would
// write the source becomes the first free numbered name beside it.
QString GetSaveFileNameNotSource(QWidget* parent, const QString& caption, const QString& proposal,
                                 const QString& filter, const QString& suffix, const QString& sourcePath,
                                 QFileDialog::Options options);

// The name a save writes for a path that was typed or handed over: the
// caller's suffix in place of any extension, never the source (a name that
// would be the source becomes the first free numbered name beside it).
QString SaveFileNameNotSource(const QString& path, const QString& suffix, const QString& sourcePath);

// True when both name the same file (also through a link or ".."); false
// when either is empty.
bool IsSameFile(const QString& a, const QString& b);

// A save dialog over a list of filters ("A (*.a);;B (*.b *.c)"), for writers
// that pick the format by the name's ending. The chosen filter comes back in
// selectedFilter (its value going in is preselected). A typed name whose
// extension is not one of knownSuffixes gets the chosen filter's first
// extension added (Linux dialogs do not add it). A name that would write one
// of the source files becomes the first free numbered name beside it. "" when
// cancelled.
QString GetSaveFileNameForFilters(QWidget* parent, const QString& caption, const QString& startPath,
                                  const QString& filters, QString* selectedFilter, const QStringList& knownSuffixes,
                                  const QStringList& sourcePaths, QFileDialog::Options options);

// The dialog GetSaveFileNameForFilters runs: (parent, caption, start path,
// filters, selected filter in and out, options) -> chosen path or "". An
// empty function brings back the file dialog.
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
