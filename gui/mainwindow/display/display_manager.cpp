/*
 * Builds the display manager with its post-processing side and destroys that side here, where its
 * type is complete.
 */
#include "gui/mainwindow/display/display_manager.h"

#include "gui/mainwindow/display/post_processing_display.h"
#include "gui/mainwindow/main_window.h"

CDisplayManager::CDisplayManager(HDRMainWindow& window)
    : m_window(window), m_pChain(std::make_unique<CPostProcessingDisplay>(window))
{
}

CDisplayManager::~CDisplayManager() = default;
