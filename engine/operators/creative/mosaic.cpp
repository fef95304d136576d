// Photo and theme mosaics: a store of tiles built once per call in the
// calling thread, then one task per row of cells that matches every cell
// against the whole store and writes the tinted winner into the composite.

#include "engine/operators/creative/mosaic.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/params.h"
#include "engine/resample/region_resample.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/task_runner.h"
#include "engine/texture_store.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

#define MP_MOSAIC_MIN_TILE 5
#define MP_MOSAIC_MAX_REGIONS 10
#define MP_MOSAIC_POWERS 5
#define MP_MOSAIC_ORIENTATIONS 4
#define MP_THEME_FIRST_SLOT 540
#define MP_THEME_COUNT 3
#define MP_THEME_GRID 6

const float kTilePowers[MP_MOSAIC_POWERS] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};

struct MosaicJob : MP_OperatorJob {
    int tileWidth = 0, tileHeight = 0;
    int64_t tileValues = 0;  // 16-bit values of one tile
    int tileCount = 0;
    float colourShare = 0.0f;  // b
    const uint16_t* tiles = nullptr;
    uint16_t* composite = nullptr;
    bool vector = false;
};

// The side of a tile: fraction z of the picture's side, at least 5 pixels;
// a preset's fraction above 1 gives no more than the picture.
int tileSide(int side, float fraction)
{
    return std::max(MP_MOSAIC_MIN_TILE, std::min(MP_TruncToInt((float)side * fraction), std::max(side, 1)));
}

// ---- the tile store ------------------------------------------------------

// The tone variant of `tile` with `power`, read through the orientation's
// mirrors: each channel int((v / 65535)^power x 65535).
void tileVariant(const uint16_t* tile, uint16_t* out, int tw, int th, float power, bool mirrorRows,
                 bool mirrorColumns)
{
    for (int y = 0; y < th; ++y) {
        const uint16_t* in = tile + (int64_t)(mirrorRows ? th - 1 - y : y) * tw * 3;
        uint16_t* o = out + (int64_t)y * tw * 3;
        for (int x = 0; x < tw; ++x) {
            const uint16_t* p = in + (int64_t)(mirrorColumns ? tw - 1 - x : x) * 3;
            for (int c = 0; c < 3; ++c)
                o[3 * x + c] = (uint16_t)(int)(std::pow((float)p[c] * MP_FLOAT_PIXEL_UNIT, power) * 65535.0f);
        }
    }
}

void MP_MosaicTilePower(const uint16_t* tile, uint16_t* out, int tw, int th, float power)
{
    tileVariant(tile, out, tw, th, power, false, false);
}

void MP_MosaicTileVFlip(const uint16_t* tile, uint16_t* out, int tw, int th, float power)
{
    tileVariant(tile, out, tw, th, power, true, false);
}

void MP_MosaicTileHFlip(const uint16_t* tile, uint16_t* out, int tw, int th, float power)
{
    tileVariant(tile, out, tw, th, power, false, true);
}

void MP_MosaicTileRotate180(const uint16_t* tile, uint16_t* out, int tw, int th, float power)
{
    tileVariant(tile, out, tw, th, power, true, true);
}

// Resamples the source rectangle [x0 x width, x1 x width) x [y0 x height, y1
// x height) (fractions) to one tile and appends its tone variants at tile
// `count`, power by power, each with its flips when asked. The new count,
// or -1 when the resampler cannot run.
int MP_MosaicAddTiles(int count, int tw, int th, int width, int height, float x0, float y0, float x1, float y1,
                      int64_t tileValues, const uint16_t* source, uint16_t* oneTile, uint16_t* store, bool flips)
{
    if (MP_MT_ResampleImage((float)tw, (float)th, (float)tw, (float)width, (float)height, x0 * (float)width,
                            y0 * (float)height, x1 * (float)width, y1 * (float)height, source, oneTile)
        != MP_SUCCESS)
        return -1;
    for (float power : kTilePowers) {
        MP_MosaicTilePower(oneTile, store + count++ * tileValues, tw, th, power);
        if (!flips)
            continue;
        MP_MosaicTileVFlip(oneTile, store + count++ * tileValues, tw, th, power);
        MP_MosaicTileHFlip(oneTile, store + count++ * tileValues, tw, th, power);
        MP_MosaicTileRotate180(oneTile, store + count++ * tileValues, tw, th, power);
    }
    return count;
}

