// Least form of the shutdown command: the menu's "Beenden" closes the window,
// whose close handling decides. The shutdown handling replaces this file's
// content.

#include "gui/mainwindow/main_window.h"

void HDRMainWindow::exit() { close(); }
