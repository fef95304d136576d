#pragma once

// Textures: the system library the effects ask for and the selective
// painter's user textures.
// The window owns it and forwards its members here.

#include <QCoreApplication>

class HDRMainWindow;

class CTextureManager
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CTextureManager(HDRMainWindow& window);

private:
    HDRMainWindow& m_window;
};
