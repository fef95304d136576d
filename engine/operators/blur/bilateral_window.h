#pragma once

// The edge-preserving neighbourhood mean that the window operators share: a
// bilateral mean of a luminance plane over the rounded kernel shape of lx,
// sampled on a grid of `step`. A sample n of the pixel with luminance G
// weighs rangeWeight[n - G] x kernelWeight(dx, dy).
//
// Rows dy run from dy0 to dy1 in steps: dy1 = R, or the last row when the
// window reaches it. Without wrap dy0 starts at -R on the step grid and skips
// whole steps above the image; with wrap (panorama mode) the rows are still
// clipped, but a window reaching above the top starts exactly at row 0.
// In row dy the columns run from -H to H, H = lx[500 + dy]: without wrap they
// skip whole steps left of the image and end at the last column; with wrap
// every column is taken, wrapped around the left and right edges (a true
// modulo, so a window wider than the image stays inside it).

#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/pixel_math.h"

#include <cstdint>

struct MP_BilateralWindow {
    int width = 0;
    int height = 0;
    int radius = 0;  // R, at most 500
    int step = 1;
    bool wrap = false;  // panorama mode
    const short* lx = nullptr;  // the block's half-widths, index 500 = centre row
    const uint16_t* luminance = nullptr;
    const float* rangeWeight = MP_DiffReciprocalLUT + 65536;  // indexed by n - G
    const float* kernelWeight = MP_KernelWeightCentre;        // (dx, dy) at dy x 1001 + dx

    // Half-width of row dy, limited to the table's reach.
    int halfWidth(int dy) const
    {
        const int h = lx[MP_KERNEL_TABLE_REACH + dy];
        return h < 0 ? 0 : (h > MP_KERNEL_TABLE_REACH ? MP_KERNEL_TABLE_REACH : h);
    }

    // First and last row offset of the window around row y.
    int firstRow(int y) const
    {
        if (y - radius >= 0)
            return -radius;
        return wrap ? -y : -radius + ((-y + radius + step - 1) / step) * step;
    }
    int lastRow(int y) const { return y + radius >= height - 1 ? height - 1 - y : radius; }

    // Column offsets of a row of half-width H around column x, clipped to the
    // picture without wrapping.
    void clippedColumns(int x, int H, int* dx0, int* dx1) const
    {
        *dx0 = -H;
        *dx1 = H;
        if (x - H < 0)
            *dx0 += ((-x + H + step - 1) / step) * step;
        if (x + H >= width - 1)
            *dx1 = width - 1 - x;
    }

    // Calls span(rowStart, dx0, dx1) for every row of the window around
    // (x, y), never wrapped: the plane indices rowStart + x + dx for dx from
    // dx0 to dx1 in steps of `step`.
    template <class Span>
    void forEachClippedRow(int x, int y, Span&& span) const
    {
        const int dy1 = lastRow(y);
        for (int dy = firstRow(y); dy <= dy1; dy += step) {
            int dx0, dx1;
            clippedColumns(x, halfWidth(dy), &dx0, &dx1);
            span((int64_t)(y + dy) * width, dx0, dx1);
        }
    }

    // Calls visit(sample index in the plane, weight) for every sample of the
    // window around (x, y) whose own luminance is G, in row order. `interior`
    // promises that no row of the window leaves the image sideways
    // (x >= lx_max and x + lx_max < width - 1), so the column tests can be
    // left out.
    template <bool interior = false, class Visit>
    void forEachSample(int x, int y, int G, Visit&& visit) const
    {
        const int dy0 = firstRow(y);
        const int dy1 = lastRow(y);
        for (int dy = dy0; dy <= dy1; dy += step) {
            const int64_t rowStart = (int64_t)(y + dy) * width;
            const uint16_t* row = luminance + rowStart;
            const float* kernel = kernelWeight + dy * 1001;
            const int H = halfWidth(dy);
            if (interior || !wrap) {
                int dx0 = -H;
                int dx1 = H;
                if (!interior)
                    clippedColumns(x, H, &dx0, &dx1);
                for (int dx = dx0; dx <= dx1; dx += step) {
                    const int n = row[x + dx];
                    visit(rowStart + x + dx, n, rangeWeight[n - G] * kernel[dx]);
                }
            } else {
                for (int dx = -H; dx <= H; dx += step) {
                    const int i = MP_WrapIndex(x + dx, width);
                    const int n = row[i];
                    visit(rowStart + i, n, rangeWeight[n - G] * kernel[dx]);
                }
            }
        }
    }

    // The mean luminance around (x, y).
    template <bool interior = false>
    float mean(int x, int y, int G) const
    {
        float sum = 0.0f;
        float total = 0.0f;
        forEachSample<interior>(x, y, G, [&](int64_t, int n, float w) {
            sum += (float)n * w;
            total += w;
        });
        // On a picture smaller than the sampling step the grid can miss
        // every row or column; the pixel then is its own mean.
        return total > 0.0f ? sum / total : (float)G;
    }

    // The mean of the three channels of `rgb` (same size as the plane, three
    // values a pixel) around (x, y), weighted by the luminance window.
    template <bool interior = false>
    float3 colourMean(int x, int y, int G, const uint16_t* rgb) const
    {
        float r = 0.0f, g = 0.0f, b = 0.0f;
        float total = 0.0f;
        forEachSample<interior>(x, y, G, [&](int64_t i, int, float w) {
            const uint16_t* s = rgb + 3 * i;
            total += w;
            r += (float)s[0] * w;
            g += (float)s[1] * w;
            b += (float)s[2] * w;
        });
        if (!(total > 0.0f)) {
            const uint16_t* s = rgb + 3 * ((int64_t)y * width + x);
            return float3{(float)s[0], (float)s[1], (float)s[2]};
        }
        return float3{r / total, g / total, b / total};
    }
};

// The interior means (mean<true>) of the eight pixels x .. x + 7 of row y,
// each around its own luminance, on the same bits as eight lanes: called
// only where MP_OperatorVectorPath(). Every one of the eight must be interior.
void MP_BilateralInteriorMeans8(const MP_BilateralWindow& window, int x, int y, float means[8]);
