#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/geometry/polar_row.h"
#include "engine/operators/geometry/sine_table.h"
#include "engine/params.h"
#include "engine/shared_tables.h"

#include <cmath>

namespace {

static_assert(MP_GEOMETRY_TILE_WIDTH <= MP_POLAR_ROW_MAX, "a tile row fits the polar row");

struct RotateJob : MP_OperatorJob {
    float angle = 0.0f;   // a
    float twist = 0.0f;   // t, radians per pixel of scaled radius
    float radius = 0.0f;  // (1 / z) x 0.9995
    float cx = 0.0f, cy = 0.0f;
};

// The source angle is theta + pi (1 - 2 p0) + r2 t at the scaled radius r2.
struct RotateMap {
    const RotateJob& job;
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
            sx[i] = job.cx - r2[i] * MP_SharedFloatTable1[index[i]];
            sy[i] = job.cy + r2[i] * MP_SharedFloatTable1[(index[i] + MP_SINE_TABLE_QUARTER) & 0xFFFF];
        }
    }
};

void MP_RotateWorker(TaskFuncParams band)
{
    const RotateJob& job = MP_JobOf<RotateJob>(band);
    MP_GeometryPlainRows(band, job, RotateMap{job, MP_OperatorVectorPath()});
}

void MP_RotateMaskedWorker(TaskFuncParams band)
{
    const RotateJob& job = MP_JobOf<RotateJob>(band);
    MP_GeometryMaskedRows(band, job, RotateMap{job, MP_OperatorVectorPath()});
}

}  // namespace

MP_GEOMETRY_DRIVER(Rotate)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    const float pi = 3.1415927f;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    RotateJob job;
    job.angle = ((1.0f - p[0][0]) - 0.75f) * 2.0f * pi;
    // A preview scale of 0 makes the twist infinite; such an angle has no
    // table index and its pixels read entry 0.
    job.twist = ((1.0f - p[1][0]) - 0.5f) * 0.01f / params->previewscalingfactor;
    const float z = p[2][0] * 1.0f + 1.0f;
    job.radius = 1.0f / z * 0.9995f;
    job.cx = (float)width * p[3][0];
    job.cy = (float)height * p[3][1];
    const MP_GeometryRun run{&job, 4, MP_RotateWorker, MP_RotateMaskedWorker, MP_MT_CalcSineLUT, MP_TablePassBands(),
                             true};
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}
