/*
 * Counts sparse samples of the image into one bin per diagram column, then turns the bins into
 * filled ramps and outlines. Smoothing comes before the optional running sum, and the common scale
 * is taken after both, so all enabled curves share one height scale. The picture is built in
 * layers: background, grid, ramps, outlines and the grid again, because the ramps cover the first
 * one. The bins live only for the call and are released on each path that allocated them.
 */
#include "engine/render/histogram.h"

#include "engine/pixel_math.h"
#include "engine/render/line_drawing.h"
#include "engine/result_codes.h"

#include <cstdlib>

namespace {

const uint32_t kBackground = 0xFF202020u;
const uint32_t kGridDot = 0xFF606060u;

void drawGrid(uint32_t* dst, int stride, int W, int H, int gridMode)
{
    // H = 101 gives a step of 20 and rows 100, 80, 60, 40, 20 and 0. The minimum of 1 keeps the
    // loop moving when H is below 5.
    const int s = H / 5 > 0 ? H / 5 : 1;
    for (int row = H - 1; row >= 0; row -= s) {
        if (gridMode != 1 && row != H - 1 && row != 0)
            continue;
        uint32_t* line = dst + (int64_t)row * stride;
        for (int x = 0; x < W; x += 2)
            line[x] = kGridDot;
    }
    const int t = W / 5 > 0 ? W / 5 : 1;
    for (int column = 0; column < W; column += t) {
        if (gridMode != 1 && column != 0 && column != W - 1)
            continue;
        for (int y = 0; y < H; y += 2)
            dst[(int64_t)y * stride + column] = kGridDot;
    }
}

inline uint32_t addSaturated(uint32_t pixel, int shift, int amount)
{
    // Only the channel at the shift changes, and it stops at 255 instead of carrying into its
    // neighbour: 0x20 plus 240 gives 255.
    int v = (int)((pixel >> shift) & 255u) + amount;
    v = v > 255 ? 255 : v;
    return (pixel & ~(255u << shift)) | ((uint32_t)v << shift);
}

}  // namespace

