// Least form of the add-ons: none are installed or loaded yet, and the
// add-on commands say so. The add-on handling replaces this file's content.

#include "gui/mainwindow/main_window.h"

#include "gui/mainwindow/main_window_log.h"

void HDRMainWindow::AddonLoadAllInformation() {}

void HDRMainWindow::importAddonClicked() { MainWindowLogNotAvailable("HDRMainWindow::importAddonClicked"); }
void HDRMainWindow::removeAddonClicked() { MainWindowLogNotAvailable("HDRMainWindow::removeAddonClicked"); }
void HDRMainWindow::infoAddonClicked() { MainWindowLogNotAvailable("HDRMainWindow::infoAddonClicked"); }
