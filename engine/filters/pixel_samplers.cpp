/*
 * Resamples one output row at a time from two source rows, blending vertically first and then
 * horizontally with 14-bit weights. The row pair and its weight are fixed for the whole row, so
 * only the column pair changes per pixel. Columns come either from a running x or from a table
 * built beforehand, which can serve many rows that share the same horizontal mapping. Template
 * flags choose whether pixels outside the source are skipped or filled.
 */
#include "engine/filters/pixel_samplers.h"

using namespace mp_sampler_detail;

namespace {

// The row pair and row weight, computed once for the row.
struct RowPair {
    const uint16_t* top;
    const uint16_t* bottom;
    int wy;
};

RowPair rowPair(float y, int width, int height, const uint16_t* source)
{
    int y0, y1;
    const float fy = clampAxis(y, height, &y0, &y1);
    // The cast comes first so that the offset is computed in size_t and large images do not
    // overflow int.
    return {source + (size_t)y0 * width * 3, source + (size_t)y1 * width * 3, zoomWeight(fy)};
}

inline void samplerBlendInto(const RowPair& rows, size_t left, size_t right, int wx, uint16_t* out)
{
    for (int c = 0; c < 3; ++c) {
        const int l = ((int)rows.top[left + c] * (16384 - rows.wy) + (int)rows.bottom[left + c] * rows.wy) >> 14;
        const int r = ((int)rows.top[right + c] * (16384 - rows.wy) + (int)rows.bottom[right + c] * rows.wy) >> 14;
        // Each stage truncates: l = 100, r = 201 and wx = 8192 give 150.
        out[c] = (uint16_t)((l * (16384 - wx) + r * wx) >> 14);
    }
}

inline void blackPixels(uint16_t* output, int count)
{
    for (size_t i = 0; i < (size_t)count * 3; ++i)
        output[i] = 0;
}

template <bool insideOnly>
void zoomRow(float xStart, float xStep, float y, int width, int height, const uint16_t* source, uint16_t* output)
{
    const bool blackRow = !std::isfinite(y);
    // A y that is not finite is replaced by 0 just to form valid row pointers; blackRow keeps them
    // from being read.
    const RowPair rows = rowPair(blackRow ? 0.0f : y, width, height, source);
    float x = xStart;
    for (int i = 0; i < width; ++i, x += xStep) {
        // This test precedes the inside test, so a non-finite x writes black even when insideOnly
        // is set.
        if (!std::isfinite(x)) {
            blackPixels(output + (size_t)i * 3, 1);
            continue;
        }
        const int ix = (int)limitAxis(x);
        // Checked before blackRow, so outside pixels stay unwritten on a black row too.
        if (insideOnly && (ix < 0 || ix >= width))
            continue;
        if (blackRow) {
            blackPixels(output + (size_t)i * 3, 1);
            continue;
        }
        int x0, x1;
        const float fx = clampAxis(x, width, &x0, &x1);
        samplerBlendInto(rows, (size_t)x0 * 3, (size_t)x1 * 3, zoomWeight(fx), output + (size_t)i * 3);
    }
}

template <bool validOnly>
void tableRow(float y, int width, int height, const uint16_t* source, uint16_t* output, const MP_RowZoomEntry* table)
{
    const bool blackRow = !std::isfinite(y);
    const RowPair rows = rowPair(blackRow ? 0.0f : y, width, height, source);
    for (int i = 0; i < width; ++i) {
        const MP_RowZoomEntry& e = table[i];
        // Without validOnly, a finite y uses left, right and weight of every entry, even one
        // marked invalid, so the caller must have filled them all.
        if (validOnly && e.valid != 1)
            continue;
        if (blackRow) {
            blackPixels(output + (size_t)i * 3, 1);
            continue;
        }
        samplerBlendInto(rows, (size_t)e.left, (size_t)e.right, e.weight, output + (size_t)i * 3);
    }
}

}  // namespace

void MP_getRowBilinearZoom(float xStart, float xStep, float y, int width, int height, const unsigned short* source,
                           unsigned short* output)
{
    zoomRow<false>(xStart, xStep, y, width, height, source, output);
}

void MP_getRowBilinearZoomInside(float xStart, float xStep, float y, int width, int height,
                                 const unsigned short* source, unsigned short* output)
{
    zoomRow<true>(xStart, xStep, y, width, height, source, output);
}

void MP_getRowBilinearZoomTable(float, float, float y, int width, int height, const unsigned short* source,
                                unsigned short* output, const MP_RowZoomEntry* table)
{
    tableRow<false>(y, width, height, source, output, table);
}

void MP_getRowBilinearZoomTableValid(float, float, float y, int width, int height, const unsigned short* source,
                                     unsigned short* output, const MP_RowZoomEntry* table)
{
    tableRow<true>(y, width, height, source, output, table);
}

// count is both the number of entries and the source width, so the table fits rows of that same
// width.
void MP_buildRowZoomTable(float xStart, float xStep, int count, MP_RowZoomEntry* table)
{
    float x = xStart;
    // x advances by the same repeated addition as in zoomRow, so rounding builds up identically
    // and both pick the same columns.
    for (int i = 0; i < count; ++i, x += xStep) {
        // A non-finite x becomes -1 and is marked invalid, whereas zoomRow writes black for it.
        const int ix = std::isfinite(x) ? (int)limitAxis(x) : -1;
        if (ix < 0 || ix >= count) {
            table[i].valid = 0;
            continue;
        }
        table[i].left = ix * 3;
        // The last column is its own right neighbour: with count 100 and ix 99, left and right are
        // both 297.
        table[i].right = (ix + 1 < count ? ix + 1 : count - 1) * 3;
        table[i].weight = zoomWeight(x - (float)ix);
        table[i].valid = 1;
    }
}
