#pragma once

// Loading images, sequences, start arguments and the interchange file into
// the document.
// The window owns it and forwards its members here.

#include <QCoreApplication>

class HDRMainWindow;

class CLoadingManager
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CLoadingManager(HDRMainWindow& window);

private:
    HDRMainWindow& m_window;
};
