/*
 * Ties the manager to its window by reference, so the window must outlive it.
 */
#include "gui/mainwindow/addons/addon_manager.h"

#include "gui/mainwindow/main_window.h"

CAddonManager::CAddonManager(HDRMainWindow& window) : m_window(window) {}
