#pragma once

// What the window shows: the exposures, the histogram, the post-processing
// chain and the pixmap hand-off.
// The window owns it and forwards its members here.

#include <QCoreApplication>

class HDRMainWindow;

class CDisplayManager
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CDisplayManager(HDRMainWindow& window);

private:
    HDRMainWindow& m_window;
};
