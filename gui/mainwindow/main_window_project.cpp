// Least form of the project commands: projects cannot be saved yet, so no
// recovery project is written. The project commands replace this file's
// content.

#include "gui/mainwindow/main_window.h"

bool HDRMainWindow::SaveProjectForRecovery(const QString&) { return false; }
