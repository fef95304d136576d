/*
 * Draws a field of hues fading to grey and searches the same field for the position closest to a
 * colour. Drawing and search take their colours from one formula, so a change to it moves both
 * together. The drawing fills the field, then reads the colour under the marker, then paints the
 * marker over it. No state is kept between calls.
 */
#include "engine/render/style_color_field.h"

#include <cmath>
#include <cstdlib>

namespace {

// One row for each of red, green and blue. The seven columns are the borders of six hue segments;
// the last one gives segment 5 its right neighbour at s + 1.
const float kHues[3][7] = {
    {100, 100, 54, 54, 54, 100, 100},
    {54, 100, 100, 100, 54, 54, 54},
    {54, 54, 54, 100, 100, 100, 54},
};

// The field colour at (k, j) of a W x H field, channels before the x 255.
inline void fieldColour(int k, int j, int W, int H, int bright, float* out)
{
    const float h = (float)k / (float)W * 6.0f;
    const int s = (int)h;
    const float f = h - (float)s;
    const float down = (float)j / (float)H;
    for (int c = 0; c < 3; ++c) {
        // At W = 600, k = 50 lies halfway through segment 0, so green in the top row is (100 x 0.5
        // + 54 x 0.5) / 256 = 0.30. The last row still keeps 1 / H of its hue, as j stays below H.
        float v = (kHues[c][s + 1] * f + kHues[c][s] * (1.0f - f)) / 256.0f * (1.0f - down) + 0.4f * down;
        if (bright)
            v *= 1.9f;
        out[c] = v;
    }
}

// Truncates rather than rounds: 0.9 gives 229 and 0.1 gives 25.
inline uint32_t channelByte(float v)
{
    const int c = (int)(v * 255.0f);
    return (uint32_t)(c < 0 ? 0 : (c > 255 ? 255 : c));
}

}  // namespace

int MP_RenderStyleColorField(uint32_t* dst, int W, int H, int stride, float markerX, float markerY, int bright)
{
    const int outside = 0x5F5F5F;
    if (!dst || W <= 0 || H <= 0)
        return outside;
    for (int j = 0; j < H; ++j) {
        for (int k = 0; k < W; ++k) {
            float c[3];
            fieldColour(k, j, W, H, bright, c);
            dst[(int64_t)j * stride + k] =
                0xFF000000u | (channelByte(c[0]) << 16) | (channelByte(c[1]) << 8) | channelByte(c[2]);
        }
    }
    const float fx = (float)W * markerX;
    const float fy = (float)H * markerY;
    // Tested as floats, before the conversion to int, so that NaN and huge positions leave here.
    if (!(fx > -8.0f && fx < (float)W + 8.0f && fy > -8.0f && fy < (float)H + 8.0f))
        return outside;  // neither the colour nor the marker reaches the field
    const int mx = (int)fx;
    const int my = (int)fy;
    int result = outside;
    // Has to run before the marker loop, which overwrites this pixel with its own grey.
    if (mx >= 0 && mx < W && my >= 0 && my < H)
        result = (int)(dst[(int64_t)my * stride + mx] & 0xFFFFFFu);
    for (int j = my - 3; j <= my + 3; ++j) {
        for (int k = mx - 3; k <= mx + 3; ++k) {
            if (j < 0 || j >= H || k < 0 || k >= W)
                continue;
            // Offsets of 3 make a dark border one pixel wide around a light 5 x 5 core.
            const bool ring = std::abs(k - mx) > 2 || std::abs(j - my) > 2;
            const uint32_t g = channelByte(ring ? 0.1f : 0.9f);
            dst[(int64_t)j * stride + k] = 0xFF000000u | g * 0x010101u;
        }
    }
    return result;
}

void MP_FindStyleColorPosition(int W, int H, int colour, int bright, float* x, float* y)
{
    if (!x || !y)
        return;
    const float r = (float)((colour >> 16) & 255) / 256.0f;
    const float g = (float)((colour >> 8) & 255) / 256.0f;
    const float b = (float)(colour & 255) / 256.0f;
    // Larger than any possible sum of three channel differences, so the first position is always
    // taken. A field without pixels leaves the middle, 0.5 and 0.5, as the answer.
    float best = 100.0f;
    float bestX = 0.5f, bestY = 0.5f;
    for (int j = 0; j < H; ++j) {
        for (int k = 0; k < W; ++k) {
            float c[3];
            fieldColour(k, j, W, H, bright, c);
            const float d = std::fabs(c[1] - g) + std::fabs(c[0] - r) + std::fabs(c[2] - b);
            if (d < best) {
                best = d;
                bestX = (float)k / (float)W;
                bestY = (float)j / (float)H;
            }
        }
    }
    *x = bestX;
    *y = bestY;
}
