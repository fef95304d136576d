#pragma once

// The pixel number format inside the operator workers: a 16-bit channel c is
// the float c x MP_FLOAT_PIXEL_UNIT (the single-precision value nearest
// 1/65535), and a float result v goes back as (int)(v x 65535) in single
// precision, truncated, after a clamp to [0, 1]. The multiply is not the same
// as a division by 65535: the round trip brings 512 of the 65,536 values back
// one step lower (257 becomes 256), and results are fixed to that.

#include "engine/filters/layer_methods.h"
#include "engine/pixel_math.h"

#include <cstdint>

#define MP_FLOAT_PIXEL_UNIT 0.000015259022f

inline float MP_ChannelToFloat(uint16_t c)
{
    return (float)c * MP_FLOAT_PIXEL_UNIT;
}

inline float3 MP_PixelToFloat(const uint16_t* pixel)
{
    return float3{MP_ChannelToFloat(pixel[0]), MP_ChannelToFloat(pixel[1]), MP_ChannelToFloat(pixel[2])};
}

// Clamped to [0, 1] (NaN gives 0), then truncated.
inline uint16_t MP_FloatToChannel(float v)
{
    return (uint16_t)(int)(mp_blend::clamp01(v) * 65535.0f);
}

inline void MP_StoreFloatPixel(uint16_t* pixel, float3 v)
{
    pixel[0] = MP_FloatToChannel(v.x);
    pixel[1] = MP_FloatToChannel(v.y);
    pixel[2] = MP_FloatToChannel(v.z);
}
