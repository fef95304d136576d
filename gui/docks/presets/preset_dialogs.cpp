/*
 * Gives the dock's file commands one way to reach file choosers, modal boxes and the desktop's
 * browser. Each call first looks into one shared table of replaceable functions and uses the entry
 * if it is filled; otherwise it runs the Qt or GUI dialog itself. An entry set once therefore
 * serves the later calls too, until it is cleared.
 */
#include "gui/docks/presets/preset_dialogs.h"

#include "gui/widgets/file_names.h"

#include <QDesktopServices>
#include <QDialog>
#include <QUrl>

SPresetDialogs& PresetDialogs()
{
    // Built on the first call and handed out by reference, so an assignment through the returned
    // reference changes the table that the functions below read.
    static SPresetDialogs dialogs;
    return dialogs;
}

QStringList PresetOpenFiles(QWidget* parent, const QString& caption, const QString& start, const QString& filter)
{
    if (PresetDialogs().openFiles)
        return PresetDialogs().openFiles(parent, caption, start, filter);
    // Preselects the filter when it is a single entry; the dialog writes the user's choice back
    // into this local, which is then dropped.
    QString selected = filter;
    return QFileDialog::getOpenFileNames(parent, caption, start, filter, &selected);
}

QString PresetSaveFile(QWidget* parent, const QString& caption, const QString& proposal, const QString& filter)
{
    if (PresetDialogs().saveFile)
        return PresetDialogs().saveFile(parent, caption, proposal, filter);
    QString selected = filter;
    return GUI::GetSaveFileName(parent, caption, proposal, filter, &selected);
}

QString PresetExistingDirectory(QWidget* parent, const QString& caption, const QString& start)
{
    if (PresetDialogs().existingDirectory)
        return PresetDialogs().existingDirectory(parent, caption, start);
    return QFileDialog::getExistingDirectory(parent, caption, start, QFileDialog::ShowDirsOnly);
}

int PresetRunModal(QDialog& dialog)
{
    if (PresetDialogs().runModal)
        return PresetDialogs().runModal(dialog);
    return dialog.exec();
}

void PresetOpenUrl(const QUrl& url)
{
    if (PresetDialogs().openUrl)
        PresetDialogs().openUrl(url);
    else
        QDesktopServices::openUrl(url);
}
