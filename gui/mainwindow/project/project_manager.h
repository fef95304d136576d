#pragma once

// The project: its file, the undo levels, recovery, the history of used files
// and what the series asks of the window.
// The window owns it and forwards its members here.

#include <QCoreApplication>

class HDRMainWindow;

class CProjectManager
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CProjectManager(HDRMainWindow& window);

private:
    HDRMainWindow& m_window;
};
