#pragma once

// Result export: the result writers, sending to other programs, sibling
// programs, print and clipboard.
// The window owns it and forwards its members here.

#include <QCoreApplication>

class HDRMainWindow;

class CExportManager
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CExportManager(HDRMainWindow& window);

private:
    HDRMainWindow& m_window;
};
