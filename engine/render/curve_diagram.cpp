/*
 * Paints a 16-bit RGB curve diagram straight into the caller's buffer in three passes: the grid,
 * the sampled curve over it, then the point markers blended on top, so the order of the passes
 * decides what stays visible. The grid and the markers can also be drawn on their own. Both marker
 * forms share one clipped pixel walk and differ only in how they write a pixel. Strides count
 * pixels of three values, not bytes.
 */
#include "engine/render/curve_diagram.h"

#include "engine/filters/spline_curve.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <cmath>

namespace {

const int kGridGrey = 0xBFFF;

inline void gridDot(uint16_t* p, bool edge)
{
    // The value 0xBFFF maps onto itself (49151 * 0.5 + 24575.625 = 49151.125), so an inner line
    // crossing an edge dot leaves it unchanged. Black becomes 24575.
    for (int c = 0; c < 3; ++c)
        p[c] = edge ? (uint16_t)kGridGrey : (uint16_t)(int)((float)p[c] * 0.5f + 24575.625f);
}

template <class Put>
void marker(int x, int y, int W, int H, int d, Put&& put)
{
    x = x < 1 ? 1 : (x > W - 2 ? W - 2 : x);
    y = y < 1 ? 1 : (y > H - 2 ? H - 2 : y);
    for (int j = y - d; j <= y + d; ++j) {
        if (j < 0 || j >= H)
            continue;
        for (int i = x - d; i <= x + d; ++i) {
            if (i < 0 || i >= W)
                continue;
            const bool cornerX = i == x - d || i == x + d;
            const bool cornerY = j == y - d || j == y + d;
            // With d = 1 this leaves a plus of five pixels; with d = 0 the single pixel counts as
            // a corner and nothing is drawn.
            if (cornerX && cornerY)
                continue;
            put(i, j, (cornerX || cornerY) ? 0x3FFF : 0xFFFF);
        }
    }
}

}  // namespace

void MP_DrawGridRGB48(uint16_t* dst, int W, int H, int stride, int steps)
{
    if (!dst || W <= 0 || H <= 0 || steps <= 0)
        return;
    for (int i = 0; i <= steps; ++i) {
        const int row = (int)((float)(H - 1) - (float)i * (float)(H - 1) / (float)steps);
        const bool rowEdge = row == 0 || row == H - 1;
        for (int x = 0; x < W; x += 2)
            gridDot(dst + ((int64_t)row * stride + x) * 3, rowEdge);
        const int column = (int)((float)i * (float)(W - 1) / (float)steps);
        const bool columnEdge = column == 0 || column == W - 1;
        for (int y = 0; y < H; y += 2)
            gridDot(dst + ((int64_t)y * stride + column) * 3, columnEdge);
    }
}

void MP_DrawMarkerRGB48(int x, int y, int W, int H, int stride, int d, uint16_t* dst)
{
    if (!dst || W <= 0 || H <= 0)
        return;
    marker(x, y, W, H, d, [&](int i, int j, int v) {
        uint16_t* p = dst + ((int64_t)j * stride + i) * 3;
        p[0] = p[1] = p[2] = (uint16_t)v;
    });
}

void MP_DrawMarkerRGB48Blend(int x, int y, int W, int H, int stride, int d, uint16_t* dst, float opacity)
{
    if (!dst || W <= 0 || H <= 0)
        return;
    // Opacity 0.5 gives o = 128, so an outline pixel over 52000 becomes (128 * 16383 + 128 *
    // 52000) >> 8 = 34191. Opacity must lie in 0..1 for the sum to stay within 16 bits after the
    // shift.
    const int o = (int)(opacity * 256.0f);
    marker(x, y, W, H, d, [&](int i, int j, int v) {
        uint16_t* p = dst + ((int64_t)j * stride + i) * 3;
        for (int c = 0; c < 3; ++c)
            p[c] = (uint16_t)((o * v + (int)p[c] * (256 - o)) >> 8);
    });
}

int MP_RenderSplineCurveRGB48(uint16_t* dst, int W, int H, int stride, const float* points, int curveType)
{
    if (!dst || !points)
        return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    MP_DrawGridRGB48(dst, W, H, stride, 5);
    const float* p = points;
    const int samples = 3 * W;
    for (int i = 0; i < samples; ++i) {
        const float x = (float)i / (float)samples;
        // The points are stored as x, y pairs, but the spline takes the six x values first and
        // then the six y values.
        const float y = MP_evalSpline(x, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3], p[5], p[7], p[9], p[11], 0);
        if (!std::isfinite(y))
            continue;
        int colour[3] = {52000, 52000, 52000};
        if (y < 0.0f)
            colour[0] = 16000, colour[1] = 16000, colour[2] = 52000;
        else if (y > 1.0f)
            colour[0] = 52000, colour[1] = 22000, colour[2] = 16000;
        // Halving the two other channels tints the colour chosen above: grey on type 1 becomes
        // 52000, 26000, 26000.
        if (curveType == 1 || curveType == 5)
            colour[1] /= 2, colour[2] /= 2;
        else if (curveType == 2 || curveType == 6)
            colour[0] /= 2, colour[2] /= 2;
        else if (curveType == 3 || curveType == 7)
            colour[0] /= 2, colour[1] /= 2;
        // Far beyond 0..1 every value lands on the edge row alike.
        const float yy = y < -2.0f ? -2.0f : (y > 3.0f ? 3.0f : y);
        // Rows count downwards while y points up: with H = 200, y = 0.5 gives row 100, and y = 0
        // gives 200, which the next line pulls back to 199.
        int r = H - (int)((float)H * yy);
        r = r < 0 ? 0 : (r > H - 1 ? H - 1 : r);
        const int column = i / 3 < W - 1 ? i / 3 : W - 1;
        for (int row = r - 1; row <= r + 1; ++row) {
            const int rr = row < 0 ? 0 : (row > H - 1 ? H - 1 : row);
            uint16_t* q = dst + ((int64_t)rr * stride + column) * 3;
            q[0] = (uint16_t)colour[0];
            q[1] = (uint16_t)colour[1];
            q[2] = (uint16_t)colour[2];
        }
    }
    const int size = MP_UI_GetMarkerSize();
    for (int k = 0; k < 6; ++k) {
        const float fx = (float)W * p[2 * k];
        const float fy = (float)H * p[2 * k + 1];
        // The limit keeps the conversion to int in range; points moderately outside the picture
        // still get a marker, clamped to its border.
        if (!std::isfinite(fx) || !std::isfinite(fy) || std::fabs(fx) > 1e6f || std::fabs(fy) > 1e6f)
            continue;
        MP_DrawMarkerRGB48Blend((int)fx, H - (int)fy, W, H, stride, size, dst, 0.5f);
    }
    return MP_SUCCESS;
}