// ---- matching ------------------------------------------------------------

// The sum of |a - b| over n 16-bit values.
inline int64_t rowDistance(const uint16_t* a, const uint16_t* b, int n)
{
    int64_t sum = 0;
    for (int i = 0; i < n; ++i)
        sum += std::abs((int)a[i] - (int)b[i]);
    return sum;
}

// The same sixteen values at a time: |a - b| of unsigned values is the sum
// of the two saturated differences. madd sums pairs as signed values, so
// each difference is offset by -32,768 (the top bit flipped) and the offsets
// are added back at the end; the lanes hold any row of a tile up to 500,000
// values.
MP_AVX2 int64_t rowDistanceAvx2(const uint16_t* a, const uint16_t* b, int n)
{
    __m256i lanes = _mm256_setzero_si256();
    const __m256i ones = _mm256_set1_epi16(1);
    const __m256i flip = _mm256_set1_epi16((short)0x8000);
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m256i va = _mm256_loadu_si256((const __m256i*)(a + i));
        const __m256i vb = _mm256_loadu_si256((const __m256i*)(b + i));
        const __m256i d = _mm256_or_si256(_mm256_subs_epu16(va, vb), _mm256_subs_epu16(vb, va));
        lanes = _mm256_add_epi32(lanes, _mm256_madd_epi16(_mm256_xor_si256(d, flip), ones));
    }
    alignas(32) int32_t part[8];
    _mm256_store_si256((__m256i*)part, lanes);
    int64_t sum = (int64_t)i * 32768;
    for (int32_t v : part)
        sum += v;
    for (; i < n; ++i)
        sum += std::abs((int)a[i] - (int)b[i]);
    return sum;
}

// The tile that differs least from the cell: row by row the distance grows by
// (row sum >> 8); a tile is dropped once it is not below the best, and only
// a strictly smaller full distance wins, so the first of equal tiles stays.
int bestTile(const MosaicJob& job, const uint16_t* cell, int cellWidth, int cellHeight)
{
    const int64_t stride = (int64_t)job.width * 3;
    const int64_t tileStride = (int64_t)job.tileWidth * 3;
    const int n = cellWidth * 3;
    int64_t best = 2147483647;
    int winner = 0;
    for (int t = 0; t < job.tileCount; ++t) {
        const uint16_t* tile = job.tiles + t * job.tileValues;
        int64_t distance = 0;
        int y = 0;
        for (; y < cellHeight; ++y) {
            const int64_t row = job.vector ? rowDistanceAvx2(cell + y * stride, tile + y * tileStride, n)
                                           : rowDistance(cell + y * stride, tile + y * tileStride, n);
            distance += row >> 8;
            if (distance >= best)
                break;
        }
        if (y == cellHeight) {
            best = distance;
            winner = t;
        }
    }
    return winner;
}

