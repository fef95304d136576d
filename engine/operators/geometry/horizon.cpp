#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/operators/geometry/polar_index.h"
#include "engine/operators/geometry/sine_table.h"
#include "engine/params.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <cmath>

namespace {

struct HorizonJob : MP_OperatorJob {
    float angle = 0.0f;   // a
    float radius = 0.0f;  // (1 / z) x 0.9995
    float cx = 0.0f, cy = 0.0f;
};

// The destination pixel at angle theta about the centre takes the source
// pixel at theta + a - 3 pi / 2, slightly enlarged.
struct HorizonMap {
    const HorizonJob& job;
    struct Row {
        float dy;
    };
    Row row(int y) const { return {(float)y - job.cy}; }
    template <bool Masked>
    void position(const Row& row, int x, float* sx, float* sy) const
    {
        const float dx = (float)x - job.cx;
        const float r = std::sqrt(dx * dx + row.dy * row.dy);
        const int i = MP_PolarSineIndex(row.dy, dx, job.angle, 0.0f);
        const float r2 = job.radius * r;
        *sx = job.cx - r2 * MP_SharedFloatTable1[i];
        *sy = job.cy + r2 * MP_SharedFloatTable1[(i + MP_SINE_TABLE_QUARTER) & 0xFFFF];
    }
};

void MP_HorizonWorker(TaskFuncParams band)
{
    const HorizonJob& job = MP_JobOf<HorizonJob>(band);
    MP_GeometryPlainRows(band, job, HorizonMap{job});
}

void MP_HorizonMaskedWorker(TaskFuncParams band)
{
    const HorizonJob& job = MP_JobOf<HorizonJob>(band);
    MP_GeometryMaskedRows(band, job, HorizonMap{job});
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
