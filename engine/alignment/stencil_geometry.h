#pragma once

// Where a stencil's relative point falls in an image of `size` pixels:
// trunc(size x relative), except that relative 1 lands on the last column or
// row instead of one past it. Callers clip or check everything else.

#include "engine/float_to_int.h"

inline int MP_StencilPixel(float relative, int size)
{
    const int at = MP_TruncToInt((float)size * relative);
    return at == size ? size - 1 : at;
}

// True for a relative coordinate in [0, 1] (NaN is not).
inline bool MP_StencilCoordinateValid(float relative)
{
    return relative >= 0.0f && relative <= 1.0f;
}
