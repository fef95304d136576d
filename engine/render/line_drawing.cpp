/*
 * Draws straight lines by stepping along them in unit lengths. stepLine does the geometry and the
 * bounds test and hands each pixel inside the picture to a lambda, and the exported functions
 * differ in the pixel format and in what that lambda writes. They check dst before stepping,
 * because the lambdas write through it untested.
 */
#include "engine/render/line_drawing.h"

#include "engine/result_codes.h"

#include <cmath>

namespace {

// Longest line stepped point by point; longer ones lie far outside any picture.
const float kMaxPoints = 16777216.0f;

// Calls plot(x, y) for every point of the line inside [0, W) x [0, H).
template <class Plot>
void stepLine(int W, int H, float x0, float y0, float x1, float y1, int maxPoints, Plot&& plot)
{
    // An infinite end point would otherwise cost kMaxPoints steps without giving one usable point.
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return;
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    float len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0.0f))
        len = 1.0f;
    // Limited before the cast, because a float beyond the int range has no defined conversion.
    int n = (int)(len < kMaxPoints ? len : kMaxPoints);
    // A negative maxPoints means no limit. The step length stays the same, so a limited line is
    // cut short: with a limit of 100, a line of length 300 keeps the 100 points nearest (x0, y0).
    if (maxPoints >= 0 && n > maxPoints)
        n = maxPoints;
    const float fw = (float)W, fh = (float)H;
    for (int i = 0; i < n; ++i) {
        // Samples the middle of each unit step. From (0, 0) to (4, 0) px is 0.5, 1.5, 2.5 and 3.5,
        // so pixels 0 to 3 are set and the end pixel 4 is not.
        const float t = (float)i + 0.5f;
        const float px = x0 + t * dx / len;
        const float py = y0 + t * dy / len;
        // Truncation towards zero: (-1, W) and (-1, H) map inside.
        if (px > -1.0f && px < fw && py > -1.0f && py < fh)
            plot((int)px, (int)py);
    }
}

// Opacity must lie in 0..1 for the result to stay within 16 bits. Channel 10000 with colour 60000
// at 0.5 gives 35000.
inline uint16_t mix(uint16_t channel, int colour, float opacity)
{
    return (uint16_t)(int)((float)channel * (1.0f - opacity) + (float)colour * opacity);
}

}  // namespace

int MP_DrawLineARGB(uint32_t* dst, int stride, int W, int H, float x0, float y0, float x1, float y1, int red,
                    int green, int blue)
{
    if (!dst)
        return MP_ZEROPOINTER;
    // The parts are added, so each channel must be in 0..255 to stay in its own byte; 255, 96, 64
    // gives 0xFFFF6040.
    const uint32_t colour = 0xFF000000u + (uint32_t)red * 65536u + (uint32_t)green * 256u + (uint32_t)blue;
    // A negative H becomes 0 here, since stepLine would take it as no limit.
    stepLine(W, H, x0, y0, x1, y1, H < 0 ? 0 : H,
             [&](int x, int y) { dst[(int64_t)y * stride + x] = colour; });
    return MP_SUCCESS;
}

int MP_DrawLineRGB48(uint16_t* dst, int W, int H, float x0, float y0, float x1, float y1, int red, int green,
                     int blue)
{
    if (!dst)
        return MP_ZEROPOINTER;
    stepLine(W, H, x0, y0, x1, y1, -1, [&](int x, int y) {
        uint16_t* p = dst + ((int64_t)y * W + x) * 3;
        p[0] = (uint16_t)red;
        p[1] = (uint16_t)green;
        p[2] = (uint16_t)blue;
    });
    return MP_SUCCESS;
}

int MP_DrawLineRGB48Blend(uint16_t* dst, int W, int H, float x0, float y0, float x1, float y1, int red, int green,
                          int blue, float opacity)
{
    if (!dst)
        return MP_ZEROPOINTER;
    stepLine(W, H, x0, y0, x1, y1, -1, [&](int x, int y) {
        uint16_t* p = dst + ((int64_t)y * W + x) * 3;
        p[0] = mix(p[0], red, opacity);
        p[1] = mix(p[1], green, opacity);
        p[2] = mix(p[2], blue, opacity);
    });
    return MP_SUCCESS;
}

int MP_DrawThickLineRGB48(uint16_t* dst, int W, int H, float x0, float y0, float x1, float y1, int red, int green,
                          int blue)
{
    if (!dst)
        return MP_ZEROPOINTER;
    // stepLine vouches for the centre alone, so the neighbours need their own bounds tests.
    // Overlapping squares do no harm, as the colour is written opaque.
    stepLine(W, H, x0, y0, x1, y1, -1, [&](int cx, int cy) {
        for (int y = cy - 1; y <= cy + 1; ++y) {
            if (y < 0 || y >= H)
                continue;
            for (int x = cx - 1; x <= cx + 1; ++x) {
                if (x < 0 || x >= W)
                    continue;
                uint16_t* p = dst + ((int64_t)y * W + x) * 3;
                p[0] = (uint16_t)red;
                p[1] = (uint16_t)green;
                p[2] = (uint16_t)blue;
            }
        }
    });
    return MP_SUCCESS;
}
