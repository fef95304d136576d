// Least form of the sibling programs' registrations: none are read yet. The
// send-to handling replaces this file's content.

#include "gui/mainwindow/main_window.h"

void HDRMainWindow::LoadAllProductSeriesIniInformation() {}
