/*
 * Stamps small tiles of a dust texture onto a copy of the picture and darkens or lightens the
 * pixels beneath. The driver reads the settings, marks which tile rows hold dust, draws all
 * particle positions on one thread and then runs the worker over bands of rows. Each band walks
 * the whole particle list in the same order, so overlapping particles combine alike however the
 * rows are divided. An optional blend follows, and the destination is written last.
 */
#include "engine/operators/painting/dust_overlay.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/painting/structure_blend.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/texture_store.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kMaxParticles = 256;
constexpr int kDustTile = 128;
constexpr int kTiles = 16;
constexpr int kEmpty = 65000;

// The worker only reads the job; positions and row flags must be filled before the rows start.
struct DustJob : MP_StructureBlendJob {
    const uint16_t* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    int side = 0;         // n, a particle's side in pixels
    // -1 to 1; the sign chooses darkening or lightening, the size how much.
    float strength = 0.0f;
    int count = 0;        // particles
    int x[kMaxParticles] = {};
    int y[kMaxParticles] = {};
    // 1 where a tile row, or the row below it, holds dust.
    int rowFlags[kTiles * kDustTile] = {};
};

void buildRowFlags(DustJob* job)
{
    bool dusty[kTiles * kDustTile];
    for (int t = 0; t < kTiles; ++t)
        for (int r = 0; r < kDustTile; ++r) {
            // Tile t sits at column t % 4 and row t / 4 of the grid: tile 6 starts at texel column
            // 256, row 128.
            const uint16_t* row = job->texture +
                                  ((int64_t)((t / 4) * kDustTile + r) * job->textureWidth + (t % 4) * kDustTile) * 3;
            bool any = false;
            for (int c = 0; c < kDustTile && !any; ++c)
                any = row[3 * c + 1] < kEmpty;
            dusty[t * kDustTile + r] = any;
        }
    for (int t = 0; t < kTiles; ++t)
        for (int r = 0; r < kDustTile; ++r) {
            const int i = t * kDustTile + r;
            // Bilinear sampling also reads the row below, so dust in row 40 alone flags rows 39
            // and 40. The last row of a tile has no successor within it.
            job->rowFlags[i] = dusty[i] || (r < kDustTile - 1 && dusty[i + 1]) ? 1 : 0;
        }
}

}  // namespace

void MP_DustParticleWorker(TaskFuncParams task)
{
    const DustJob& job = MP_JobOf<DustJob>(task);
    const int n = job.side;
    // A small size slider can truncate the side to 0, which the divisions below could not take.
    if (n <= 0)
        return;
    const int half = n >> 1;
    const float step = 128.0f / (float)n;
    const int width = job.width;
    const bool darken = job.strength >= 0.0f;
    // Strength as a 10-bit fraction: 0.5 or -0.5 gives 512.
    const int m = darken ? (int)(job.strength * 1024.0f) : (int)(job.strength * -1024.0f);
    for (int i = 0; i < job.count; ++i) {
        const int t = i % kTiles;
        const int top = job.y[i] - half;
        const int left = job.x[i] - half;
        // Clips the particle to the band's rows and the picture's columns. Writing only its own
        // rows is what lets bands run side by side.
        const int j0 = std::max(0, task.rowBegin - top);
        const int j1 = std::min(n, task.rowEnd - top);
        const int k0 = std::max(0, -left);
        const int k1 = std::min(n, width - left);
        for (int j = j0; j < j1; ++j) {
            // Skips a whole pixel row when its texels hold no dust; the minimum keeps rounding
            // inside the tile.
            const int flagRow = std::min(kDustTile - 1, (int)((float)j * step));
            if (!job.rowFlags[t * kDustTile + flagRow])
                continue;
            const float ty = (float)j / (float)n * 128.0f + (float)((t / 4) * kDustTile);
            // left may be negative; starting at k0 brings the first write back to column 0.
            uint16_t* row = job.destination + ((int64_t)(top + j) * width + left) * 3;
            for (int k = k0; k < k1; ++k) {
                const float tx = (float)k * step + (float)((t % 4) * kDustTile);
                const int v = MP_getPixelBilinearGI(tx, ty, job.textureWidth, job.textureHeight, job.texture);
                if (v >= kEmpty)
                    continue;
                uint16_t* p = row + 3 * (int64_t)k;
                if (darken) {
                    // Factor out of 1024, smaller for darker dust: m = 512 and v = 32768 give 256
                    // - 512 + 1024 = 768, so the pixel keeps three quarters.
                    const int f = ((v * m) >> 16) - m + 1024;
                    for (int c = 0; c < 3; ++c)
                        p[c] = (uint16_t)(((int)p[c] * f) >> 10);
                } else {
                    // Adds the dust's darkness times the strength: with m = 512, v = 45000 and a
                    // pixel of 10000, d is 20000 and the result 15000 + 5000 = 20000. Bright
                    // pixels stop at 65535.
                    const int d = kEmpty - v;
                    for (int c = 0; c < 3; ++c) {
                        const int value = (int)p[c];
                        p[c] = (uint16_t)std::min(65535, (((value + d) * m) >> 10) + (((1024 - m) * value) >> 10));
                    }
                }
            }
        }
    }
}

