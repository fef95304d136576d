/*
 * Draws two images of equal size into one letterbox, divided row by row at a split column, and a
 * grey threshold bar that uses the same marks. The split renderer first writes one column per row,
 * fills the mark table and, if needed, the display gamma table; row bands then read them to
 * choose, sample, mark and pack each pixel. MP_CompareMarkTable is global and both entry functions
 * rewrite it, so their calls must not overlap.
 */
#include "engine/render/compare_split.h"

#include "engine/render/letterbox.h"
#include "engine/render/render_support.h"

#include <cmath>
#include <cstdlib>
#include <utility>

int32_t MP_CompareMarkTable[65536];

namespace {

struct CompareSplitJob {
    uint32_t* dst;
    int W;
    int sw;
    int sh;
    const uint16_t* image[2];  // left, right
    bool gamma[2];
    const int* split;
    MP_LetterboxRect box;
    int colour;
};

void MP_CompareSplitWorker(TaskFuncParams band)
{
    const CompareSplitJob& job = *(const CompareSplitJob*)band.job;
    const int32_t* lut = MP_DisplayLUT();
    const float lbH = (float)job.box.height();
    const float columnScale = (float)job.sw / (float)job.box.width();
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        uint32_t* out = job.dst + (int64_t)y * job.W;
        int s = job.split[y];
        // A split at left gives the whole row to the right image, and the upper bound of right - 1
        // leaves the last column to it as well.
        s = s < job.box.left ? job.box.left : (s > job.box.right - 1 ? job.box.right - 1 : s);
        int sy = (int)((float)(y - job.box.top) / lbH * (float)job.sh);
        // Rounding in the float product may reach sh, which would read past the last source row;
        // sx is capped for the same reason.
        sy = sy < job.sh ? sy : job.sh - 1;
        for (int x = job.box.left; x < job.box.right; ++x) {
            const int side = x < s ? 0 : 1;
            int sx = (int)((float)(x - job.box.left) * columnScale);
            sx = sx < job.sw ? sx : job.sw - 1;
            const uint16_t* p = job.image[side] + ((int64_t)sy * job.sw + sx) * 3;
            int c[3] = {p[0], p[1], p[2]};
            if (job.gamma[side])
                for (int& v : c)
                    v = lut[v];
            for (int& v : c)
                v >>= 8;
            // The index uses the stored samples, before gamma and the shift to 8 bits, and peaks
            // at (4 x 65535) >> 2 = 65535, the last entry. The two diagonals repeat every 4
            // pixels: row 0 inverts columns 0 and 2, row 1 only column 1.
            if (MP_CompareMarkTable[(p[0] + 2 * p[1] + p[2]) >> 2] && (((x - y) & 3) == 0 || ((x + y) & 3) == 2))
                for (int& v : c)
                    v = 255 - v;
            if (!job.colour)
                c[0] = c[1] = c[2] = (c[0] + c[1] + c[2]) / 3;
            out[x] = 0xFF000000u | ((uint32_t)c[0] << 16) | ((uint32_t)c[1] << 8) | (uint32_t)c[2];
        }
    }
}

// Marks the levels 0..size-1 for a mode; scale is the top level (65535 or 255).
// `inclusiveLow` decides whether mode 2 marks the low level itself.
void setMarks(int size, float scale, float low, float high, int mode, bool inclusiveLow)
{
    int32_t* t = MP_CompareMarkTable;
    // Mode 1 marks 1/22 of the range on either side of a threshold, bounds excluded. With low =
    // 0.5 and scale 255 the bounds are 115 and 139, so levels 116 to 138 are marked.
    const float near = 1.0f / 22.0f;
    const int lowBelow = (int)((low - near) * scale), lowAbove = (int)((low + near) * scale);
    const int highBelow = (int)((high - near) * scale), highAbove = (int)((high + near) * scale);
    const int l = (int)(low * scale), h = (int)(high * scale);
    for (int i = 0; i < size; ++i) {
        switch (mode) {
        case 0:
            t[i] = 0;
            break;
        case 1:
            t[i] = (lowBelow < i && i < lowAbove) || (highBelow < i && i < highAbove);
            break;
        case 2:
            // Level h belongs to the marked set here and in mode 3 too, so the two modes are not
            // exact complements.
            t[i] = (inclusiveLow ? l <= i : l < i) && i <= h;
            break;
        case 3:
            t[i] = (inclusiveLow ? i <= l : i < l) || i >= h;
            break;
        default:
            return;
        }
    }
}

}  // namespace

