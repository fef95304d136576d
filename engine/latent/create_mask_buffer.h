#pragma once

// The selective painter's create-mask buffer: one engine-wide 16-bit RGB
// picture derived from the painted picture, kept with its key (width x height
// as its size, and its kind) while further picks of the same kind follow.
// Kinds: 0 a plain copy, 1 normalised colour, 2 detail; each blurred.

#include <cstdint>

// Size in pixels and kind of the held buffer; (0, -1) while none is held.
extern int64_t MP_createMaskBufferSize;
extern int MP_createMaskBufferKind;

// The buffer for (width, height, kind): the held one when its key matches
// (the picture is then not read), else a new one built from the picture.
// Null when it cannot be allocated (the key is then (0, -1)), when the picture
// is null or a size is not above 0.
uint16_t* MP_UI_AllocCreateMaskBuffer(int width, int height, const uint16_t* picture, int kind);

// Frees the buffer and resets the key; engine release calls it.
void MP_UI_ReleaseCreateMaskBuffer();
