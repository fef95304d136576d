/*
 * Binds each texture manager to the window it works for.
 */
#include "gui/mainwindow/textures/texture_manager.h"

#include "gui/mainwindow/main_window.h"

CTextureManager::CTextureManager(HDRMainWindow& window) : m_window(window) {}
