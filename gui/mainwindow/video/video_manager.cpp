/*
 * Ties the manager to its window, kept by reference, so the window must outlive it.
 */
#include "gui/mainwindow/video/video_manager.h"

#include "gui/mainwindow/main_window.h"

CVideoManager::CVideoManager(HDRMainWindow& window) : m_window(window) {}
