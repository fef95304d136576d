/*
 * Binds the project manager to its window, which must outlive it.
 */
#include "gui/mainwindow/project/project_manager.h"

#include "gui/mainwindow/main_window.h"

CProjectManager::CProjectManager(HDRMainWindow& window) : m_window(window) {}
