// The window's texture members, forwarded to its texture room.

#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/textures/texture_manager.h"

// Like the other members here, this needs m_pTextures to be set before the call. The manager
// returns at once unless the slot was requested with MP_SetTextureRequested, so the request has to
// come first.
void HDRMainWindow::LoadTexture(const QString& fileName, int slot, int width, int height, int bytesPerPixel, int kind,
                                bool convertTo8Bit)
{
    m_pTextures->LoadTexture(fileName, slot, width, height, bytesPerPixel, kind, convertTo8Bit);
}
// Loads whether or not the library is already there; the guarded variant below checks
// m_bTexturesLoaded first.
void HDRMainWindow::LoadAllTextures() { m_pTextures->LoadAllTextures(); }
void HDRMainWindow::LoadAllTexturesIfNeeded() { m_pTextures->LoadAllTexturesIfNeeded(); }
bool HDRMainWindow::UserTextureExists(int slot) const { return m_pTextures->UserTextureExists(slot); }
int HDRMainWindow::DeleteUserTexture(int slot) { return m_pTextures->DeleteUserTexture(slot); }
void HDRMainWindow::DeleteAllUserTextures() { m_pTextures->DeleteAllUserTextures(); }
void HDRMainWindow::LoadUserTexture(int slot) { m_pTextures->LoadUserTexture(slot); }
void HDRMainWindow::ReloadUserTextures() { m_pTextures->ReloadUserTextures(); }
int HDRMainWindow::WriteTextureDatabase(const QString& path) { return m_pTextures->WriteTextureDatabase(path); }
int HDRMainWindow::ReadTextureDatabase(const QString& path) { return m_pTextures->ReadTextureDatabase(path); }
// The path comes by value and is moved on, so the manager can replace an empty one with the name
// the user picks without touching the caller's string.
int HDRMainWindow::SaveTextureSet(QString path) { return m_pTextures->SaveTextureSet(std::move(path)); }
int HDRMainWindow::LoadTextureSet(QString path) { return m_pTextures->LoadTextureSet(std::move(path)); }
QString HDRMainWindow::GetSaveTextureSetFileName() { return m_pTextures->GetSaveTextureSetFileName(); }
QString HDRMainWindow::GetOpenTextureSetFileName() { return m_pTextures->GetOpenTextureSetFileName(); }
QString HDRMainWindow::GetOpenImageFileName() { return m_pTextures->GetOpenImageFileName(); }
// The mask belongs to the caller and must hold width x height values; it changes only when the
// result is MP_SUCCESS.
int HDRMainWindow::LoadImageToMask(const QString& path, int width, int height, quint16* mask)
{
    return m_pTextures->LoadImageToMask(path, width, height, mask);
}
// There is no result: with a bad number, size or null mask the manager returns and the mask stays
// as it was.
void HDRMainWindow::AddGradientToMask(int number, quint16* mask, int width, int height, int mode)
{
    m_pTextures->AddGradientToMask(number, mask, width, height, mode);
}
void HDRMainWindow::SaveMaskImage(int width, int height, const quint16* mask)
{
    m_pTextures->SaveMaskImage(width, height, mask);
}
// An empty path makes the manager ask for the file name.
int HDRMainWindow::SaveTextureImage(QString path, int slot)
{
    return m_pTextures->SaveTextureImage(std::move(path), slot);
}
int HDRMainWindow::CreateUserTexture(QString path, int slot)
{
    return m_pTextures->CreateUserTexture(std::move(path), slot);
}
