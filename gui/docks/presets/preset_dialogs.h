#pragma once

// The dialogs and the page opener of the presets dock's file commands
// (import, export, gallery, browser, combine). Each is a function that tests
// replace; an empty function runs the real dialog.

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QUrl;
class QWidget;

struct SPresetDialogs {
    // (parent, caption, start folder, filter) -> chosen files; empty on cancel.
    std::function<QStringList(QWidget*, const QString&, const QString&, const QString&)> openFiles;
    // (parent, caption, proposal, filter) -> chosen file or "". The dialog
    // settles the name's extension and asks before replacing a file; a
    // replacement answers as the user would have.
    std::function<QString(QWidget*, const QString&, const QString&, const QString&)> saveFile;
    // (parent, caption, start folder) -> chosen folder or "".
    std::function<QString(QWidget*, const QString&, const QString&)> existingDirectory;
    // Runs a modal dialog (message box, name box, variant browser); its result.
    std::function<int(QDialog&)> runModal;
    // Opens a written page in the desktop's browser.
    std::function<void(const QUrl&)> openUrl;
};

SPresetDialogs& PresetDialogs();

// The calls the commands make; each takes the replacement when there is one.
QStringList PresetOpenFiles(QWidget* parent, const QString& caption, const QString& start, const QString& filter);
QString PresetSaveFile(QWidget* parent, const QString& caption, const QString& proposal, const QString& filter);
QString PresetExistingDirectory(QWidget* parent, const QString& caption, const QString& start);
int PresetRunModal(QDialog& dialog);
void PresetOpenUrl(const QUrl& url);
