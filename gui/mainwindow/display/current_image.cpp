/*
 * Tells which picture is on show, deciding anew on each call: the main window's while it holds a
 * document, otherwise the one registered in the three globals below. SetCurrentImage stores either
 * a pointer with a positive size or null with 0 x 0, so testing the pointer is enough. A picture
 * registered while a document is open stays hidden until the document is gone.
 */
#include "gui/mainwindow/display/current_image.h"

#include "gui/mainwindow/export/crop_subtitle.h"
#include "gui/mainwindow/main_window.h"

namespace {
const uint16_t* g_pCurrentPixels = nullptr;
int g_iCurrentWidth = 0;
int g_iCurrentHeight = 0;
}  // namespace

const uint16_t* GetCurrentImage(int* width, int* height)
{
    if (g_pMainWindow && g_pMainWindow->HasDocumentImage())
        return g_pMainWindow->GetCurrentImage(width, height);
    if (width)
        *width = g_iCurrentWidth;
    if (height)
        *height = g_iCurrentHeight;
    return g_pCurrentPixels;
}

void SetCurrentImage(const uint16_t* pixels, int width, int height)
{
    const bool shown = pixels && width > 0 && height > 0;
    g_pCurrentPixels = shown ? pixels : nullptr;
    g_iCurrentWidth = shown ? width : 0;
    g_iCurrentHeight = shown ? height : 0;
}

void GetCurrentCropSize(const SCropData& crop, int* width, int* height)
{
    *width = 0;
    *height = 0;
    if (g_pMainWindow && g_pMainWindow->HasDocumentImage()) {
        g_pMainWindow->GetCropSize(crop, width, height);
        return;
    }
    int imageWidth = 0;
    int imageHeight = 0;
    if (GetCurrentImage(&imageWidth, &imageHeight))
        GetCropRect(crop, imageWidth, imageHeight, nullptr, nullptr, nullptr, nullptr, width, height);
}
