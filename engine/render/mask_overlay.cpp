/*
 * Draws part of a 16-bit mask as tinted grey through a table of 256 finished pixels. The entry
 * point computes curve, tint and alpha once per table entry, in the buffer that MP_DisplayLUT
 * returns, and the band workers then just look pixels up. The table must therefore be complete
 * before the bands start, and its former content is lost.
 */
#include "engine/render/mask_overlay.h"

#include "engine/pixel_math.h"
#include "engine/render/render_support.h"
#include "engine/settings.h"

#include <cmath>

namespace {

struct MaskOverlayJob {
    int maskW;
    int x0;
    int x1;
    int y0;
    int viewW;
    const uint16_t* mask;
    uint32_t* dst;
};

void renderMaskOverlayWorker(TaskFuncParams band)
{
    const MaskOverlayJob& job = *(const MaskOverlayJob*)band.job;
    const uint32_t* table = (const uint32_t*)MP_DisplayLUT();
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        // The mask is indexed with mask coordinates and the view relative to (x0, y0), which puts
        // the region's corner at the view's first pixel.
        const uint16_t* m = job.mask + (int64_t)y * job.maskW;
        uint32_t* out = job.dst + (int64_t)(y - job.y0) * job.viewW;
        for (int x = job.x0; x < job.x1; ++x)
            out[x - job.x0] = table[m[x] >> 8];
    }
}

}  // namespace

void MP_MT_RenderMaskOverlay(int maskW, int maskH, int x0, int y0, int x1, int y1, int viewW, int viewH,
                             const uint16_t* mask, uint32_t* dst, int alpha, float gamma, int tintR, int tintG,
                             int tintB)
{
    MP_StartTimer();
    if (!mask || !dst || maskW <= 0 || maskH <= 0 || viewW <= 0 || viewH <= 0)
        return;
    // The negated test also turns NaN into 0.001. A gamma above 0 keeps entry 0 black, as pow(0,
    // 0) would be 1.
    gamma = !(gamma > 0.001f) ? 0.001f : (gamma > 1e9f ? 1e9f : gamma);
    // 256 is the neutral tint, since (v * 256) >> 8 is v, while 255 would turn 255 into 254.
    const uint32_t tint[3] = {(uint32_t)MP_ClampInt(tintR, 0, 256), (uint32_t)MP_ClampInt(tintG, 0, 256),
                              (uint32_t)MP_ClampInt(tintB, 0, 256)};
    uint32_t* table = (uint32_t*)MP_DisplayLUT();
    for (uint32_t i = 0; i < 256; ++i) {
        // With gamma 2, entry 128 becomes 64, and a tint of 128 then halves it to 32.
        const uint32_t v = (uint32_t)(int)(std::pow((float)i / 255.0f, gamma) * 255.0f);
        // The multiplication copies v into each byte; v is at most 255, so nothing carries over.
        const uint32_t grey = alpha ? v * 0x01010101u : 0xFF000000u + v * 0x010101u;
        const uint32_t r = (((grey >> 16) & 255u) * tint[0]) >> 8;
        const uint32_t g = (((grey >> 8) & 255u) * tint[1]) >> 8;
        const uint32_t b = ((grey & 255u) * tint[2]) >> 8;
        table[i] = (grey & 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
    x0 = MP_ClampInt(x0, 0, maskW);
    x1 = MP_ClampInt(x1, 0, maskW);
    y0 = MP_ClampInt(y0, 0, maskH);
    y1 = MP_ClampInt(y1, 0, maskH);
    // The view holds at most viewW x viewH pixels of the region.
    x1 = x1 - x0 > viewW ? x0 + viewW : x1;
    y1 = y1 - y0 > viewH ? y0 + viewH : y1;
    if (x1 <= x0 || y1 <= y0)
        return;
    // The job lives on this stack frame, so the bands must be done with it when MP_RunRenderBands
    // returns.
    MaskOverlayJob job{};
    job.maskW = maskW;
    job.x0 = x0;
    job.x1 = x1;
    job.y0 = y0;
    job.viewW = viewW;
    job.mask = mask;
    job.dst = dst;
    MP_RunRenderBands(renderMaskOverlayWorker, &job, y0, y1);
}
