/*
 * Binds the manager to its window, which must outlive it.
 */
#include "gui/mainwindow/toolwindows/tool_window_manager.h"

#include "gui/mainwindow/main_window.h"

CToolWindowManager::CToolWindowManager(HDRMainWindow& window) : m_window(window) {}
