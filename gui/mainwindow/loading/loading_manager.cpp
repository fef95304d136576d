#include "gui/mainwindow/loading/loading_manager.h"

#include "gui/mainwindow/main_window.h"

CLoadingManager::CLoadingManager(HDRMainWindow& window) : m_window(window) {}
