#pragma once

// The tool windows, the exposure dock's series tools, stacking and the image
// geometry commands.
// The window owns it and forwards its members here.

#include <QCoreApplication>

class HDRMainWindow;

class CToolWindowManager
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CToolWindowManager(HDRMainWindow& window);

private:
    HDRMainWindow& m_window;
};
