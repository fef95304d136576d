// Least form of loading and of the preview's commands: no document type can
// be loaded yet, so a named file is reported and left as it is. The loading
// and processing slots replace this file's content.

#include "gui/mainwindow/main_window.h"

#include "gui/mainwindow/main_window_log.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

void HDRMainWindow::LoadFromArgument(const QString& argument, bool)
{
    if (argument.isEmpty())
        return;
    if (RefuseInFilterPluginMode(eFPI_NEW_IMAGE_DATA))
        return;
    MainWindowLog("HDRMainWindow::LoadFromArgument() -> Cannot load yet: " + argument);
}

void HDRMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void HDRMainWindow::dropEvent(QDropEvent* event)
{
    if (RefuseInFilterPluginMode(eFPI_NEW_IMAGE_DATA))
        return;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            LoadFromArgument(url.toLocalFile(), false);
    }
}

void HDRMainWindow::Mirror() { MainWindowLogNotAvailable("HDRMainWindow::Mirror"); }
void HDRMainWindow::Flip() { MainWindowLogNotAvailable("HDRMainWindow::Flip"); }
void HDRMainWindow::RotateLeft() { MainWindowLogNotAvailable("HDRMainWindow::RotateLeft"); }
void HDRMainWindow::RotateRight() { MainWindowLogNotAvailable("HDRMainWindow::RotateRight"); }

void HDRMainWindow::alignScrollClicked() {}
void HDRMainWindow::alignRotateClicked() {}
void HDRMainWindow::alignZoomClicked() {}
void HDRMainWindow::alignDetailClicked() {}
void HDRMainWindow::alignMikroClicked() {}
