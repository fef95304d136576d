/*
 * Renders a soft round brush picture and keeps the last one in g_stamp. MP_RenderPaintStamp
 * redraws when an argument differs from the stored ones, and freeing resets the whole record. A
 * pointer from MP_GetPaintStamp therefore ends with the next differing render or with
 * MP_FreePaintStamp.
 */
#include "engine/render/paint_stamp.h"

#include <cstdlib>

int MP_StampShape = 0;

namespace {

// Owns buffer; the other fields are the arguments it was drawn with and serve as the cache key.
struct StampCache {
    uint32_t* buffer = nullptr;
    int width = 0;
    int height = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
    float strength = 0.0f;
};

StampCache g_stamp;

inline int stampClampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

}  // namespace

const uint32_t* MP_GetPaintStamp() { return g_stamp.buffer; }

void MP_FreePaintStamp()
{
    std::free(g_stamp.buffer);
    g_stamp = StampCache();
}

void MP_RenderPaintStamp(int W, int H, int red, int green, int blue, float strength)
{
    StampCache& c = g_stamp;
    // The buffer test keeps an empty record from counting as a hit. A NaN strength never compares
    // equal and redraws each time.
    if (c.buffer && c.width == W && c.height == H && c.red == red && c.green == green && c.blue == blue &&
        c.strength == strength)
        return;
    MP_FreePaintStamp();
    if (W <= 0 || H <= 0)
        return;
    // The zeroed memory matters: pixels outside the disc are skipped below and stay transparent.
    c.buffer = (uint32_t*)std::calloc((size_t)W * (size_t)H, 4);
    if (!c.buffer)
        return;
    c.width = W;
    c.height = H;
    c.red = red;
    c.green = green;
    c.blue = blue;
    c.strength = strength;

    const uint32_t colour = ((uint32_t)stampClampByte(red) << 16) | ((uint32_t)stampClampByte(green) << 8) | (uint32_t)stampClampByte(blue);
    const float half = (float)(W > H ? W : H) * 0.5f;
    const float rr = half * half;
    for (int i = 0; i < H; ++i) {
        for (int j = 0; j < W; ++j) {
            const float dx = (float)W * 0.5f - (float)j;
            const float dy = (float)H * 0.5f - (float)i;
            const float d2 = dx * dx + dy * dy;
            if (d2 >= rr)
                continue;
            // Falls from 31 at the centre to 16 at half the squared radius; the floor of 1 below
            // keeps the rim from vanishing. Strength 8 gives a centre alpha of 248.
            const int r = (255 - (int)(d2 / rr * 255.0f)) >> 3;
            const float a = (float)(r > 1 ? r : 1) * strength;
            const int alpha = !(a > 0.0f) ? 0 : (a >= 255.0f ? 255 : (int)a);
            c.buffer[(int64_t)i * W + j] = ((uint32_t)alpha << 24) | colour;
        }
    }
}
