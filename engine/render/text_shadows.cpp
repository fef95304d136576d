/*
 * Dims the image pixels near text by the amount of text the mask shows around them. The entry
 * point grows the text box by the shadow radius, cuts it to the mask's rectangle and launches row
 * bands over it. Bands write their own image rows and only read the mask, so a window may reach
 * across a band border. The image height is not a parameter: the rows left after the cut must lie
 * inside the image.
 */
#include "engine/render/text_shadows.h"

#include "engine/pixel_math.h"
#include "engine/render/render_support.h"

namespace {

const int kShadowRadius = 5;

// Rows, x0 and x1 are image coordinates; subtracting maskTop and maskLeft gives the mask position.
struct ShadowJob {
    uint16_t* image;
    const uint16_t* mask;
    int imageWidth;
    int maskWidth;
    int maskHeight;
    int maskLeft;
    int maskTop;
    int x0;
    int x1;
};

void MP_TextShadowWorker(TaskFuncParams band)
{
    const ShadowJob& job = *(const ShadowJob*)band.job;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const int my = y - job.maskTop;
        if (my < 0 || my >= job.maskHeight)
            continue;
        // The window is cut at the mask's edges, and the area below shrinks with it: a corner
        // pixel has 6 x 6 = 36 window pixels, not 121.
        const int wy0 = my - kShadowRadius > 0 ? my - kShadowRadius : 0;
        const int wy1 = my + kShadowRadius < job.maskHeight - 1 ? my + kShadowRadius : job.maskHeight - 1;
        for (int x = job.x0; x < job.x1; ++x) {
            const int mx = x - job.maskLeft;
            if (x < 0 || x >= job.imageWidth || mx < 0 || mx >= job.maskWidth)
                continue;
            if (job.mask[((int64_t)my * job.maskWidth + mx) * 3] != 0)
                continue;
            const int wx0 = mx - kShadowRadius > 0 ? mx - kShadowRadius : 0;
            const int wx1 = mx + kShadowRadius < job.maskWidth - 1 ? mx + kShadowRadius : job.maskWidth - 1;
            int text = 0;
            for (int wy = wy0; wy <= wy1; ++wy) {
                const uint16_t* row = job.mask + (int64_t)wy * job.maskWidth * 3;
                for (int wx = wx0; wx <= wx1; ++wx)
                    text += row[wx * 3] != 0;
            }
            const int area = (wy1 - wy0 + 1) * (wx1 - wx0 + 1);
            if (area <= 0)
                continue;
            // With 30 text pixels among 121, f = 91 / 121 x 256 = 192, and a value of 40,000 drops
            // to 30,000. Without text f is 256 and the pixel keeps its value.
            const int f = (int)((float)(area - text) / (float)area * 256.0f);
            uint16_t* p = job.image + ((int64_t)y * job.imageWidth + x) * 3;
            for (int i = 0; i < 3; ++i)
                p[i] = (uint16_t)((p[i] * f) >> 8);
        }
    }
}

}  // namespace

void MP_MT_PaintTextShadows(uint16_t* image, const uint16_t* mask, int imageWidth, int maskWidth, int maskHeight,
                            int boxLeft, int boxRight, int boxTop, int boxBottom, int maskLeft, int maskRight,
                            int maskTop, int maskBottom)
{
    if (!image || !mask || imageWidth <= 0 || maskWidth <= 0 || maskHeight <= 0)
        return;
    // A pixel farther than the radius from the box has no text in its window and would not change,
    // so the work stops there.
    const int y0 = MP_ClampInt(boxTop - kShadowRadius, maskTop, maskBottom);
    const int y1 = MP_ClampInt(boxBottom + kShadowRadius, maskTop, maskBottom);
    ShadowJob job{};
    job.x0 = MP_ClampInt(boxLeft - kShadowRadius, maskLeft, maskRight);
    job.x1 = MP_ClampInt(boxRight + kShadowRadius, maskLeft, maskRight);
    job.image = image;
    job.mask = mask;
    job.imageWidth = imageWidth;
    job.maskWidth = maskWidth;
    job.maskHeight = maskHeight;
    job.maskLeft = maskLeft;
    job.maskTop = maskTop;
    MP_RunRenderBands(MP_TextShadowWorker, &job, y0, y1);
}
