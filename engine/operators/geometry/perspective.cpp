#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/params.h"

#include <cmath>

namespace {

struct PerspectiveJob : MP_OperatorJob {
    float vh = 0.0f;  // v / height
    float hw = 0.0f;  // h / width
    float k = 1.0f;   // 1 / zoom
    float cx = 0.0f, cy = 0.0f;
};

// Each row is scaled about the centre by 1 - Lv (its own logarithm), then
// each column by 1 - Lh. A logarithm of zero or less (a centre far outside)
// gives a position that is not a number: black.
struct PerspectiveMap {
    const PerspectiveJob& job;
    struct Row {
        float lv, ry2;
    };
    Row row(int y) const
    {
        const float ry = ((float)y - job.cy) * job.k + job.cy;
        const float lv = std::log((ry - job.cy) * job.vh + 1.0f);
        return {lv, ry - (ry - job.cy) * lv};
    }
    template <bool Masked>
    void position(const Row& row, int x, float* sx, float* sy) const
    {
        const float rx = ((float)x - job.cx) * job.k + job.cx;
        const float rx2 = rx - (rx - job.cx) * row.lv;
        const float lh = std::log((rx2 - job.cx) * job.hw + 1.0f);
        *sx = rx2 - (rx2 - job.cx) * lh;
        *sy = row.ry2 - (row.ry2 - job.cy) * lh;
    }
};

void MP_PerspectiveWorker(TaskFuncParams band)
{
    const PerspectiveJob& job = MP_JobOf<PerspectiveJob>(band);
    MP_GeometryPlainRows(band, job, PerspectiveMap{job});
}

void MP_PerspectiveMaskedWorker(TaskFuncParams band)
{
    const PerspectiveJob& job = MP_JobOf<PerspectiveJob>(band);
    MP_GeometryMaskedRows(band, job, PerspectiveMap{job});
}

}  // namespace

MP_GEOMETRY_DRIVER(Perspective)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    PerspectiveJob job;
    job.vh = -(p[0][0] - 0.5f) / (float)height;
    job.hw = -(p[1][0] - 0.5f) / (float)width;
    job.k = 1.0f / (p[2][0] + 1.0f);
    job.cx = (float)width * p[3][0];
    job.cy = (float)height * p[3][1];
    const MP_GeometryRun run{&job, 4, MP_PerspectiveWorker, MP_PerspectiveMaskedWorker, nullptr, 0, false};
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}
