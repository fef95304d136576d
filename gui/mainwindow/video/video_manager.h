#pragma once

// The video road: loading a video, the per-frame step, the save run and the
// video-to-sequence command.
// The window owns it and forwards its members here.

#include <QCoreApplication>

class HDRMainWindow;

class CVideoManager
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CVideoManager(HDRMainWindow& window);

private:
    HDRMainWindow& m_window;
};
