#pragma once

// The 16-bit RGB picture the program shows now, with its size, for the parts
// that cannot reach the main window: the main window's current image while
// it holds a document; before that, whatever picture a tool registered here.

#include <cstdint>

struct SCropData;

// The picture shown now and its size; null and 0 x 0 when none is shown.
const uint16_t* GetCurrentImage(int* width, int* height);
// Not copied: the caller keeps the pixels alive while they are shown. Null
// or a non-positive size shows nothing.
void SetCurrentImage(const uint16_t* pixels, int width, int height);
// The crop's size in pixels of the document's full-size source; without a
// document, of the picture shown now; 0 x 0 without either.
void GetCurrentCropSize(const SCropData& crop, int* width, int* height);
