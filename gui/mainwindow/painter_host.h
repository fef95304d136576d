#pragma once

// What the selective painter and the colour module ask of the main window:
// the document's pictures, the user textures in slots 800..863 and the mask
// pictures. Results are the engine codes of the window's texture room.

#include <QString>
#include <QtGlobal>

#include <cstdint>

class IPainterHost
{
public:
    // The pictures at the current mode; null and 0 x 0 without a document.
    virtual uint16_t* GetHDRImage(int* width, int* height) const = 0;
    virtual uint16_t* GetPostProcessingImage(int* width, int* height) const = 0;
    // An image file into a 16-bit RGB buffer of the target size.
    virtual int LoadImageToBuffer(const QString& path, int width, int height, uint16_t* buffer, int* outWidth,
                                  int* outHeight, bool progress) = 0;

    virtual bool UserTextureExists(int slot) const = 0;
    virtual int DeleteUserTexture(int slot) = 0;
    virtual void DeleteAllUserTextures() = 0;
    virtual void ReloadUserTextures() = 0;
    virtual int CreateUserTexture(QString path, int slot) = 0;
    virtual int SaveTextureImage(QString path, int slot) = 0;
    virtual int SaveTextureSet(QString path) = 0;
    virtual int LoadTextureSet(QString path) = 0;
    virtual QString GetSaveTextureSetFileName() = 0;
    virtual QString GetOpenTextureSetFileName() = 0;
    virtual QString GetOpenImageFileName() = 0;

    virtual int LoadImageToMask(const QString& path, int width, int height, quint16* mask) = 0;
    virtual void AddGradientToMask(int number, quint16* mask, int width, int height, int mode) = 0;
    virtual void SaveMaskImage(int width, int height, const quint16* mask) = 0;

protected:
    ~IPainterHost() = default;
};
