#pragma once

// The geometric operator pattern: for every destination pixel an operator's
// mapping gives the source position (sx, sy) whose colour lands there; inside
// the picture (0 <= sx < width and 0 <= sy < height, tested on the floats, so
// a position that is not a number is outside) the colour is the bilinear
// sample of the source (the arithmetic of MP_getPixelBilinearS, or of
// MP_getPixelBilinear in the masked worker), outside it is black. The workers
// write the engine's scratch image, which the driver copies over the
// destination after the last round, so an in-place call sees the same picture
// as two buffers.
//
// A mapping is a small record with
//   struct Row;                                  per-row terms
//   Row row(int y) const;
//   template <bool Masked>
//   void position(const Row&, int x, float* sx, float* sy) const;
// The Masked argument lets a mapping keep the masked worker's own order of
// operations where that differs from the plain worker's. A mapping may give
// instead
//   void positions(const Row&, int x0, int n, float* sx, float* sy) const;
// for the n <= MP_GEOMETRY_TILE_WIDTH pixels from x0 of a row at once (the
// same positions for both workers).

#include "engine/filters/masked_worker.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/task_runner.h"

#include <cstdint>

struct MP_Params;

inline bool MP_GeometryInside(float sx, float sy, float width, float height)
{
    return sx >= 0.0f && sx < width && sy >= 0.0f && sy < height;
}

// The bilinear sample of a position that passed the inside test, as the
// clamped samplers compute it: truncated indices, the next column and row
// clamped to the last, 14-bit weights, the vertical blend first. Knowing the
// position is inside and finite spares the samplers' guards.
struct MP_InsideCell {
    const uint16_t* p;  // pixel (x0, y0)
    int64_t down;       // elements to the next row (0 on the last row)
    int right;          // elements to the next column (0 in the last column)
    int wx, wy;
};

inline MP_InsideCell MP_GeometryInsideCell(float sx, float sy, int width, int height, const uint16_t* source)
{
    const int ix = (int)sx, iy = (int)sy;
    return {source + ((int64_t)iy * width + ix) * 3, iy + 1 < height ? (int64_t)width * 3 : 0, ix + 1 < width ? 3 : 0,
            (int)((sx - (float)ix) * 16384.0f), (int)((sy - (float)iy) * 16384.0f)};
}

inline int MP_GeometryBlend(const MP_InsideCell& k, int c)
{
    const uint16_t* p = k.p + c;
    const int left = ((int)p[0] * (16384 - k.wy) + (int)p[k.down] * k.wy) >> 14;
    const int right = ((int)p[k.right] * (16384 - k.wy) + (int)p[k.right + k.down] * k.wy) >> 14;
    return (left * (16384 - k.wx) + right * k.wx) >> 14;
}

inline void MP_GeometrySample16(float sx, float sy, int width, int height, const uint16_t* source, uint16_t* d)
{
    const MP_InsideCell k = MP_GeometryInsideCell(sx, sy, width, height, source);
    d[0] = (uint16_t)MP_GeometryBlend(k, 0);
    d[1] = (uint16_t)MP_GeometryBlend(k, 1);
    d[2] = (uint16_t)MP_GeometryBlend(k, 2);
}

inline float3 MP_GeometrySampleF(float sx, float sy, int width, int height, const uint16_t* source)
{
    const MP_InsideCell k = MP_GeometryInsideCell(sx, sy, width, height, source);
    const float unit = 1.0f / 65535.0f;
    return {(float)MP_GeometryBlend(k, 0) * unit, (float)MP_GeometryBlend(k, 1) * unit,
            (float)MP_GeometryBlend(k, 2) * unit};
}

// The workers walk their band in columns of this many pixels: a turned or
// warped mapping then reads a compact patch of the source instead of a
// diagonal strip across the whole picture. Every pixel is computed on its
// own, so the order does not change a result.
#define MP_GEOMETRY_TILE_WIDTH 64

template <class Map>
concept MP_RunMapping = requires(const Map& map, const typename Map::Row& row, float* out) {
    map.positions(row, 0, 0, out, out);
};

