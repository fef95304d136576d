/*
 * Shows a letterboxed image in colour inside a crop rectangle and in dimmed grey around it, and
 * can report where the letterbox lies. The entry function turns the crop fractions into border
 * columns and rows in target pixels, against which the row bands test each pixel. The output
 * pointers also select the mode: when left, top and right are all given, the target stays
 * untouched and only the box is reported.
 */
#include "engine/render/crop_view.h"

#include "engine/render/letterbox.h"
#include "engine/render/render_support.h"

namespace {

struct CropViewJob {
    uint32_t* dst;
    int W;
    int sw;
    int sh;
    const uint16_t* src;
    MP_LetterboxRect box;
    int cl, ct, cr, cb;
};

inline int nearestInt(float v) { return v >= 0.0f ? (int)(v + 0.5f) : (int)(v - 0.5f); }

void MP_CropViewWorker(TaskFuncParams band)
{
    const CropViewJob& job = *(const CropViewJob*)band.job;
    const float lbW = (float)job.box.width();
    const float lbH = (float)job.box.height();
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        int sy = (int)((float)(y - job.box.top) / lbH * (float)job.sh);
        sy = sy < job.sh ? sy : job.sh - 1;
        const uint16_t* srcRow = job.src + (int64_t)sy * job.sw * 3;
        uint32_t* out = job.dst + (int64_t)y * job.W;
        // The tests are strict, so the border rows and columns themselves count as outside the
        // crop.
        const bool rowInside = job.ct < y && y < job.cb;
        for (int x = job.box.left; x < job.box.right; ++x) {
            int sx = (int)((float)(x - job.box.left) / lbW * (float)job.sw);
            sx = sx < job.sw ? sx : job.sw - 1;
            const uint16_t* p = srcRow + (int64_t)sx * 3;
            const uint32_t r = p[0] >> 8, g = p[1] >> 8, b = p[2] >> 8;
            if (rowInside && job.cl < x && x < job.cr) {
                out[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
            } else {
                // Averages the luminance with 32, which squeezes the surroundings into 16 for
                // black to 143 for white.
                const uint32_t grey = (((r + 2 * g + b) >> 2) + 32) >> 1;
                out[x] = 0xFF000000u | grey * 0x010101u;
            }
        }
    }
}

}  // namespace

int MP_MT_RenderCropView(int W, int H, uint32_t* dst, int sw, int sh, const uint16_t* src, float cropLeft,
                         float cropTop, float cropRight, float cropBottom, float* outLeft, float* outTop,
                         float* outRight, float* outBottom)
{
    // A mere query needs valid dst and src too. On failure each given output is set to -1, which
    // no real box fraction can be mistaken for.
    if (!dst || !src || W <= 0 || H <= 0 || sw <= 0 || sh <= 0) {
        for (float* out : {outLeft, outTop, outRight, outBottom})
            if (out)
                *out = -1.0f;
        return 0;
    }
    // outBottom has no part in the choice: leaving out only that pointer still gives a query
    // without drawing.
    const bool drawing = !outLeft || !outTop || !outRight;
    if (drawing) {
        const uint32_t fill = MP_BackgroundFill();
        // The count is 64-bit because W * H can exceed the range of int.
        for (int64_t i = 0, n = (int64_t)W * H; i < n; ++i)
            dst[i] = fill;
    }
    CropViewJob job{};
    job.box = MP_LetterboxOf(W, H, sw, sh);
    const int lbW = job.box.width();
    const int lbH = job.box.height();
    // The adjustments of 1 keep a crop at the centre from vanishing. With lbW = 101, a crop from
    // 0.5 to 0.5 gives offsets 49 and 51, so column 50 stays coloured; a crop from 0 to 1 gives 0
    // and 100 and colours 1 to 99.
    job.cl = job.box.left + nearestInt((float)(lbW - 1) * cropLeft) - (cropLeft >= 0.5f ? 1 : 0);
    job.ct = job.box.top + nearestInt((float)(lbH - 1) * cropTop) - (cropTop >= 0.5f ? 1 : 0);
    job.cr = job.box.left + nearestInt((float)(lbW - 1) * cropRight) + (cropRight <= 0.5f ? 1 : 0);
    job.cb = job.box.top + nearestInt((float)(lbH - 1) * cropBottom) + (cropBottom <= 0.5f ? 1 : 0);
    // An empty letterbox leaves just the background, and the worker does not get to divide by a
    // zero width or height.
    if (drawing && lbW > 0 && lbH > 0) {
        job.dst = dst;
        job.W = W;
        job.sw = sw;
        job.sh = sh;
        job.src = src;
        MP_RunRenderBands(MP_CropViewWorker, &job, job.box.top, job.box.bottom);
    }
    if (outLeft)
        *outLeft = (float)job.box.left / (float)W;
    if (outTop)
        *outTop = (float)job.box.top / (float)H;
    // The right and bottom edges are exclusive, so a box that ends at column W reports 1.
    if (outRight)
        *outRight = (float)job.box.right / (float)W;
    if (outBottom)
        *outBottom = (float)job.box.bottom / (float)H;
    return 1;
}