// One cell: match, mean colour, then the winner tinted by b towards the
// cell's colour at the tile pixel's own brightness.
void fillCell(const MosaicJob& job, int x0, int y0)
{
    const int cellWidth = std::min(job.tileWidth, job.width - x0);
    const int cellHeight = std::min(job.tileHeight, job.height - y0);
    const int64_t stride = (int64_t)job.width * 3;
    const uint16_t* cell = job.source + y0 * stride + (int64_t)x0 * 3;
    const uint16_t* tile = job.tiles + bestTile(job, cell, cellWidth, cellHeight) * job.tileValues;

    int64_t sum[3] = {0, 0, 0};
    for (int y = 0; y < cellHeight; ++y)
        for (int x = 0; x < cellWidth; ++x)
            for (int c = 0; c < 3; ++c)
                sum[c] += cell[y * stride + 3 * x + c];
    const int64_t count = std::max<int64_t>(1, (int64_t)cellWidth * cellHeight);
    const int mean[3] = {(int)(sum[0] / count), (int)(sum[1] / count), (int)(sum[2] / count)};
    const float k = MP_FLOAT_PIXEL_UNIT;
    const float level = std::max(0.001f, (float)(mean[0] + mean[1] + mean[2]) / 3.0f * k);
    const float b = job.colourShare;
    const float invLevel = 1.0f / level;
    uint16_t* out = job.composite + y0 * stride + (int64_t)x0 * 3;
    for (int y = 0; y < cellHeight; ++y)
        for (int x = 0; x < cellWidth; ++x) {
            const uint16_t* t = tile + (int64_t)y * job.tileWidth * 3 + 3 * x;
            const float brightness = (float)(t[0] + t[1] + t[2]) / 3.0f * k;
            uint16_t* o = out + y * stride + 3 * x;
            for (int c = 0; c < 3; ++c) {
                const float tinted = std::min(65535.0f, (float)mean[c] * brightness * invLevel);
                o[c] = (uint16_t)MP_TruncToU16((float)t[c] * (1.0f - b) + tinted * b);
            }
        }
}

// The row of cells whose top row is the task's first row.
void MP_MosaicTileWorker(TaskFuncParams task)
{
    const MosaicJob& job = MP_JobOf<MosaicJob>(task);
    for (int x0 = 0; x0 < job.width; x0 += job.tileWidth)
        fillCell(job, x0, task.rowBegin);
}

// ---- the driver ----------------------------------------------------------

// The working memory of a call: composite, tile store and one tile.
struct MosaicBuffers {
    MP_OperatorPlane composite, store, oneTile;
    MosaicBuffers(uint64_t compositeBytes, uint64_t storeBytes, uint64_t tileBytes)
        : composite(compositeBytes), store(storeBytes), oneTile(tileBytes)
    {
    }
    explicit operator bool() const { return composite && store && oneTile; }
};

// Rows of cells, one task each, a wait after every T of them; then the final
// blend of the composite with the source.
int matchAndBlend(MosaicJob& job, unsigned short* source, unsigned short* destination, MP_Params* params)
{
    job.source = source;
    job.vector = MP_OperatorVectorPath();
    TaskFuncParams task = MP_OperatorTask(&job, params);
    const int threads = std::max(1, MP_UI_GetIdealThreadCount());
    int queued = 0;
    for (int64_t y0 = 0; y0 < job.height; y0 += job.tileHeight) {
        task.rowBegin = (int)y0;
        task.rowEnd = (int)std::min<int64_t>(y0 + job.tileHeight, job.height);
        runTask(MP_MosaicTileWorker, &task);
        if (++queued == threads) {
            waitForTasks();
            queued = 0;
            MP_ReportOperatorProgress((float)y0 / (float)job.height);
        }
    }
    waitForTasks();
    const int blended = MP_RunFinalBlend(job.width, job.height, source, job.composite, destination, params, 4);
    if (blended != MP_SUCCESS)
        return blended;
    MP_ReportOperatorProgress(1.0f);
    return MP_SUCCESS;
}

void setTiles(MosaicJob& job, int width, int height, float fraction, float colourShare)
{
    job.width = width;
    job.height = height;
    job.tileWidth = tileSide(width, fraction);
    job.tileHeight = tileSide(height, fraction);
    job.tileValues = (int64_t)job.tileWidth * job.tileHeight * 3;
    job.colourShare = colourShare;
}

}  // namespace

