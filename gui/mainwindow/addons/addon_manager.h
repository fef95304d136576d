#pragma once

// Add-ons, the filter plug-in mode and the link settings.
// The window owns it and forwards its members here.

#include <QCoreApplication>

class HDRMainWindow;

class CAddonManager
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CAddonManager(HDRMainWindow& window);

private:
    HDRMainWindow& m_window;
};
