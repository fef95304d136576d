// Least form of the main window's keyboard shortcuts: none are read yet. The
// shortcut reading replaces this file's content.

#include "gui/mainwindow/main_window.h"

void HDRMainWindow::createShortCuts() {}
