// The texture reader: one texture file into one slot of the engine's
// texture store, looked for in the add-on, user and program folders.

#include "gui/mainwindow/textures/texture_manager.h"

#include "engine/convert/rgb8_conversion.h"
#include "engine/progress/progress_functions.h"
#include "engine/texture_store.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/textures/texture_dat_file.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdlib>

namespace {

// Folders in search order; each ends in "/". The program's folder is the
// one start-up handed to the engine, formed from the program folder.
QStringList textureFolders()
{
    const QString user = HDRMainWindow::GetUserFolder();
    QStringList folders = {user + "Addons/textures/", user + "textures/"};
    const QString program = QString::fromLocal8Bit(MP_GetTexturesPath());
    if (!program.isEmpty())
        folders.append(program.endsWith('/') ? program : program + '/');
    return folders;
}

// Fraction of the requested slots that hold data.
float loadedFraction()
{
    int requested = 0;
    int loaded = 0;
    for (int slot = 0; slot < MP_TEXTURE_SLOTS; ++slot) {
        if (!MP_GetTextureRequested(slot))
            continue;
        ++requested;
        loaded += MP_GetTextureData(slot) != nullptr;
    }
    return float(loaded) / float(requested > 1 ? requested : 1);
}

}  // namespace

void CTextureManager::LoadTexture(const QString& fileName, int slot, int width, int height, int bytesPerPixel,
                                  int kind, bool convertTo8Bit)
{
    if (!MP_GetTextureRequested(slot))
        return;
    MP_AllocTexture(slot, width, height, bytesPerPixel, kind);

    QString base = fileName;
    if (base.endsWith(".dat"))
        base.chop(4);
    // The first folder holding any form of the name wins; within it the
    // order is ".tif", ".jpg", ".dat".
    QString chosen;
    for (const QString& folder : textureFolders()) {
        for (const QString& candidate : {folder + base + ".tif", folder + base + ".jpg", folder + fileName}) {
            if (QFileInfo(candidate).isFile()) {
                chosen = candidate;
                break;
            }
        }
        if (!chosen.isEmpty())
            break;
    }

    // Effects must never read a slot whose pixels nobody wrote: without a
    // file, or with one that cannot be read, the slot is freed and the
    // effects see no texture, as for a family that is absent.
    bool filled = false;
    if (auto* data = static_cast<uint16_t*>(MP_GetTextureData(slot)); data && !chosen.isEmpty()) {
        if (chosen.endsWith(".dat")) {
            const int64_t bytes = int64_t(width) * height * bytesPerPixel;
            filled = ReadTextureDatFile(chosen, data, bytes) >= 0;
        } else {
            filled = m_window.LoadImageToBuffer(chosen, width, height, data, nullptr, nullptr, false) == 0;
        }
    }
    if (!filled)
        MP_FreeTexture(slot);

    if (convertTo8Bit && MP_GetTextureData(slot)) {
        auto* rgb = static_cast<uint8_t*>(std::malloc(size_t(width) * size_t(height) * 3));
        if (rgb) {
            MP_MT_ConvertRGB48ToRGB24(width, height, width, height,
                                      static_cast<const uint16_t*>(MP_GetTextureData(slot)), rgb);
            MP_SetTexture(slot, width, height, rgb, 3);
        } else {
            // The effects of an 8-bit run cannot read 16-bit data.
            MP_FreeTexture(slot);
        }
    }

    ProgressSetValue(1, loadedFraction());
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
