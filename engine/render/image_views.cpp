/*
 * Turns a region of a source plane into an output picture in one of two ways. The preview and the
 * weight map share a grid that clamps the region once and then steps to the nearest source pixel,
 * differing only in how a sample becomes a colour. The grey shrink does its own clamping and
 * averages a window around each position, staying in signed 16 bits. Source rows are tightly
 * packed, while output rows follow the given stride.
 */
#include "engine/render/image_views.h"

#include "engine/filters/curve_tables_64k.h"
#include "engine/render/render_support.h"
#include "engine/settings.h"

namespace {

// The region and sampling steps of one nearest-sampling call.
struct NearestGrid {
    int width;
    int height;
    int64_t stride;
    int64_t srcW;
    int64_t x0;
    int64_t dx;
    float top;
    float rowStep;  // bottom - top
    float dstH;
    int64_t lastRow;  // -1 when the source height is unknown

    int64_t row(int i) const
    {
        // Float rounding near the bottom could reach one row too far, hence the limit when the
        // height is known. With top = 10, rowStep = 100 and dstH = 50, output row 49 reads source
        // row 108.
        const int64_t r = (int64_t)(top + (float)i * rowStep / dstH);
        return lastRow >= 0 && r > lastRow ? lastRow : r;
    }
};

inline float viewClamp(float v, float low, float high) { return v < low ? low : (v > high ? high : v); }

// False when nothing is to be drawn. srcH < 0 means the height is unknown.
bool makeGrid(float dstW, float dstH, float dstStride, float srcW, float srcH, float left, float top, float right,
              float bottom, NearestGrid* grid)
{
    // The negated comparisons also reject NaN sizes.
    if (!(dstW >= 1.0f) || !(dstH >= 1.0f) || !(srcW >= 1.0f) || srcH == 0.0f)
        return false;
    left = viewClamp(left, 0.0f, srcW);
    // Clamping right against the already clamped left turns a reversed region into an empty one,
    // which is refused below.
    right = viewClamp(right, left, srcW);
    top = top < 0.0f ? 0.0f : top;
    if (srcH > 0.0f)
        bottom = viewClamp(bottom, top, srcH);
    else if (bottom < top)
        bottom = top;
    if (right <= left || bottom <= top)
        return false;
    grid->width = (int)dstW;
    grid->height = (int)dstH;
    grid->stride = (int64_t)dstStride;
    grid->srcW = (int64_t)srcW;
    grid->x0 = (int64_t)(left * 16384.0f);
    // A region 200 wide shown in 400 columns gives dx = 8192, half a pixel. From left = 100,
    // column 3 reads source column 101.
    grid->dx = (int64_t)((right - left) / dstW * 16384.0f);
    grid->top = top;
    grid->rowStep = bottom - top;
    grid->dstH = dstH;
    grid->lastRow = srcH > 0.0f ? (int64_t)srcH - 1 : -1;
    return true;
}

inline uint32_t limitsColour(uint32_t r, uint32_t g, uint32_t b)
{
    // Green counts twice, which keeps the weighted tone within 0..65535.
    const uint32_t l = (r + 2 * g + b) >> 2;
    if (l < 8192)
        return 0xFF000000u | ((l >> 5) << 16) | 255u;
    if (l < 57344)
        return 0xFF000000u | (l >> 8) * 0x010101u;
    // 57344 >> 5 is 1792, a multiple of 256, so the masked ramp starts at 0 (yellow) and reaches
    // 255 (red) at 65535.
    return 0xFF000000u | (255u << 16) | ((255u - ((l >> 5) & 255u)) << 8);
}

}  // namespace

