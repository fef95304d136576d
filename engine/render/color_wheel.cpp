/*
 * Converts between wheel positions and RGB. The forward function turns the offset from the centre
 * into hue, saturation and value and expands them by sixths of the hue circle. The inverse
 * searches instead of solving: it runs the forward function over a coarse grid, then a fine one,
 * and keeps the position with the smallest squared RGB distance.
 */
#include "engine/render/color_wheel.h"

#include <algorithm>
#include <cmath>

uint16_t MP_colorWheelTable[MP_COLOR_WHEEL_SIZE * MP_COLOR_WHEEL_SIZE * 3];

void MP_ColorWheelToRGB(float x, float y, float* red, float* green, float* blue)
{
    const float u = (x - 0.5f) * 2.0f;
    const float v = (y - 0.5f) * 2.0f;
    const float s = std::sqrt(u * u + v * v);
    const float value = 1.0f - s;

    float r, g, b;
    if (value < 0.0f) {
        r = g = b = 0.0f;
    } else if (s == 0.0f) {
        r = g = b = value;
    } else {
        // With y pointing down, atan2 grows clockwise, and the added 90 degrees move hue 0 to the
        // top. Position (0.5, 0.25) has u = 0, v = -0.5, so h = 0 and s = value = 0.5, which gives
        // (0.5, 0.25, 0.25).
        float h = std::atan2(v, u) * 180.0f / 3.14159265f + 90.0f;
        if (h < 0.0f)
            h += 360.0f;
        if (h >= 360.0f)
            h -= 360.0f;
        const float sector = std::floor(h / 60.0f);
        const float f = h / 60.0f - sector;
        const float p = (1.0f - s) * value;
        const float q = (1.0f - f * s) * value;
        const float t = (1.0f - (1.0f - f) * s) * value;
        // A hue just below 360 may round to sector 6, which is sector 0 at f = 0.
        switch ((int)sector % 6) {
        case 0: r = value; g = t; b = p; break;
        case 1: r = q; g = value; b = p; break;
        case 2: r = p; g = value; b = t; break;
        case 3: r = p; g = q; b = value; break;
        case 4: r = t; g = p; b = value; break;
        default: r = value; g = p; b = q; break;
        }
    }
    if (red)
        *red = r;
    if (green)
        *green = g;
    if (blue)
        *blue = b;
}

namespace {

struct WheelSearch {
    float red, green, blue;
    // A NaN channel fails each comparison with this start value, so the centre position is
    // returned.
    float best = 1e8f;
    float bestX = 0.5f;
    float bestY = 0.5f;

    void test(int px, int py)
    {
        const float x = (float)px / 256.0f;
        const float y = (float)py / 256.0f;
        float r, g, b;
        MP_ColorWheelToRGB(x, y, &r, &g, &b);
        const float d = (green - g) * (green - g) + (red - r) * (red - r) + (blue - b) * (blue - b);
        // The strict test lets the first of equal positions win: black already matches at (0, 0),
        // outside the disc, and stays there.
        if (d < best) {
            best = d;
            bestX = x;
            bestY = y;
        }
    }
};

}  // namespace

void MP_RGBToColorWheel(float red, float green, float blue, float* x, float* y)
{
    WheelSearch search{red, green, blue};
    for (int py = 0; py <= 252; py += 4)
        for (int px = 0; px <= 252; px += 4)
            search.test(px, py);

    // The best position is an exact multiple of 1/256, so the cast recovers its grid index. The
    // clamps below cut the window at the edges: 252 searches 248 to 255.
    const int bx = (int)(search.bestX * 256.0f);
    const int by = (int)(search.bestY * 256.0f);
    for (int py = std::clamp(by - 4, 0, 255); py <= std::clamp(by + 4, 0, 255); ++py)
        for (int px = std::clamp(bx - 4, 0, 255); px <= std::clamp(bx + 4, 0, 255); ++px)
            search.test(px, py);

    if (x)
        *x = search.bestX;
    if (y)
        *y = search.bestY;
}
