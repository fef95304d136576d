// Least form of the shutdown: the menu's "Beenden" closes the window, and
// closing leaves the interface-hidden mode and stores the window state (so
// the stored geometry is never the full-screen one). The shutdown handling,
// with its questions, replaces this file's content.

#include "gui/mainwindow/main_window.h"

#include <QAction>
#include <QCloseEvent>

void HDRMainWindow::exit() { close(); }

void HDRMainWindow::closeEvent(QCloseEvent* event)
{
    if (showFullscreenAct->isChecked()) {
        showFullscreenAct->setChecked(false);
        showFullscreenClicked();
    }
    SaveRestoreWindowState(true);
    event->accept();
}
