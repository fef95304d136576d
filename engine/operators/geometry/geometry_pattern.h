#pragma once

// The geometric operator pattern: for every destination pixel an operator's
// mapping gives the source position (sx, sy) whose colour lands there; inside
// the picture (0 <= sx < width and 0 <= sy < height, tested on the floats, so
// a position that is not a number is outside) the colour is the bilinear
// sample of the source, outside it is black. The workers write the engine's
// scratch image, which the driver copies over the destination after the last
// round, so an in-place call sees the same picture as two buffers.
//
// A mapping is a small record with
//   struct Row;                                  per-row terms
//   Row row(int y) const;
//   template <bool Masked>
//   void position(const Row&, int x, float* sx, float* sy) const;
// The Masked argument lets a mapping keep the masked worker's own order of
// operations where that differs from the plain worker's.

#include "engine/filters/masked_worker.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/task_runner.h"

#include <cstdint>

struct MP_Params;

inline bool MP_GeometryInside(float sx, float sy, float width, float height)
{
    return sx >= 0.0f && sx < width && sy >= 0.0f && sy < height;
}

// Plain rows: the sample as three 16-bit values, black outside.
template <class Map>
inline void MP_GeometryPlainRows(const TaskFuncParams& band, const MP_OperatorJob& job, const Map& map)
{
    const int w = job.width, h = job.height;
    const float fw = (float)w, fh = (float)h;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const typename Map::Row row = map.row(y);
        uint16_t* d = job.destination + (int64_t)y * w * 3;
        for (int x = 0; x < w; ++x, d += 3) {
            float sx, sy;
            map.template position<false>(row, x, &sx, &sy);
            if (MP_GeometryInside(sx, sy, fw, fh))
                MP_getPixelBilinearS(sx, sy, w, h, job.source, d, d + 1, d + 2);
            else
                d[0] = d[1] = d[2] = 0;
        }
    }
}

// Masked rows: the float sample (or black) through the frame's masked sequence.
template <class Map>
inline void MP_GeometryMaskedRows(const TaskFuncParams& band, const MP_OperatorJob& job, const Map& map)
{
    const int w = job.width, h = job.height;
    const float fw = (float)w, fh = (float)h;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const typename Map::Row row = map.row(y);
        const int64_t offset = (int64_t)y * w * 3;
        MP_MaskedRow(job.tail, y, 0, w, job.source + offset, 3, job.destination + offset, 3,
                     [&](int x, const float3&) {
                         float sx, sy;
                         map.template position<true>(row, x, &sx, &sy);
                         if (MP_GeometryInside(sx, sy, fw, fh))
                             return MP_getPixelBilinear(sx, sy, w, h, job.source);
                         return float3{0.0f, 0.0f, 0.0f};
                     });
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
};

// The pattern's driver steps: scratch image (MP_OUTOFMEMORY when it cannot
// be had, or when the geometry state cannot), geometry sets of the region
// row, the table pass, masked or plain worker in the effect rounds, and the
// copy of the scratch image over the destination unless the run was
// cancelled. Returns MP_SUCCESS otherwise, also after a cancel.
int MP_RunGeometryPattern(int width, int height, const unsigned short* source, unsigned short* destination,
                          MP_Params* params, const MP_GeometryRun& run);
