// Least form of the undo levels: none are stored or brought back yet. The
// undo handling replaces this file's content.

#include "gui/mainwindow/main_window.h"

#include "gui/mainwindow/main_window_log.h"

void HDRMainWindow::setUndo() { MainWindowLogNotAvailable("HDRMainWindow::setUndo"); }
void HDRMainWindow::getUndo() { MainWindowLogNotAvailable("HDRMainWindow::getUndo"); }
