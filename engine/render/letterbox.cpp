/*
 * Fits a source into an output in two ways: MP_LetterboxOf works with whole pixels,
 * MP_CalcLetterboxF with fractional edges. MP_CalcLetterbox wraps the integer form, and both
 * fraction forms end in writeFractions, so they differ just in rounding. MP_FillOutsideRect then
 * paints the bars that such a rectangle leaves free, for instance with the colour from
 * MP_BackgroundFill. No state is kept between calls.
 */
#include "engine/render/letterbox.h"

#include "engine/settings.h"

namespace {

inline int letterboxClampEdge(int v, int size) { return v < 0 ? 0 : (v > size ? size : v); }

// Limits the upper side alone; callers pass edges that are already 0 or more.
inline float clampFraction(float edge, int size) { return (edge < (float)size ? edge : (float)size) / (float)size; }

void writeFractions(int W, int H, float l, float t, float r, float b, float* left, float* top, float* right,
                    float* bottom)
{
    // Tested before any division, since a W or H of 0 would be the divisor.
    const bool empty = W <= 0 || H <= 0;
    if (left)
        *left = empty ? 0.0f : clampFraction(l, W);
    if (top)
        *top = empty ? 0.0f : clampFraction(t, H);
    if (right)
        *right = empty ? 0.0f : clampFraction(r, W);
    if (bottom)
        *bottom = empty ? 0.0f : clampFraction(b, H);
}

}  // namespace

MP_LetterboxRect MP_LetterboxOf(int W, int H, int sw, int sh)
{
    MP_LetterboxRect rect{0, 0, W > 0 ? W : 0, H > 0 ? H : 0};
    if (sw <= 0 || sh <= 0 || W <= 0 || H <= 0)
        return rect;
    // The width the source needs at full height. With W = 1920, H = 1080 and a 4 x 3 source it is
    // 1440, so left = 240 and right = 1680.
    const int fitW = (int)((float)H * (float)sw / (float)sh);
    if (W < fitW) {
        const int fitH = (int)((float)W * (float)sh / (float)sw);
        rect.top = (H - fitH) / 2;
        rect.bottom = rect.top + fitH;
    } else {
        rect.left = (W - fitW) / 2;
        rect.right = rect.left + fitW;
    }
    // A very narrow source can truncate to a fitted width of 0; left and right then coincide and
    // the rectangle is empty.
    rect.left = letterboxClampEdge(rect.left, W);
    rect.right = letterboxClampEdge(rect.right, W);
    rect.top = letterboxClampEdge(rect.top, H);
    rect.bottom = letterboxClampEdge(rect.bottom, H);
    return rect;
}

int MP_CalcLetterbox(int W, int H, int sw, int sh, float* left, float* top, float* right, float* bottom)
{
    const MP_LetterboxRect rect = MP_LetterboxOf(W, H, sw, sh);
    writeFractions(W, H, (float)rect.left, (float)rect.top, (float)rect.right, (float)rect.bottom, left, top, right,
                   bottom);
    return 1;
}

int MP_CalcLetterboxF(int W, int H, int sw, int sh, float* left, float* top, float* right, float* bottom)
{
    float l = 0.0f, t = 0.0f, r = (float)W, b = (float)H;
    if (sw > 0 && sh > 0) {
        // For a 3 x 1 source in 1000 x 1000, fitH is 333.33 and bottom becomes 0.6667, where the
        // integer form gives 666 / 1000.
        const float fit = (float)sw * (float)H / (float)sh;
        if ((float)W >= fit) {
            l = ((float)W - fit) * 0.5f;
            r = l + fit;
        } else {
            const float fitH = (float)W * (float)sh / (float)sw;
            t = ((float)H - fitH) * 0.5f;
            b = t + fitH;
        }
        l = l < 0.0f ? 0.0f : l;
        t = t < 0.0f ? 0.0f : t;
        r = r < 0.0f ? 0.0f : r;
        b = b < 0.0f ? 0.0f : b;
    }
    writeFractions(W, H, l, t, r, b, left, top, right, bottom);
    return 1;
}

// The mask drops the top byte of the setting before alpha is set to 255.
uint32_t MP_BackgroundFill() { return 0xFF000000u | ((uint32_t)MP_UI_GetBackgroundColor() & 0xFFFFFFu); }

void MP_FillOutsideRect(uint32_t* dst, int W, int H, int stride, const MP_LetterboxRect& rect, uint32_t colour)
{
    for (int y = 0; y < H; ++y) {
        uint32_t* row = dst + (int64_t)y * stride;
        if (y < rect.top || y >= rect.bottom) {
            for (int x = 0; x < W; ++x)
                row[x] = colour;
            continue;
        }
        // These loops don't test rect.left against W or rect.right against 0, so the edges must
        // lie inside the output, as those of MP_LetterboxOf do for the same W and H.
        for (int x = 0; x < rect.left; ++x)
            row[x] = colour;
        for (int x = rect.right; x < W; ++x)
            row[x] = colour;
    }
}
