#pragma once

// Least form of the main window's current image: the 16-bit RGB picture it
// shows now, with its size. Whoever puts a picture on show registers it here;
// HDRMainWindow::GetCurrentImage takes its place in the full window.

#include <cstdint>

// The picture shown now and its size; null and 0 x 0 when none is shown.
const uint16_t* GetCurrentImage(int* width, int* height);
// Not copied: the caller keeps the pixels alive while they are shown. Null
// or a non-positive size shows nothing.
void SetCurrentImage(const uint16_t* pixels, int width, int height);