int MP_calcPixelStructureDust(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int slot = MP_PaintingTextureSlot(params->p[0][0], 7, 61);
    const void* texture = slot >= 0 ? MP_GetTextureData(slot) : nullptr;
    const int tw = MP_GetTextureWidth(slot);
    const int th = MP_GetTextureHeight(slot);
    // The tile grid needs the full 512 x 512.
    if (!texture || tw < 4 * kDustTile || th < 4 * kDustTile || MP_GetTextureBytesPerPixel(slot) != 6)
        return MP_OUTOFMEMORY;
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(imageBytes));
    if (!scratch)
        return MP_OUTOFMEMORY;

    auto job = std::make_unique<DustJob>();
    job->width = width;
    job->height = height;
    if (MP_PrepareOperatorTail(job.get(), params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    job->texture = static_cast<const uint16_t*>(texture);
    job->textureWidth = tw;
    job->textureHeight = th;
    // The slider is not limited to 1 here, only the count is: 0 gives 1 particle, 1 gives 128.
    job->count = std::clamp(MP_TruncToInt(params->p[1][0] * 127.0f + 1.0f), 0, kMaxParticles);
    // A picture 1920 pixels on its longer side with the slider at 0.5 gives a scale of 1.5 and a
    // side of 192 pixels.
    const float scale = (float)std::max(width, height) * MP_PaintingUnit(params->p[2][0]) / 640.0f;
    job->side = (int)(scale * 128.0f);
    // The middle of the slider gives 0, which leaves the pixels unchanged.
    job->strength = 2.0f * MP_PaintingUnit(params->p[3][0]) - 1.0f;
    const float shiftX = MP_PaintingUnit(params->p[5][0]);
    const float shiftY = MP_PaintingUnit(params->p[5][1]);

    // Drawn into a copy, so a cancelled run leaves the destination as it came.
    MP_CopyFrame(source, scratch, imageBytes);
    // Must come before the position loop. Each particle takes two numbers, x first, so changing
    // the order or number of draws moves the dust for existing settings.
    MP_PaintingRandomStart((int)(MP_PaintingUnit(params->p[4][0]) * 1000.0f));
    buildRowFlags(job.get());
    for (int i = 0; i < job->count; ++i) {
        // Random place plus shift, wrapped once: in a width of 1000, a draw of 0.9 with a shift of
        // 0.3 gives 1200 and lands at 200.
        int x = (int)((float)(MP_Random() & 0x7FFF) / 32767.0f * (float)width + (float)width * shiftX);
        if (x >= width)
            x -= width;
        int y = (int)((float)(MP_Random() & 0x7FFF) / 32767.0f * (float)height + (float)height * shiftY);
        if (y >= height)
            y -= height;
        job->x[i] = x;
        job->y[i] = y;
    }

    job->destination = scratch;
    MP_RunPaintingRows(MP_DustParticleWorker, job.get(), params, height, MP_PROGRESS_NEVER);
    // Otherwise the stamped scratch image is already the result.
    if (job->masked) {
        // Each pixel reads only its own source and effect value, so the
        // blend can write over the particle image.
        job->source = source;
        job->effect = scratch;
        MP_RunStructureBlend(job.get(), params);
    }
    MP_CopyScratchToDestination(scratch, destination, imageBytes);
    return MP_SUCCESS;
}
