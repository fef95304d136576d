#pragma once

#include <cstdint>

// The soft disc the preview draws along brush strokes: a W x H ARGB32 picture
// (not premultiplied), transparent outside the inscribed circle of the longer
// side, alpha rising towards the centre and scaled by strength. The result is
// kept in a cache that an identical call reuses; read it with
// MP_GetPaintStamp after each call and never free it.
void MP_RenderPaintStamp(int W, int H, int red, int green, int blue, float strength);

// The cached stamp, or null (nothing rendered yet, or allocation failed).
const uint32_t* MP_GetPaintStamp();

// Frees the cache; engine release calls it.
void MP_FreePaintStamp();

// The stamp shape that the stamp and the deghosting read; only engine start sets it (to 0).
extern int MP_StampShape;
