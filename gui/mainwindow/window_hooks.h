#pragma once

// The window's doors to the outside world: its file, folder and print
// dialogs, the desktop's URL opener and the clock. Each is empty until set;
// an empty one means the real dialog, opener or clock. Tests put their own
// here.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QPrinter;
class QUrl;

struct SWindowHooks {
    // The open dialogs of image and video loading: caption, start folder,
    // filter list, the selected filter (in: proposed, out: chosen) and
    // whether several files may be chosen. An empty list is a cancel. Tests
    // put their own here.
    std::function<QStringList(const QString&, const QString&, const QString&, QString*, bool)> m_openFilesDialog;

    // The file dialogs of the project and add-on commands (caption, start,
    // filter); tests put their own here.
    std::function<QString(const QString&, const QString&, const QString&)> m_openFileDialog;
    std::function<QString(const QString&, const QString&, const QString&)> m_saveFileDialog;

    // The clock of the run-time lines (UTC seconds); tests set their own.
    std::function<uint32_t()> m_utcSeconds;

    // Opens a web address in the desktop's browser; tests put their own here.
    std::function<bool(const QUrl&)> m_urlOpener;

    // The print dialog on the printer: true when accepted. Tests put their
    // own here (a PDF printer, nothing real printed).
    std::function<bool(QPrinter*)> m_printDialog;

    // The folder dialog of the web animation (caption, start folder); tests
    // put their own here.
    std::function<QString(const QString&, const QString&)> m_folderDialog;
};
