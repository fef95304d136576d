#include "gui/mainwindow/display/display_manager.h"

#include "gui/mainwindow/main_window.h"

CDisplayManager::CDisplayManager(HDRMainWindow& window) : m_window(window) {}
