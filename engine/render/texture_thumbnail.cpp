/*
 * Draws one texture slot as a letterboxed ARGB32 picture. The entry point gathers the slot's data,
 * size, depth and kind into a job, fills the area around the letterbox and launches bands over the
 * letterbox rows. The worker maps each output pixel back to a source position and converts it by
 * the slot's kind. Bands read through the pointer the store returned, so the slot must not be
 * replaced before the call returns.
 */
#include "engine/render/texture_thumbnail.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/render/letterbox.h"
#include "engine/render/render_support.h"
#include "engine/texture_store.h"

namespace {

struct ThumbnailJob {
    uint32_t* dst;
    int W;
    int sw;
    int sh;
    const void* data;
    bool eightBit;
    int kind;
    MP_LetterboxRect box;
};

inline uint32_t grey(uint32_t g) { return 0xFF000000u | g * 0x010101u; }

// The callers treat the results of both samplers alike, as 16-bit values.
inline void nearest(const ThumbnailJob& job, float x, float y, int* r, int* g, int* b)
{
    if (job.eightBit)
        MP_getPixelNearest8I(x, y, job.sw, job.sh, (const unsigned char*)job.data, r, g, b);
    else
        MP_getPixelNearestI(x, y, job.sw, job.sh, (const unsigned short*)job.data, r, g, b);
}

void MP_TextureThumbnailWorker(TaskFuncParams band)
{
    const ThumbnailJob& job = *(const ThumbnailJob*)band.job;
    // The + 1 shortens the step a little, which keeps the last column inside the source: with sw =
    // 100 and width() = 99 the step is 1.0 instead of 1.01.
    const float fx = (float)job.sw / (float)(job.box.width() + 1);
    const float fy = (float)job.sh / (float)(job.box.height() + 1);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        uint32_t* out = job.dst + (int64_t)y * job.W;
        const float sy = (float)(y - job.box.top) * fy;
        for (int x = job.box.left; x < job.box.right; ++x) {
            const float sx = (float)(x - job.box.left) * fx;
            int r, g, b;
            switch (job.kind) {
            case 0: {
                const int v = job.eightBit
                                  ? MP_getPixelBilinear8GI(sx, sy, job.sw, job.sh, (const unsigned char*)job.data)
                                  : MP_getPixelBilinearGI(sx, sy, job.sw, job.sh, (const unsigned short*)job.data);
                out[x] = grey((uint32_t)v >> 8);
                break;
            }
            case 1:
                nearest(job, sx, sy, &r, &g, &b);
                // Red and blue may vary in their low byte, but green must be exactly 0. The
                // checkerboard follows the output coordinates, not the letterbox corner.
                if (r >= 0xFF00 && g == 0 && b >= 0xFF00)
                    out[x] = grey(((x & 15) < 8) == ((y & 15) < 8) ? 0x2Fu : 0x4Fu);
                else
                    out[x] = 0xFF000000u | ((uint32_t)(r >> 8) << 16) | ((uint32_t)(g >> 8) << 8) | (uint32_t)(b >> 8);
                break;
            case 2:
                nearest(job, sx, sy, &r, &g, &b);
                // Maps 0 to 63, 32,768 to 127 and 65,535 to 191, so the picture uses the middle
                // half of the byte range.
                out[x] = 0xFF000000u | ((uint32_t)((r + 32767) >> 9) << 16) | ((uint32_t)((g + 32767) >> 9) << 8) |
                         (uint32_t)((b + 32767) >> 9);
                break;
            default:
                nearest(job, sx, sy, &r, &g, &b);
                // The sum of two 16-bit values has 17 bits, so a shift by 9 leaves a byte: 131,070
                // gives 255.
                out[x] = grey((uint32_t)(r + g) >> 9);
                break;
            }
        }
    }
}

}  // namespace

int MP_RenderTextureThumbnail(int W, int H, uint32_t* dst, int slot)
{
    // The cast turns a negative slot into a huge number, so one compare covers both ends.
    if ((unsigned)slot >= MP_TEXTURE_SLOTS || !dst || W <= 0 || H <= 0)
        return 0;
    const void* data = MP_GetTextureData(slot);
    const int sw = MP_GetTextureWidth(slot);
    const int sh = MP_GetTextureHeight(slot);
    if (!data || sw <= 0 || sh <= 0)
        return 0;
    ThumbnailJob job{};
    job.dst = dst;
    job.W = W;
    job.sw = sw;
    job.sh = sh;
    job.data = data;
    job.eightBit = MP_GetTextureBytesPerPixel(slot) == 3;
    job.kind = MP_GetTextureKind(slot);
    job.box = MP_LetterboxOf(W, H, sw, sh);
    MP_FillOutsideRect(dst, W, H, W, job.box, MP_BackgroundFill());
    // The worker's default case would draw any other kind as kind 3; this test keeps those out,
    // and they still return 1.
    if (job.kind >= 0 && job.kind <= 3)
        MP_RunRenderBands(MP_TextureThumbnailWorker, &job, job.box.top, job.box.bottom);
    return 1;
}