int MP_MT_RenderCompareSplit(int W, int H, uint32_t* dst, int sw, int sh, const uint16_t* image1,
                             const uint16_t* image2, int gamma1, int gamma2, float x1, float y1, float x2, float y2,
                             int swap, float low, float high, int markMode, int colour)
{
    if (!dst || !image1 || !image2 || W <= 0 || H <= 0 || sw <= 0 || sh <= 0)
        return 0;
    // Only the entries from top to bottom - 1 are filled; the bands cover just those rows, so the
    // others stay unread.
    int* split = (int*)std::malloc((size_t)H * sizeof(int));
    if (!split)
        return 0;
    CompareSplitJob job{};
    job.box = MP_LetterboxOf(W, H, sw, sh);
    MP_FillOutsideRect(dst, W, H, W, job.box, MP_BackgroundFill());
    // Each image moves together with its gamma flag: slot 0 is drawn left of the split, slot 1
    // from it on, and swap puts image 1 into slot 1.
    const int s = swap ? 1 : 0;
    job.image[s] = image1;
    job.gamma[s] = gamma1 != 0;
    job.image[1 - s] = image2;
    job.gamma[1 - s] = gamma2 != 0;

    const int left = job.box.left, right = job.box.right, top = job.box.top, bottom = job.box.bottom;
    const int rows = job.box.height(), cols = job.box.width();
    // Line points far outside the letterbox all split alike; keep the integer conversions defined.
    for (float* v : {&x1, &y1, &x2, &y2})
        *v = std::isfinite(*v) ? (*v < -1000.0f ? -1000.0f : (*v > 1000.0f ? 1000.0f : *v)) : 0.0f;
    // Orders the end points from top to bottom, so that the row distance in the sloped case is not
    // negative.
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (std::fabs(y2 - y1) <= 0.01f) {
        const int J = top + (int)((float)(rows - 1) * y1);
        for (int y = top; y < bottom; ++y)
            split[y] = y < J ? right : left;
    } else if (std::fabs(x2 - x1) <= 0.01f) {
        const int column = left + (int)((float)(cols - 1) * x1);
        for (int y = top; y < bottom; ++y)
            split[y] = column;
    } else {
        // L counts rows from the upper point. With 101 rows, y1 = 0.25 and y2 = 0.75, L0 = -25 and
        // n = 49, so L * q is 0 at row 25 and 1 at row 74. Rows beyond them extrapolate, which
        // extends the line over the full height.
        const int L0 = -(int)((float)(rows - 1) * y1);
        const int n = (int)((float)(rows - 1) * y2) + L0 - 1;
        const float q = n > 0 ? 1.0f / (float)n : 1.0f;
        const float M = (float)(left + (int)((float)(cols - 1) * x1));
        const float N = (float)(left + (int)((float)(cols - 1) * x2));
        for (int k = 0; k < rows; ++k) {
            const float L = (float)(L0 + k);
            const float column = (1.0f - L * q) * M + N * L * q;
            // Far outside the picture the clamp in the worker decides anyway.
            split[top + k] = column < -1.0f ? -1 : (column > (float)W + 1.0f ? W + 1 : (int)column);
        }
    }
    // The mark table and the gamma table must be complete before the bands start, because the
    // workers read them without a lock.
    setMarks(65536, 65535.0f, low, high, markMode, true);
    if (gamma1 || gamma2)
        MP_BuildDisplayGammaLUT();

    job.dst = dst;
    job.W = W;
    job.sw = sw;
    job.sh = sh;
    job.split = split;
    job.colour = colour;
    // The bands borrow job from this stack frame and split from the heap, so they have to be done
    // when this call returns.
    MP_RunRenderBands(MP_CompareSplitWorker, &job, top, bottom);
    std::free(split);
    return 1;
}

int MP_RenderLuminanceScale(int W, int H, uint32_t* dst, float low, float high, int markMode, int phase)
{
    if (!dst || W <= 0 || H <= 0)
        return 0;
    setMarks(256, 255.0f, low, high, markMode, false);
    const float tickSpacing = (float)W / 11.0f;
    for (int i = 0; i < W; ++i) {
        const int c = (int)((int64_t)i * 255 / W);
        const int base = markMode == 0 ? (c >> 2) + 63 : c;
        bool tick = false;
        // Ticks sit at multiples of W / 11: a width of 110 puts them at 10, 20, up to 100. In very
        // narrow bars, those falling on the first or last column are dropped.
        for (int k = 1; k <= 10; ++k) {
            const int column = (int)((float)k * tickSpacing);
            if (column == i && column != 0 && column != W - 1)
                tick = true;
        }
        // Ticks run against the ramp to stay visible: 151 where c is 0, 24 where c is 254.
        const int f = tick ? (303 - c) >> 1 : base;
        // A marked column mixes 176/256 of its own grey with 80/256 of the inverted level, so
        // black hatches to 79 and level 254 to 174.
        const int h = MP_CompareMarkTable[c] ? (176 * f + 80 * (255 - c)) >> 8 : base;
        const uint32_t plain = 0xFF000000u | (uint32_t)f * 0x010101u;
        const uint32_t hatch = 0xFF000000u | (uint32_t)h * 0x010101u;
        for (int j = 0; j < H; ++j) {
            // Raising phase by 1 moves the hatch up one row. It should not be negative, as the
            // remainder would then be negative and match neither diagonal.
            const int m = (j + phase) % 6;
            dst[(int64_t)j * W + i] = (m == i % 6 || m == 5 - (i + 1) % 6) ? hatch : plain;
        }
    }
    return 1;
}
