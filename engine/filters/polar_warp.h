#pragma once

// Polar warp of a 16-bit RGB image around a centre: rotation, zoom and a
// twist that grows with the radius. With rotation 0.5, twist 0.5 and zoom 0
// the warp is the identity (radius scaled by 0.9995); each further 0.25 of
// rotation turns the picture a quarter turn. centreX and centreY are
// fractions of the width and height.
//
// Without `wrap`, destination pixels whose source position falls outside the
// image are black; with it the source wraps around. Source and destination
// may be the same buffer. Rebuilds the shared sine table (first shared float
// table).
//
// Returns MP_SUCCESS; MP_ZEROPOINTER for a null buffer or an empty size;
// MP_OUTOFMEMORY when the temporary image cannot be had. The destination is left unchanged then, and also when a cancel
// request stopped the row tasks (the cancel flag tells the caller).

#include <cstdint>

int MP_MT_PolarWarp(int width, int height, const uint16_t* source, uint16_t* destination, float rotation,
                    float twist, float zoom, float centreX, float centreY, int wrap);
