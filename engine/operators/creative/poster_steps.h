#pragma once

// Steps that the poster effects share per pixel: the posterize level gain,
// the luminance index of the float form and the hue/saturation round trip
// through HSV. Single precision throughout; the results are fixed to it.

#include "engine/float_to_int.h"
#include "engine/pixel_math.h"

#include <bit>
#include <cmath>
#include <cstdint>

// The gain that brings luminance i / 65535 down to the multiple of `step`
// below it, x 0.99, plus 0.005 of the colour; 0 for black.
inline float MP_PosterizeLevelGain(int i, float step)
{
    if (i == 0)
        return 0.0f;
    const float b = (float)i / 65535.0f;
    return (b - std::fmod(b, step)) / b * 0.99f + 0.005f;
}

// Float luminance of a normalised colour, in the engine's order of terms.
inline float MP_PosterLuminance(float3 c, float lumr, float lumg, float lumb)
{
    return c.y * lumg + c.x * lumr + c.z * lumb;
}

// Table index of a luminance: the low 16 bits of the truncated product.
inline int MP_PosterTableIndex(float lum)
{
    return MP_TruncToInt(lum * 65535.0f) & 0xFFFF;
}

// Brings a hue into [0, 360) by whole turns. Hue shifts from presets may be
// far out of range or not numbers at all; those are reduced in one step.
inline float MP_WrapHueDegrees(float hue)
{
    if (!(std::fabs(hue) < 36000.0f))
        hue = std::isfinite(hue) ? std::fmod(hue, 360.0f) : 0.0f;
    while (hue < 0.0f)
        hue += 360.0f;
    while (hue >= 360.0f)
        hue -= 360.0f;
    return hue;
}

// The colour with its saturation moved by `saturationOffset` (held in
// [0.001, 1]) and its hue turned by `hueShift` degrees.
inline float3 MP_PosterHsvRoundTrip(float3 c, float saturationOffset, float hueShift)
{
    const float mx = MP_MaxFloat(c.x, MP_MaxFloat(c.y, c.z));
    const float mn = MP_MinFloat(c.x, MP_MinFloat(c.y, c.z));
    float delta = mx - mn;
    if (delta <= 0.0f)
        delta = 0.001f;
    float hue = 0.0f, s = 0.0f, v = 0.0f;
    if (mx != 0.0f) {
        if (c.x == mx)
            hue = (c.y - c.z) / delta;
        else if (c.y == mx)
            hue = (c.z - c.x) / delta + 2.0f;
        else
            hue = (c.x - c.y) / delta + 4.0f;
        hue *= 60.0f;
        if (hue < 0.0f)
            hue += 360.0f;
        s = delta / mx;
        v = MP_ClampFloat(mx, 0.0f, 1.0f);
    }
    s += saturationOffset;
    if (s > 1.0f)
        s = 1.0f;
    if (!(s >= 0.001f))
        s = 0.001f;
    hue = MP_WrapHueDegrees(hue + hueShift);

    if (s == 0.0f)
        return float3{v, v, v};
    const float c60 = std::bit_cast<float>(0x3C888888u);  // 0.016666666, just below 1 / 60
    const float scaled = hue * c60;
    const float sector = std::floor(scaled);
    const float f = scaled - sector;
    const float p = (1.0f - s) * v;
    const float q = (1.0f - f * s) * v;
    const float t = (1.0f - (1.0f - f) * s) * v;
    switch ((int)sector) {
    case 0:
        return float3{v, t, p};
    case 1:
        return float3{q, v, p};
    case 2:
        return float3{p, v, t};
    case 3:
        return float3{p, q, v};
    case 4:
        return float3{t, p, v};
    case 5:
        return float3{v, p, q};
    default:
        return c;
    }
}
