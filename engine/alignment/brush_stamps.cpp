/*
 * Stamps discs into a signed 16-bit map, either adding an amount or blending towards a blurred
 * copy. Both stamps weigh a pixel by R * R - dx * dx - dy * dy over the squared float radius, and
 * find the width of each disc row from a square root so that the weight never turns negative.
 * Smoothing first copies a window around the disc and blurs that, so the pixels it writes do not
 * influence the ones that follow.
 */
#include "engine/alignment/brush_stamps.h"

#include "engine/filters/box_blur.h"
#include "engine/lookup_tables.h"
#include "engine/params.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Every sum of a map value and a stamp amount lies in -65536..65535.
inline int16_t brushSaturated(int sum) { return MP_ClampS16LUT[sum + 65536]; }

inline void brushAdd(int16_t* map, int64_t index, int delta) { map[index] = brushSaturated(int(map[index]) + delta); }

}  // namespace

void MP_BrushAddDisc(int width, int height, float x, float y, int16_t* map, float radius, float strength)
{
    if (!map || width <= 0 || height <= 0)
        return;
    strength = std::clamp(strength, -1.0f, 1.0f);
    // Scales the squared-distance falloff to map units. For radius 10 and strength 0.5, k is about
    // 163.8: the centre gets 100 * k = 16383 and a pixel 6 columns away gets 64 * k = 10485. The
    // other branch avoids a division by zero.
    const float k = radius > 0.0f ? strength / (radius * radius) * 32767.0f : strength * 32767.0f;
    const int cx = int(x), cy = int(y), R = int(radius);
    if (R < 0 || cx + R < 0 || cy + R < 0 || cx - R >= width || cy - R >= height)
        return;
    if (cx - R >= 0 && cx + R < width && cy - R >= 0 && cy + R < height) {
        // Wholly inside: the amount depends on dx^2 and dy^2 only, so each one
        // serves the up to four mirrored pixels.
        for (int dy = 0; dy <= R; ++dy) {
            const int q = R * R - dy * dy;
            const int half = int(std::sqrt(float(q)));
            int16_t* up = map + int64_t(cy - dy) * width + cx;
            int16_t* down = map + int64_t(cy + dy) * width + cx;
            for (int dx = 0; dx <= half; ++dx) {
                const int delta = int(float(q - dx * dx) * k);
                brushAdd(up, dx, delta);
                // Pixels on the disc's own row or column are their own mirror image; without the
                // tests on dx and dy they would be added twice.
                if (dx)
                    brushAdd(up, -dx, delta);
                if (dy) {
                    brushAdd(down, dx, delta);
                    if (dx)
                        brushAdd(down, -dx, delta);
                }
            }
        }
        return;
    }
    for (int yy = std::max(0, cy - R); yy <= std::min(height - 1, cy + R); ++yy) {
        const int dy = yy - cy;
        const int q = R * R - dy * dy;
        const int half = int(std::sqrt(float(q)));
        int16_t* row = map + int64_t(yy) * width;
        for (int xx = std::max(0, cx - half); xx <= std::min(width - 1, cx + half); ++xx) {
            const int dx = xx - cx;
            brushAdd(row, xx, int(float(q - dx * dx) * k));
        }
    }
}

void MP_BrushSmoothDisc(int width, int height, float x, float y, int16_t* map, float radius)
{
    const int cx = int(x), cy = int(y), R = int(radius);
    // Below a radius of 1 the centre would blend with weight 0 (and 1 / 0
    // squared is no weight at all): nothing to do.
    if (!map || width <= 0 || height <= 0 || R < 1)
        return;
    if (cx + R < 0 || cy + R < 0 || cx - R >= width || cy - R >= height)
        return;
    const int margin = 35;
    // The margin equals the blur radius, so the blur around the disc finds real neighbours. For
    // radius 10 the window is 90 wide and starts 45 left of the centre; the disc uses window
    // columns 35 to 55.
    const int n = 2 * R + 2 * margin;
    const int x0 = cx - R - margin, y0 = cy - R - margin;
    const uint64_t samples = uint64_t(n) * uint64_t(n);
    if (!MP_AllocationAllowed(samples * sizeof(int16_t)))
        return;
    std::unique_ptr<int16_t[]> window(new (std::nothrow) int16_t[samples]);
    if (!window)
        return;
    if (x0 >= 0 && cx + R + margin < width && y0 >= 0 && cy + R + margin < height) {
        for (int j = 0; j < n; ++j)
            std::memcpy(window.get() + int64_t(j) * n, map + int64_t(y0 + j) * width + x0, size_t(n) * sizeof(int16_t));
    } else {
        const bool wrap = MP_UI_GetDeGhostPanorama() == 1;
        for (int j = 0; j < n; ++j) {
            const int64_t source = int64_t(std::clamp(y0 + j, 0, height - 1)) * width;
            int16_t* out = window.get() + int64_t(j) * n;
            for (int i = 0; i < n; ++i) {
                int column = x0 + i;
                // The remainder of a negative number is negative in C++, so width is added before
                // the second one: column -3 at width 100 becomes 97.
                column = wrap ? ((column % width) + width) % width : std::clamp(column, 0, width - 1);
                out[i] = map[source + column];
            }
        }
    }
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->p[0][0] = float(margin);
    params->p[1][0] = 1.0f;
    // The blur works in place on the window; if it reports failure, the map has not been touched
    // yet.
    if (MP_BoxBlurSigned16(n, n, window.get(), window.get(), 2, 2, params.get()) != 0)
        return;
    const float w2 = 1.0f / (radius * radius);
    for (int yy = std::max(0, cy - R); yy <= std::min(height - 1, cy + R); ++yy) {
        const int dy = yy - cy;
        const int q = R * R - dy * dy;
        const int half = int(std::sqrt(float(q)));
        int16_t* row = map + int64_t(yy) * width;
        const int16_t* blurred = window.get() + int64_t(yy - y0) * n;
        for (int xx = std::max(0, cx - half); xx <= std::min(width - 1, cx + half); ++xx) {
            const int dx = xx - cx;
            // For radius 10 the blurred share is 1 at the centre, 0.64 at 6 pixels and 0 at 10, so
            // the disc joins its surroundings without an edge.
            const float a = float(q - dx * dx) * w2;
            row[xx] = int16_t(int((1.0f - a) * float(row[xx]) + a * float(blurred[xx - x0])));
        }
    }
}
