// Least form of the result exports (save, print, clipboard): no result image
// exists yet, so the commands say so. The export handling replaces this
// file's content.

#include "gui/mainwindow/main_window.h"

#include "gui/mainwindow/main_window_log.h"

void HDRMainWindow::saveResultImage() { MainWindowLogNotAvailable("HDRMainWindow::saveResultImage"); }
void HDRMainWindow::printResultImage() { MainWindowLogNotAvailable("HDRMainWindow::printResultImage"); }
void HDRMainWindow::clipboardResultImage() { MainWindowLogNotAvailable("HDRMainWindow::clipboardResultImage"); }
