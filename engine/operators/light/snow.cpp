#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/light/sky_operators.h"
#include "engine/params.h"
#include "engine/resample/image_copy.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/texture_store.h"

#include <algorithm>

namespace {

const int kSnowSlot = 32;
const int kSnowLayers = 10;
// The texture is a grid of 64 x 64 cells: eight columns of flake shapes by
// size class, then one column of ten masks.
const int kCell = 64;
const int kTextureWidth = 9 * kCell;
const int kTextureHeight = 10 * kCell;

struct Flake {
    int32_t s;
    int32_t c[3];
    int32_t m[3];
    int32_t w[3];
    int32_t x, y;
};
static_assert(sizeof(Flake) == 48, "twelve 32-bit fields a flake");

struct SnowJob : MP_OperatorJob {
    const Flake* flakes = nullptr;
    int64_t flakeCount = 0;
    const uint16_t* texture = nullptr;
    int textureWidth = 0;
    uint16_t* image = nullptr;  // drawn in place
};

// Adds cell rows [j0, j1) of the flake, at image rows y + j - shift.
inline void addFlakeRows(const SnowJob& job, const Flake& flake, int e, int j0, int j1, int shift)
{
    const int width = job.width;
    const int64_t stride = (int64_t)job.textureWidth * 3;
    // Columns that need no wrap: the whole window when it lies inside the picture.
    const bool inside = flake.x + e >= 0 && flake.x + 63 - e < width;
    for (int j = j0; j < j1; ++j) {
        uint16_t* row = job.image + (int64_t)(flake.y + j - shift) * width * 3;
        const uint16_t* shape[3];
        const uint16_t* mask[3];
        for (int k = 0; k < 3; ++k) {
            shape[k] = job.texture + (int64_t)(kCell * flake.s + j) * stride + (int64_t)kCell * flake.c[k] * 3 + 1;
            mask[k] = job.texture + (int64_t)(kCell * flake.m[k] + j) * stride + (int64_t)(8 * kCell) * 3 + 1;
        }
        for (int i = e; i <= 63 - e; ++i) {
            int X = flake.x + i;
            if (!inside) {
                if (X < 0)
                    X += width;
                else if (X >= width)
                    X -= width;
                if (X < 0 || X >= width)
                    continue;
            }
            int64_t sum = 0;
            for (int k = 0; k < 3; ++k) {
                const int P = shape[k][3 * i];
                const int M = mask[k][3 * i];
                sum += ((int64_t)flake.w[k] * (((M >> 1) * (P >> 1)) >> 14)) >> 14;
            }
            uint16_t* p = row + 3 * (int64_t)X;
            for (int c = 0; c < 3; ++c)
                p[c] = (uint16_t)std::min<int64_t>(65535, p[c] + sum);
        }
    }
}

// Adds every flake to the rows of the band, in table order. A flake's cell
// rows e .. 63 - e fall on image rows y + j, or y + j - height past the
// bottom; only the cell rows that land in the band are visited.
void MP_SnowFlakeWorker(TaskFuncParams task)
{
    const SnowJob& job = MP_JobOf<SnowJob>(task);
    const int height = job.height, b0 = task.rowBegin, b1 = task.rowEnd;
    for (int64_t f = 0; f < job.flakeCount; ++f) {
        const Flake& flake = job.flakes[f];
        const int e = std::min(31, std::max(0, 3 * flake.s));
        const int first = e, end = 64 - e;
        // Rows above the bottom edge: y + j in [b0, b1), and b1 <= height.
        int j0 = std::max(first, b0 - flake.y), j1 = std::min(end, b1 - flake.y);
        if (j0 < j1)
            addFlakeRows(job, flake, e, j0, j1, 0);
        // Rows wrapped to the top: y + j - height in [b0, b1).
        j0 = std::max(first, b0 - flake.y + height);
        j1 = std::min(end, b1 - flake.y + height);
        if (j0 < j1)
            addFlakeRows(job, flake, e, j0, j1, height);
    }
}

}  // namespace

int MP_calcPixelSnow(int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    const float ps = params->previewscalingfactor;
    const float perLayer = (p[0][0] * 0.99f + 0.01f) * 40000.0f * ps;
    const int n = perLayer > 0.0f && perLayer < 1e8f ? (int)perLayer : 0;
    const float z = p[1][0] * 0.99f + 0.01f;
    const float e = p[2][0] * 5.065918e-6f;

    SnowJob job;
    job.width = width;
    job.height = height;
    // A texture of another size or depth would be read past its end: no flakes.
    const void* texture = MP_GetTextureData(kSnowSlot);
    if (texture && MP_GetTextureWidth(kSnowSlot) >= kTextureWidth && MP_GetTextureHeight(kSnowSlot) >= kTextureHeight &&
        MP_GetTextureBytesPerPixel(kSnowSlot) == 6) {
        job.texture = static_cast<const uint16_t*>(texture);
        job.textureWidth = MP_GetTextureWidth(kSnowSlot);
    }
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // Every buffer first: nothing is drawn when one is missing.
    const uint64_t flakeCount = (uint64_t)n * kSnowLayers;
    MP_OperatorPlane table(std::max<uint64_t>(1, flakeCount) * sizeof(Flake));
    if (!table)
        return MP_OUTOFMEMORY;
    uint16_t* kept = nullptr;
    if (!MP_SkyImageBuffer(job.masked, width, height, &kept))
        return MP_OUTOFMEMORY;
    if (kept)
        MP_MT_CopyImage(source, kept, width, height);
    // With two buffers the flakes go into the destination; the source is only read.
    if (destination != source)
        MP_MT_CopyImage(source, destination, width, height);

    MP_SetRandomSeed(0x12345678);
    if (job.texture && n > 0) {
        Flake* flakes = table.as<Flake>();
        for (int L = 0; L < kSnowLayers; ++L)
            for (int i = 0; i < n; ++i) {
                Flake& f = flakes[(int64_t)L * n + i];
                f.s = std::max(0, 9 - (int)((float)MP_Random() * ((float)L * ps) / 32768.0f * z));
                f.s = std::min(f.s, 9);
                for (int k = 0; k < 3; ++k)
                    f.c[k] = MP_Random() & 7;
                for (int k = 0; k < 3; ++k)
                    f.m[k] = MP_Random() % 10;
                for (int k = 0; k < 3; ++k)
                    f.w[k] = (int)((float)MP_Random() * e * 16384.0f);
                f.x = (int)((float)MP_Random() * ((float)width / 32768.0f));
                f.y = (int)((float)MP_Random() * ((float)height / 32768.0f));
            }
        job.flakes = flakes;
        job.flakeCount = (int64_t)flakeCount;
        job.image = destination;
        const int threads = std::max(1, MP_UI_GetIdealThreadCount());
        TaskFuncParams task = MP_OperatorTask(&job, params);
        MP_RunBands(MP_SnowFlakeWorker, &task, height, threads);
    }
    if (!kept)
        return MP_SUCCESS;
    return MP_RunFinalBlend(width, height, kept, destination, destination, params, 4);
}
