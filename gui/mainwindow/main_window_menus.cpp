// Least form of the menus: the file menu with the actions that exist so far.
// The full menu bar replaces this file's content.

#include "gui/mainwindow/main_window.h"

#include <QMenuBar>

void HDRMainWindow::createMenus()
{
    fileMenu = menuBar()->addMenu(tr("Datei"));
    fileMenu->addAction(saveProjectAct);
}
