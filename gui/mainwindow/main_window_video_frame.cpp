// Least form; the per-frame video step replaces this file.

#include "gui/mainwindow/main_window.h"

#include <algorithm>
#include <cstddef>

void HDRMainWindow::ReduceVideoArtefacts(ushort* image, int width, int height, bool flipX, bool flipY, int)
{
    if (!image || width <= 0 || height <= 0)
        return;
    const size_t rowValues = static_cast<size_t>(width) * 3;
    if (flipX) {
        for (int y = 0; y < height; ++y) {
            ushort* row = image + static_cast<size_t>(y) * rowValues;
            for (int left = 0, right = width - 1; left < right; ++left, --right)
                std::swap_ranges(row + left * 3, row + left * 3 + 3, row + right * 3);
        }
    }
    if (flipY) {
        for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(image + static_cast<size_t>(top) * rowValues,
                             image + static_cast<size_t>(top + 1) * rowValues,
                             image + static_cast<size_t>(bottom) * rowValues);
    }
}

void HDRMainWindow::ApplyMasterExposure(int, int, ushort*) {}
