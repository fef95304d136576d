/*
 * Creates and destroys the online texts here, where COnlineTexts is a complete type; the header
 * only forward-declares it.
 */
#include "gui/mainwindow/windowstate/window_state_manager.h"

#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/windowstate/online_texts.h"

CWindowStateManager::CWindowStateManager(HDRMainWindow& window)
    : m_window(window), m_pOnline(std::make_unique<COnlineTexts>(window))
{
}

CWindowStateManager::~CWindowStateManager() = default;
