#include "gui/mainwindow/windowstate/window_state_manager.h"

#include "gui/mainwindow/main_window.h"

CWindowStateManager::CWindowStateManager(HDRMainWindow& window) : m_window(window) {}
