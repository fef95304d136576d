#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/params.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <cmath>
#include <cstdint>

namespace {

struct AirbagJob : MP_OperatorJob {
    float e = 1.0f;  // profile exponent
    float z = 1.0f;  // zoom
    float px = 0.0f, py = 0.0f;
};

// The profile r^e / z at r = 2 i / 65535, in the first shared float table.
void MP_MT_CalcAirbagTable(TaskFuncParams task)
{
    const AirbagJob& job = MP_JobOf<AirbagJob>(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_SharedFloatTable1[i] = 1.0f / job.z * std::pow((float)i * 2.0f * (1.0f / 65535.0f), job.e);
}

// Table index of a distance: the low 16 bits of int(r x 32767), so it wraps
// from r = 2; a distance that is not a number reads entry 0.
inline int profileIndex(float r)
{
    const float v = r * 32767.0f;
    if (!(v < 9.2e18f))
        return 0;
    return (int)((uint64_t)(int64_t)v & 0xFFFF);
}

// A pixel at distance r from the centre (each axis in its own picture side)
// samples at distance A(r) = r^e / z along the same ray.
struct AirbagMap {
    const AirbagJob& job;
    struct Row {
        float dy;
    };
    Row row(int y) const
    {
        const float h = (float)job.height;
        return {((float)y - h * job.py) * (1.0f / h)};
    }
    template <bool Masked>
    void position(const Row& row, int x, float* sx, float* sy) const
    {
        const float w = (float)job.width, h = (float)job.height;
        const float dx = (1.0f / w) * ((float)x - w * job.px);
        const float r = std::sqrt(dx * dx + row.dy * row.dy);
        const float f = MP_SharedFloatTable1[profileIndex(r)] / (r + 0.0001f);
        *sx = f * dx * w + w * job.px;
        *sy = f * row.dy * h + h * job.py;
    }
};

void MP_AirbagWorker(TaskFuncParams band)
{
    MP_GeometryPlainRows(band, MP_JobOf<AirbagJob>(band), AirbagMap{MP_JobOf<AirbagJob>(band)});
}

void MP_AirbagMaskedWorker(TaskFuncParams band)
{
    MP_GeometryMaskedRows(band, MP_JobOf<AirbagJob>(band), AirbagMap{MP_JobOf<AirbagJob>(band)});
}

}  // namespace

MP_GEOMETRY_DRIVER(Airbag)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    AirbagJob job;
    job.e = params->p[0][0] * 0.5f + 1.0f;
    job.z = params->p[1][0] + 1.0f;
    job.px = params->p[2][0];
    job.py = params->p[2][1];
    const MP_GeometryRun run{&job, 3, MP_AirbagWorker, MP_AirbagMaskedWorker, MP_MT_CalcAirbagTable,
                             MP_UI_GetIdealThreadCount(), false};
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}
