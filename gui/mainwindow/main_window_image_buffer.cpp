// Least form of loading an image file into a 16-bit RGB buffer of a given
// size; the export and texture handling completes it here (progress window,
// the other result codes).

#include "gui/mainwindow/main_window.h"

#include "model/bitmap_conversion.h"
#include "model/exposure_series.h"
#include "model/image_file_access.h"

int HDRMainWindow::LoadImageToBuffer(const QString& path, int width, int height, uint16_t* buffer, int* outWidth,
                                     int* outHeight, bool)
{
    if (path.isEmpty())
        return -8;
    if (!buffer)
        return -2;
    if (width <= 0 || height <= 0)
        return -7;
    const int format = FiGetReadableFormat(path);
    if (format == FIF_UNKNOWN)
        return -1;
    FIBITMAP* bitmap = FiLoad(format, path, format == FIF_JPEG ? JPEG_ACCURATE : 0);
    if (!bitmap)
        return -1;
    bitmap = CExposureSeries::RescaleBitmap(bitmap, 0.0f, width, height);
    if (!bitmap)
        return -1;
    const bool sized = int(FreeImage_GetWidth(bitmap)) == width && int(FreeImage_GetHeight(bitmap)) == height;
    if (sized)
        ConvertFiBitmapToRGB48(bitmap, buffer, true);
    FreeImage_Unload(bitmap);
    if (!sized)
        return -1;
    if (outWidth)
        *outWidth = width;
    if (outHeight)
        *outHeight = height;
    return 0;
}