int MP_RenderHistogram(const uint16_t* src, uint32_t* dst, int stride, int srcW, int srcH, int W, int H,
                       int luminance, int red, int green, int blue, int cumulative, int gridMode)
{
    if (dst && W > 0 && H > 0) {
        for (int y = 0; y < H; ++y) {
            uint32_t* line = dst + (int64_t)y * stride;
            for (int x = 0; x < W; ++x)
                line[x] = kBackground;
        }
        drawGrid(dst, stride, W, H, gridMode);
    }
    if (!src || !dst)
        return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0 || srcW <= 0 || srcH <= 0)
        return MP_SUCCESS;

    // Bins of red, green, blue, luminance, and a work array for the smoothing.
    int32_t* bins[5];
    for (int k = 0; k < 5; ++k) {
        // The extra bin takes luminance values that reach W when the weights add up to more than
        // 1; the colour channels end at W - 1.
        bins[k] = (int32_t*)std::calloc((size_t)W + 1, sizeof(int32_t));
        if (!bins[k]) {
            for (int j = 0; j < k; ++j)
                std::free(bins[j]);
            return MP_OUTOFMEMORY;
        }
    }
    int32_t* const binR = bins[0];
    int32_t* const binG = bins[1];
    int32_t* const binB = bins[2];
    int32_t* const binL = bins[3];
    int32_t* const work = bins[4];

    float wR, wG, wB;
    MP_UI_GetLuminanceWeights(&wR, &wG, &wB);
    const int r = srcH / 150 > 4 ? srcH / 150 : 4;
    const int c = srcW / 150 > 4 ? srcW / 150 : 4;
    const int64_t w = W;
    for (int y = 0; y < srcH; y += r) {
        const uint16_t* row = src + (int64_t)y * srcW * 3;
        for (int x = 0; x < srcW; x += c) {
            const uint16_t* p = row + (int64_t)x * 3;
            int64_t l;
            // Both branches map 0..65535 onto the columns, so 32768 lands in bin 128 when W = 256.
            // The integer branch truncates the weights to 1/256 steps.
            if (W <= 16383) {
                const int rw = (int)(wR * 256.0f), gw = (int)(wG * 256.0f), bw = (int)(wB * 256.0f);
                binR[(w * p[0]) >> 16]++;
                binG[(w * p[1]) >> 16]++;
                binB[(w * p[2]) >> 16]++;
                l = (w * ((gw * p[1] + bw * p[2] + rw * p[0]) >> 8)) >> 16;
            } else {
                const float fw = (float)W;
                binR[(int)(fw * p[0] / 65536.0f)]++;
                binG[(int)(fw * p[1] / 65536.0f)]++;
                binB[(int)(fw * p[2] / 65536.0f)]++;
                l = (int64_t)(fw * (p[0] / 65536.0f * wR + p[1] / 65536.0f * wG + p[2] / 65536.0f * wB));
            }
            binL[l < 0 ? 0 : (l > W ? W : l)]++;
        }
    }

    int e = 0;
    if (W >= 50) {
        e = W / 150 > 1 ? W / 150 : 1;
        for (int k = 0; k < 4; ++k) {
            int32_t* bin = bins[k];
            for (int i = 0; i < W; ++i) {
                int64_t sum = 0;
                // The factor 64 keeps fractions that the integer mean would lose: a lone count in
                // a window of five becomes 12, not 0. It does not affect the drawn heights, as
                // every curve and the scale carry it. Beyond the ends the outermost bin is
                // repeated.
                for (int j = i - e; j <= i + e; ++j)
                    sum += (int64_t)bin[j < 0 ? 0 : (j > W - 1 ? W - 1 : j)] * 64;
                work[i] = (int32_t)(sum / (2 * e + 1));
            }
            // The means are copied back only now, because each window must read unsmoothed
            // neighbours.
            for (int i = 0; i < W; ++i)
                bin[i] = work[i];
        }
    }
    if (cumulative) {
        for (int k = 0; k < 4; ++k)
            for (int i = 1; i <= W; ++i)
                bins[k][i] += bins[k][i - 1];
    }

    const bool enabled[4] = {red != 0, green != 0, blue != 0, luminance != 0};
    // Starting at 1 avoids a division by zero when the bins are empty.
    int32_t scale = 1;
    // The outer bins are left out of the maximum, so a pile of black or white pixels cannot
    // flatten the rest. With W = 300 and e = 2, bins 3 to 296 count.
    const int first = e + 1 < W - 1 ? e + 1 : W - 1;
    const int last = W - e - 2 > first ? W - e - 2 : first;
    for (int k = 0; k < 4; ++k) {
        if (!enabled[k])
            continue;
        for (int i = first; i <= last; ++i)
            scale = bins[k][i] > scale ? bins[k][i] : scale;
    }
    const float g = (float)scale;
    const float fh = (float)H;
    // Heights far above the picture all look the same; cap them before the integer conversion.
    auto height = [&](int32_t v) {
        const float h = (float)v / g * fh;
        return h < 2.0f * fh ? h : 2.0f * fh;
    };

    for (int i = 0; i < W; ++i) {
        int tops[4];
        int smallest = H;
        for (int k = 0; k < 4; ++k) {
            // A disabled curve gets the top H, which leaves it without any fill; without luminance
            // the grey ramp below is empty too.
            tops[k] = enabled[k] ? H - (int)height(bins[k][i]) : H;
            if (enabled[k] && tops[k] < smallest)
                smallest = tops[k];
        }
        // Brightness follows the column: i = 128 of W = 256 gives 127.
        const int m = (int)((float)i / (float)W * 255.0f);
        const int lumTop = tops[3] < 0 ? 0 : tops[3];
        for (int y = smallest < 0 ? 0 : smallest; y < lumTop; ++y) {
            uint32_t& pixel = dst[(int64_t)y * stride + i];
            for (int k = 0; k < 3; ++k)
                if (enabled[k] && tops[k] < y)
                    pixel = addSaturated(pixel, 16 - 8 * k, m);
        }
        for (int y = lumTop; y < H; ++y)
            dst[(int64_t)y * stride + i] = 0xFF000000u | (uint32_t)m * 0x010101u;
    }

    const int outline[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int k = 0; k < 4; ++k) {
        if (!enabled[k])
            continue;
        for (int i = 0; i + 1 < W; ++i) {
            // Subtracting 0.9 before truncation puts the outline slightly below the exact height:
            // 10 becomes 9.
            const float ya = (float)(H - (int)(height(bins[k][i]) - 0.9f));
            const float yb = (float)(H - (int)(height(bins[k][i + 1]) - 0.9f));
            MP_DrawLineARGB(dst, stride, W, H, (float)i, ya, (float)(i + 1), yb, outline[k][0], outline[k][1],
                            outline[k][2]);
        }
    }
    drawGrid(dst, stride, W, H, gridMode);
    for (int32_t* bin : bins)
        std::free(bin);
    return MP_SUCCESS;
}