void MP_RenderPreviewImage(float dstW, float dstH, float dstStride, float srcW, float left, float top, float right,
                           float bottom, const uint16_t* src, uint32_t* dst, int gamma)
{
    NearestGrid grid;
    if (!src || !dst || !makeGrid(dstW, dstH, dstStride, srcW, -1.0f, left, top, right, bottom, &grid))
        return;
    const int mode = MP_UI_GetShowLimits() ? 1 : (gamma ? 2 : 0);
    // The pointer is taken before the table is built, so the build has to fill this same storage
    // before the loop reads it.
    const int32_t* lut = MP_DisplayLUT();
    if (mode == 2)
        MP_BuildDisplayGammaLUT();
    for (int i = 0; i < grid.height; ++i) {
        const uint16_t* srcRow = src + grid.row(i) * grid.srcW * 3;
        uint32_t* out = dst + (int64_t)i * grid.stride;
        int64_t x = grid.x0;
        for (int j = 0; j < grid.width; ++j, x += grid.dx) {
            const uint16_t* p = srcRow + (x >> 14) * 3;
            uint32_t r = p[0], g = p[1], b = p[2];
            if (mode == 1) {
                out[j] = limitsColour(r, g, b);
                continue;
            }
            if (mode == 2) {
                r = (uint32_t)lut[r];
                g = (uint32_t)lut[g];
                b = (uint32_t)lut[b];
            }
            out[j] = 0xFF000000u | ((r >> 8) << 16) | ((g >> 8) << 8) | (b >> 8);
        }
    }
}

void MP_RenderWeightMap(float dstW, float dstH, float dstStride, float srcW, float srcH, float left, float top,
                        float right, float bottom, const uint16_t* base, const int16_t* detail, uint32_t* dst)
{
    NearestGrid grid;
    if (!base || !detail || !dst || !makeGrid(dstW, dstH, dstStride, srcW, srcH, left, top, right, bottom, &grid))
        return;
    for (int i = 0; i < grid.height; ++i) {
        const int64_t rowIndex = grid.row(i) * grid.srcW;
        uint32_t* out = dst + (int64_t)i * grid.stride;
        int64_t x = grid.x0;
        for (int j = 0; j < grid.width; ++j, x += grid.dx) {
            const int64_t index = rowIndex + (x >> 14);
            // Adding 32768 moves the signed detail onto the index range 0..65535. A base of 30000
            // with a table value of 5000 gives 40000, which is grey 156; negative sums end at 0.
            const int v = (int)base[index] + 2 * (int)MP_SignedContrastLUT[(int)detail[index] + 32768];
            int grey = v >> 8;
            grey = grey < 0 ? 0 : (grey > 255 ? 255 : grey);
            out[j] = 0xFF000000u + (uint32_t)grey * 0x010101u;
        }
    }
}

void MP_ResampleGrey16Area(float dstW, float dstH, float dstStride, float srcW, float srcH, float left, float top,
                           float right, float bottom, const int16_t* src, int16_t* dst)
{
    if (!src || !dst || !(dstW >= 1.0f) || !(dstH >= 1.0f) || !(srcW >= 1.0f) || !(srcH >= 1.0f))
        return;
    left = viewClamp(left, 0.0f, srcW);
    right = viewClamp(right, left, srcW);
    top = viewClamp(top, 0.0f, srcH);
    bottom = viewClamp(bottom, top, srcH);
    const int width = (int)dstW;
    const int height = (int)dstH;
    const int sw = (int)srcW;
    const int sh = (int)srcH;
    const int64_t stride = (int64_t)dstStride;
    const float sy = (bottom - top) / dstH;
    const float sx = (right - left) / dstW;
    // A span of 4 gives a half size of 2 and so five source rows. Below a span of 2 the half size
    // is 0 and the single nearest value is taken.
    const int halfY = (int)(sy / 2.0f);
    const int halfX = (int)(sx / 2.0f);
    for (int i = 0; i < height; ++i) {
        const int cy = (int)top + (int)((float)i * sy);
        const int y0 = cy - halfY < 0 ? 0 : cy - halfY;
        const int y1 = cy + halfY > sh - 1 ? sh - 1 : cy + halfY;
        for (int k = 0; k < width; ++k) {
            const int cx = (int)left + (int)((float)k * sx);
            const int x0 = cx - halfX < 0 ? 0 : cx - halfX;
            const int x1 = cx + halfX > sw - 1 ? sw - 1 : cx + halfX;
            int64_t sum = 0;
            int64_t count = 0;
            for (int y = y0; y <= y1; ++y) {
                const int16_t* row = src + (int64_t)y * sw;
                for (int x = x0; x <= x1; ++x)
                    sum += row[x];
                // The count can stay 0 when the window lies outside the plane, for example with
                // top equal to srcH; the output is then 0.
                count += x1 >= x0 ? x1 - x0 + 1 : 0;
            }
            // Integer division truncates towards zero, so a sum of -7 over 2 values gives -3.
            dst[(int64_t)i * stride + k] = (int16_t)(count > 0 ? sum / count : 0);
        }
    }
}
