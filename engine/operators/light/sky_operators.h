#pragma once

// Sky, weather and light effects drawn over a picture. Every driver takes the
// operator call of the dispatcher; source and destination may be one buffer,
// and a source passed beside a destination is only read (drawing happens on a
// copy in the destination). Results: 0, or -1 when a buffer or a needed
// texture cannot be had, with the destination untouched (TiltFog without its
// texture returns 0 and writes nothing).
//
// Flash: a reproducible branching bolt of light with a blurred aura (blend
// row 8, region row 9; the geometry sets thin the streaks).
// Stars: a twinkling star field shown above the horizon where the picture
// resembles the sky colour (blend row 5, region row 6).
// Moon: a lit, textured disc (texture slot 1, 8-bit) with a halo (blend row 6,
// region row 7).
// LensFlare / LensGlow: a chain of twenty lens elements through the picture
// centre, or the rayed glow at the source alone (blend row 7, region row 8).
// Rain / Snow: slanted streaks, or flakes cut from the slot-32 texture, from
// a fixed seed (blend row 4 / region row 5, blend row 3 / region row 4).
// Regenbogen / PolarLight: a rainbow arc, a polar-light curtain (blend row 6,
// region row 7).
// Reflection: a rippled water reflection below a horizon (blend row 4, region
// row 5). TiltFog: textured fog (slots 520..527, 8-bit) along an axis (blend
// row 6, region row 7).

#include "engine/operators/frame/effect_frame.h"
#include "engine/scratch_buffer.h"

#include <cstdint>

struct MP_Params;

// An image-sized scratch buffer (a kept source, a drawn layer), taken only
// when `wanted`; false, so the driver returns -1, when it cannot be had.
inline bool MP_SkyImageBuffer(bool wanted, int width, int height, uint16_t** buffer)
{
    *buffer = nullptr;
    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return false;
    return !wanted || (*buffer = static_cast<uint16_t*>(MP_GetBuffer(bytes))) != nullptr;
}

#define MP_SKY_DRIVER(Op)                                                                                            \
    int MP_calcPixel##Op(int width, int height, unsigned short* source, unsigned short* destination,                 \
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)

MP_SKY_DRIVER(Flash);
MP_SKY_DRIVER(Stars);
MP_SKY_DRIVER(Moon);
MP_SKY_DRIVER(LensFlare);
MP_SKY_DRIVER(LensGlow);
MP_SKY_DRIVER(Rain);
MP_SKY_DRIVER(Snow);
MP_SKY_DRIVER(Regenbogen);
MP_SKY_DRIVER(PolarLight);
MP_SKY_DRIVER(Reflection);
MP_SKY_DRIVER(TiltFog);

#undef MP_SKY_DRIVER
