#pragma once

// The hue-saturation-value model with the hue in degrees (0 .. 360) that the
// HSL, palette and spectrum operators share. The value is the largest
// channel. A grey pixel keeps a small saturation (0.001 / v), so it survives
// a round trip with hue 0 as a faintly red grey: the operators rely on that.

#include <cmath>

// r, g, b in 0 .. 1 to hue (degrees), saturation and value. Black gives 0, 0, 0.
inline void MP_RGBtoHSVDegrees(float r, float g, float b, float* h, float* s, float* v)
{
    const float mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const float mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
    float delta = mx - mn;
    if (delta <= 0.0f)
        delta = 0.001f;
    if (mx <= 0.0f) {
        *h = *s = *v = 0.0f;
        return;
    }
    *s = delta / mx;
    *v = mx;
    float k;
    if (r == mx)
        k = (g - b) / delta;
    else if (g == mx)
        k = (b - r) / delta + 2.0f;
    else
        k = (r - g) / delta + 4.0f;
    float hue = 60.0f * k;
    if (hue < 0.0f)
        hue += 360.0f;
    *h = hue;
}

// Adds a turn to a hue: one wrap each way, so a hue that starts in 0 .. 360
// ends there for turns of at most one circle.
inline float MP_TurnHueDegrees(float h, float turn)
{
    h += turn;
    if (h < 0.0f)
        h += 360.0f;
    if (h >= 360.0f)
        h -= 360.0f;
    return h;
}

// Hue (degrees), saturation and value back to r, g, b. The sector is
// h x 0.016666666 (a constant just below 1/60, so a hue on a sector border
// lands on the lower side, which gives the same colour); with byDivision the
// hue is divided by 60 instead. A hue outside 0 .. 360 (or not a number)
// leaves r, g, b as they are.
inline void MP_HSVDegreesToRGB(float h, float s, float v, float* r, float* g, float* b, bool byDivision = false)
{
    if (s == 0.0f) {
        *r = *g = *b = v;
        return;
    }
    const float h6 = byDivision ? h / 60.0f : h * 0.016666666f;
    const float fi = std::floor(h6);
    if (!(fi >= 0.0f && fi <= 5.0f))
        return;
    const float f = h6 - fi;
    const float p = (1.0f - s) * v;
    const float q = (1.0f - f * s) * v;
    const float t = (1.0f - (1.0f - f) * s) * v;
    switch ((int)fi) {
    case 0: *r = v; *g = t; *b = p; break;
    case 1: *r = q; *g = v; *b = p; break;
    case 2: *r = p; *g = v; *b = t; break;
    case 3: *r = p; *g = q; *b = v; break;
    case 4: *r = t; *g = p; *b = v; break;
    default: *r = v; *g = p; *b = q; break;
    }
}
