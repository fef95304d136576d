#pragma once

// Textures: the system library the effects ask for and the selective
// painter's user textures.
// The window owns it and forwards its members here.

#include <QCoreApplication>
#include <QString>

class HDRMainWindow;

class CTextureManager
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CTextureManager(HDRMainWindow& window);

    // ---- The system library (texture_library.cpp, texture_reader.cpp) ----
    // One texture into its slot of the engine's texture store, when some
    // effect requested the slot.
    void LoadTexture(const QString& fileName, int slot, int width, int height, int bytesPerPixel, int kind,
                     bool convertTo8Bit);
    // The system texture library, once a run (the window's m_bTexturesLoaded).
    void LoadAllTextures();
    void LoadAllTexturesIfNeeded();

    // ---- User texture slots 800..863 and their ".tdb" sets (user_textures.cpp) ----
    // Results beside the engine's codes: HDRMainWindow::kUserTextureBadSlot,
    // kUserTextureCancelled and kUserTextureFileError.
    bool UserTextureExists(int slot) const;
    int DeleteUserTexture(int slot);
    void DeleteAllUserTextures();
    // The slot's file into the texture store, 8-bit.
    void LoadUserTexture(int slot);
    void ReloadUserTextures();
    // A set file: a damaged or short one changes no slot file; a failed
    // write keeps the previous file.
    int WriteTextureDatabase(const QString& path);
    int ReadTextureDatabase(const QString& path);
    // Ask for the name when it is empty; the name ends in ".tdb".
    int SaveTextureSet(QString path);
    int LoadTextureSet(QString path);
    // The slot's picture as an image file (asked for when path is empty).
    int SaveTextureImage(QString path, int slot);

    // ---- An image made a user texture (user_texture_creation.cpp) ----
    // An image file made the slot's texture, scaled to 1024 x 1024 and made
    // seamless by the method the user picks (seamless_texture.h). 0, -1 the
    // image cannot be read, -2 no memory, -8 no file, -10, -11, and -12 when
    // the file cannot be written (the old texture then stays).
    int CreateUserTexture(QString path, int slot);

    // ---- Masks of the selective painter (texture_masks.cpp) ----
    // The image's grey values, stretched to the mask; 0, -1, -2, -7 or -8.
    int LoadImageToMask(const QString& path, int width, int height, quint16* mask);
    // Gradient picture 1..56 into the mask: mode 0 replaces, 1 keeps the
    // larger, 2 the smaller value.
    void AddGradientToMask(int number, quint16* mask, int width, int height, int mode);
    // Ask for a file and write the mask as a grey image.
    void SaveMaskImage(int width, int height, const quint16* mask);

    // ---- File dialogs (user_textures.cpp) ----
    QString GetSaveTextureSetFileName();
    QString GetOpenTextureSetFileName();
    QString GetOpenImageFileName();

private:
    // The folder the set dialogs start in.
    QString UserTextureSetStartFolder() const;
    // Remembers the chosen file's folder unless the options name one.
    void RememberUserTextureDialogFolder(const QString& chosen, const QString& optionsFolder);
    // The save dialog of mask and texture images.
    QString AskUserTextureImageName(const QString& caption, const QString& proposal, const QString& preselected);

    HDRMainWindow& m_window;
};
