#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/geometry/polar_row.h"
#include "engine/operators/geometry/sine_table.h"
#include "engine/params.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <cmath>

namespace {

static_assert(MP_GEOMETRY_TILE_WIDTH <= MP_POLAR_ROW_MAX, "a tile row fits the polar row");

struct HorizonJob : MP_OperatorJob {
    float angle = 0.0f;   // a
    float radius = 0.0f;  // (1 / z) x 0.9995
    float cx = 0.0f, cy = 0.0f;
};

// The destination pixel at angle theta about the centre takes the source
// pixel at theta + a - 3 pi / 2, slightly enlarged.
struct HorizonMap {
    const HorizonJob& job;
    bool vector;  // the AVX2 form of the polar row
    struct Row {
        float dy;
    };
    Row row(int y) const { return {(float)y - job.cy}; }
    void positions(const Row& row, int x0, int n, float* sx, float* sy) const
    {
        float r2[MP_POLAR_ROW_MAX];
        int index[MP_POLAR_ROW_MAX];
        MP_PolarRow(row.dy, job.cx, x0, n, job.radius, job.angle, 0.0f, vector, r2, index);
        for (int i = 0; i < n; ++i) {
            sx[i] = job.cx - r2[i] * MP_SharedFloatTable1[index[i]];
            sy[i] = job.cy + r2[i] * MP_SharedFloatTable1[(index[i] + MP_SINE_TABLE_QUARTER) & 0xFFFF];
        }
    }
};

void MP_HorizonWorker(TaskFuncParams band)
{
    const HorizonJob& job = MP_JobOf<HorizonJob>(band);
    MP_GeometryPlainRows(band, job, HorizonMap{job, MP_OperatorVectorPath()});
}

void MP_HorizonMaskedWorker(TaskFuncParams band)
{
    const HorizonJob& job = MP_JobOf<HorizonJob>(band);
    MP_GeometryMaskedRows(band, job, HorizonMap{job, MP_OperatorVectorPath()});
}

}  // namespace

MP_GEOMETRY_DRIVER(Horizon)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    const float pi = 3.1415927f;
    HorizonJob job;
    job.angle = (1.0f - (params->p[0][0] - 0.5f) / 18.0f + 0.5f - 0.75f) * 2.0f * pi;
    const float z = params->p[1][0] + 1.0f;
    job.radius = 1.0f / z * 0.9995f;
    job.cx = (float)width * params->p[2][0];
    job.cy = (float)height * params->p[2][1];
    const MP_GeometryRun run{&job, 3, MP_HorizonWorker, MP_HorizonMaskedWorker, MP_MT_CalcSineTable,
                             MP_UI_GetIdealThreadCount(), false};
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}
