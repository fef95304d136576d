/*
 * Turns destination pixels into source positions through polar coordinates. For a run of one row,
 * positions gets scaled radii and sine table indexes from MP_PolarRow and converts them back to x
 * and y. The shared sine table must be filled before either worker runs.
 */
#include "engine/operators/geometry/polar_map.h"

#include "engine/operators/frame/fast_path.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/operators/geometry/polar_row.h"
#include "engine/operators/geometry/sine_table.h"
#include "engine/shared_tables.h"

namespace {

static_assert(MP_GEOMETRY_TILE_WIDTH <= MP_POLAR_ROW_MAX, "a tile row fits the polar row");

struct PolarMap {
    const MP_PolarJob& job;
    bool vector;  // the AVX2 form of the polar row
    struct Row {
        float dy;
    };
    Row row(int y) const { return {(float)y - job.cy}; }
    void positions(const Row& row, int x0, int n, float* sx, float* sy) const
    {
        float r2[MP_POLAR_ROW_MAX];
        int index[MP_POLAR_ROW_MAX];
        MP_PolarRow(row.dy, job.cx, x0, n, job.radius, job.angle, job.twist, vector, r2, index);
        for (int i = 0; i < n; ++i) {
            // Minus sine and cosine add a quarter turn to the indexed angle, so an angle of -pi/2
            // without twist keeps directions unchanged.
            sx[i] = job.cx - r2[i] * MP_SharedFloatTable1[index[i]];
            // The mask wraps the cosine index: 60000 + 16384 becomes 10848.
            sy[i] = job.cy + r2[i] * MP_SharedFloatTable1[(index[i] + MP_SINE_TABLE_QUARTER) & 0xFFFF];
        }
    }
};

}  // namespace

void MP_PolarWorker(TaskFuncParams band)
{
    const MP_PolarJob& job = MP_JobOf<MP_PolarJob>(band);
    MP_GeometryPlainRows(band, job, PolarMap{job, MP_OperatorVectorPath()});
}

void MP_PolarMaskedWorker(TaskFuncParams band)
{
    const MP_PolarJob& job = MP_JobOf<MP_PolarJob>(band);
    MP_GeometryMaskedRows(band, job, PolarMap{job, MP_OperatorVectorPath()});
}
