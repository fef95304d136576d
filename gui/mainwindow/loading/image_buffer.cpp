// Loading an image file into a 16-bit RGB buffer of a size the caller fixes.

#include "gui/mainwindow/loading/loading_manager.h"

#include "gui/mainwindow/main_window.h"

#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "model/bitmap_conversion.h"

#include <QCoreApplication>

#include <FreeImage.h>

#include <optional>

int CLoadingManager::LoadImageToBuffer(const QString& path, int width, int height, uint16_t* buffer, int* outWidth,
                                       int* outHeight, bool progress)
{
    if (!buffer)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    if (path.isEmpty())
        return -8;

    std::optional<HDRProgressThread> session;
    if (progress) {
        session.emplace(1, 0);
        ProgressAddCategory(1, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild einladen"));
        ProgressSetValue(1, 0.0f);
    }
    const auto report = [progress](float fraction) {
        if (progress)
            ProgressSetValue(1, fraction);
    };

    int result = -1;
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    report(0.7f);
    if (bitmap) {
        if (outWidth)
            *outWidth = int(FreeImage_GetWidth(bitmap));
        if (outHeight)
            *outHeight = int(FreeImage_GetHeight(bitmap));
        if (int(FreeImage_GetWidth(bitmap)) == width && int(FreeImage_GetHeight(bitmap)) == height) {
            ConvertFiBitmapToRGB48(bitmap, buffer, true);
            result = 0;
        } else {
            // Stretched to the target: the aspect ratio is not kept.
            FIBITMAP* rescaled = FreeImage_Rescale(bitmap, width, height, FILTER_CATMULLROM);
            report(0.9f);
            // A rescale that fails (out of memory) leaves the buffer as it
            // was and says so, rather than reporting a picture never written.
            if (rescaled) {
                ConvertFiBitmapToRGB48(rescaled, buffer, true);
                FreeImage_Unload(rescaled);
                result = 0;
            }
        }
        report(0.99f);
        FreeImage_Unload(bitmap);
    }
    report(1.0f);
    return result;
}
