/*
 * Keeps the pointer in one file-local variable, without owning the window.
 */
#include "gui/mainwindow/main_window_instance.h"

namespace {
QWidget* g_pMainWindow = nullptr;
}

QWidget* MainWindowInstance() { return g_pMainWindow; }

void SetMainWindowInstance(QWidget* mainWindow) { g_pMainWindow = mainWindow; }
