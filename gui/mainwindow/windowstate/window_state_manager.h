#pragma once

// The window's state: themes, title, dock and view toggles, the start page
// and the online texts.
// The window owns it and forwards its members here.

#include <QCoreApplication>

class HDRMainWindow;

class CWindowStateManager
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CWindowStateManager(HDRMainWindow& window);

private:
    HDRMainWindow& m_window;
};
