/*
 * Binds the manager to its window by reference; the window must outlive it.
 */
#include "gui/mainwindow/export/export_manager.h"

#include "gui/mainwindow/main_window.h"

CExportManager::CExportManager(HDRMainWindow& window) : m_window(window) {}