// Plain rows: the sample as three 16-bit values, black outside.
template <class Map>
inline void MP_GeometryPlainRows(const TaskFuncParams& band, const MP_OperatorJob& job, const Map& map)
{
    const int w = job.width, h = job.height;
    const float fw = (float)w, fh = (float)h;
    for (int x0 = 0; x0 < w; x0 += MP_GEOMETRY_TILE_WIDTH) {
        const int x1 = x0 + MP_GEOMETRY_TILE_WIDTH < w ? x0 + MP_GEOMETRY_TILE_WIDTH : w;
        for (int y = band.rowBegin; y < band.rowEnd; ++y) {
            const typename Map::Row row = map.row(y);
            uint16_t* d = job.destination + ((int64_t)y * w + x0) * 3;
            [[maybe_unused]] float runX[MP_GEOMETRY_TILE_WIDTH], runY[MP_GEOMETRY_TILE_WIDTH];
            if constexpr (MP_RunMapping<Map>)
                map.positions(row, x0, x1 - x0, runX, runY);
            for (int x = x0; x < x1; ++x, d += 3) {
                float sx, sy;
                if constexpr (MP_RunMapping<Map>) {
                    sx = runX[x - x0];
                    sy = runY[x - x0];
                } else {
                    map.template position<false>(row, x, &sx, &sy);
                }
                if (MP_GeometryInside(sx, sy, fw, fh))
                    MP_GeometrySample16(sx, sy, w, h, job.source, d);
                else
                    d[0] = d[1] = d[2] = 0;
            }
        }
    }
}

// Masked rows: the float sample (or black) through the frame's masked sequence.
template <class Map>
inline void MP_GeometryMaskedRows(const TaskFuncParams& band, const MP_OperatorJob& job, const Map& map)
{
    const int w = job.width, h = job.height;
    const float fw = (float)w, fh = (float)h;
    for (int x0 = 0; x0 < w; x0 += MP_GEOMETRY_TILE_WIDTH) {
        const int x1 = x0 + MP_GEOMETRY_TILE_WIDTH < w ? x0 + MP_GEOMETRY_TILE_WIDTH : w;
        for (int y = band.rowBegin; y < band.rowEnd; ++y) {
            const typename Map::Row row = map.row(y);
            const int64_t offset = ((int64_t)y * w + x0) * 3;
            [[maybe_unused]] float runX[MP_GEOMETRY_TILE_WIDTH], runY[MP_GEOMETRY_TILE_WIDTH];
            if constexpr (MP_RunMapping<Map>)
                map.positions(row, x0, x1 - x0, runX, runY);
            MP_MaskedRow(job.tail, y, x0, x1, job.source + offset, 3, job.destination + offset, 3,
                         [&](int x, const float3&) {
                             float sx, sy;
                             if constexpr (MP_RunMapping<Map>) {
                                 sx = runX[x - x0];
                                 sy = runY[x - x0];
                             } else {
                                 map.template position<true>(row, x, &sx, &sy);
                             }
                             if (MP_GeometryInside(sx, sy, fw, fh))
                                 return MP_GeometrySampleF(sx, sy, w, h, job.source);
                             return float3{0.0f, 0.0f, 0.0f};
                         });
        }
    }
}

// What a geometry driver hands to the pattern.
struct MP_GeometryRun {
    MP_OperatorJob* job;      // operator fields filled; width, height, source, destination set here
    int blendRow;             // the region row is the next one
    TaskFunc plainWorker;
    TaskFunc maskedWorker;
    TaskFunc tableWorker;     // fills the first shared float table, or null
    int tableTasks;           // tasks of the table pass
    bool parallelCopy;        // final copy on the task runner instead of one block copy
    int progressCadence = MP_PROGRESS_EVERY_8TH_ROUND;  // progress after every n-th round
};

// The pattern's driver steps: scratch image (MP_OUTOFMEMORY when it cannot
// be had, or when the geometry state cannot), geometry sets of the region
// row, the table pass, masked or plain worker in the effect rounds, and the
// copy of the scratch image over the destination unless the run was
// cancelled. Returns MP_SUCCESS otherwise, also after a cancel.
int MP_RunGeometryPattern(int width, int height, const unsigned short* source, unsigned short* destination,
                          MP_Params* params, const MP_GeometryRun& run);
