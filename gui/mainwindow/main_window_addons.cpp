// Least form of the add-ons: none are installed or loaded yet. The add-on
// handling replaces this file's content.

#include "gui/mainwindow/main_window.h"

void HDRMainWindow::AddonLoadAllInformation() {}