int MP_calcPixelFotoMosaik(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->p[2][0]}))
        return MP_KeepInput(width, height, source, destination);
    MosaicJob job;
    setTiles(job, width, height, (1.0f - params->p[0][0]) * 0.022f + 0.008f, params->p[2][0]);
    const int regions =
        std::clamp(MP_TruncToInt((params->p[1][0] + 0.001f) * 9.0f + 1.0f), 1, MP_MOSAIC_MAX_REGIONS);
    const int tiles = MP_MOSAIC_POWERS * MP_MOSAIC_ORIENTATIONS * regions * regions;
    uint64_t imageBytes = 0;
    if (!MP_EffectImageBytes(width, height, &imageBytes))
        return MP_OUTOFMEMORY;
    const uint64_t tileBytes = (uint64_t)job.tileValues * 2;
    const MosaicBuffers buffers(imageBytes, tileBytes * tiles, tileBytes);
    if (!buffers)
        return MP_OUTOFMEMORY;
    uint16_t* store = buffers.store.as<uint16_t>();
    for (int i = 0; i < regions; ++i)
        for (int j = 0; j < regions; ++j) {
            job.tileCount = MP_MosaicAddTiles(job.tileCount, job.tileWidth, job.tileHeight, width, height,
                                              (float)j / (float)regions, (float)i / (float)regions,
                                              (float)(j + 1) / (float)regions, (float)(i + 1) / (float)regions,
                                              job.tileValues, source, buffers.oneTile.as<uint16_t>(), store, true);
            if (job.tileCount < 0)
                return MP_OUTOFMEMORY;
        }
    job.tiles = store;
    job.composite = buffers.composite.as<uint16_t>();
    return matchAndBlend(job, source, destination, params);
}

int MP_calcPixelThemeMosaik(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[1][0], params->p[2][0]}))
        return MP_KeepInput(width, height, source, destination);
    const int slot =
        MP_THEME_FIRST_SLOT + std::clamp(MP_TruncToInt(params->p[0][0] * 2.0f + 0.05f), 0, MP_THEME_COUNT - 1);
    const auto* texture = (const uint16_t*)MP_GetTextureData(slot);
    const int textureWidth = MP_GetTextureWidth(slot);
    const int pictureWidth = textureWidth / MP_THEME_GRID;
    const int pictureHeight = MP_GetTextureHeight(slot) / MP_THEME_GRID;
    if (!texture || MP_GetTextureBytesPerPixel(slot) != 6 || pictureWidth < 1 || pictureHeight < 1)
        return MP_OUTOFMEMORY;

    MosaicJob job;
    setTiles(job, width, height, (1.0f - params->p[1][0]) * 0.026f + 0.004f, params->p[2][0]);
    const int tiles = MP_MOSAIC_POWERS * MP_THEME_GRID * MP_THEME_GRID;
    uint64_t imageBytes = 0;
    if (!MP_EffectImageBytes(width, height, &imageBytes))
        return MP_OUTOFMEMORY;
    const uint64_t tileBytes = (uint64_t)job.tileValues * 2;
    const MosaicBuffers buffers(imageBytes, tileBytes * tiles, tileBytes);
    const MP_OperatorPlane picture(MP_ImageBytes(pictureWidth, pictureHeight, 6));
    if (!buffers || !picture)
        return MP_OUTOFMEMORY;
    uint16_t* store = buffers.store.as<uint16_t>();
    uint16_t* pixels = picture.as<uint16_t>();
    const int64_t pictureRow = (int64_t)pictureWidth * 3;
    for (int sy = 0; sy < MP_THEME_GRID; ++sy)
        for (int sx = 0; sx < MP_THEME_GRID; ++sx) {
            const uint16_t* from =
                texture + ((int64_t)sy * pictureHeight * textureWidth + (int64_t)sx * pictureWidth) * 3;
            for (int y = 0; y < pictureHeight; ++y)
                std::memcpy(pixels + y * pictureRow, from + (int64_t)y * textureWidth * 3, (size_t)pictureRow * 2);
            job.tileCount = MP_MosaicAddTiles(job.tileCount, job.tileWidth, job.tileHeight, pictureWidth,
                                              pictureHeight, 0.0f, 0.0f, 1.0f, 1.0f, job.tileValues, pixels,
                                              buffers.oneTile.as<uint16_t>(), store, false);
            if (job.tileCount < 0)
                return MP_OUTOFMEMORY;
        }
    job.tiles = store;
    job.composite = buffers.composite.as<uint16_t>();
    return matchAndBlend(job, source, destination, params);
}
