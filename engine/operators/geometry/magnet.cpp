#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/params.h"
#include "engine/pixel_math.h"

#include <cmath>

namespace {

struct MagnetJob : MP_OperatorJob {
    float radius = 0.0f;         // R = shorter side x q
    float inverseRadius = 0.0f;  // 1 / R
    float radiusSquared = 0.0f;  // R x R
    float push = 0.0f;           // R x s, the largest displacement
    float inverseZoom = 1.0f;    // 1 / z
    float cx = 0.0f, cy = 0.0f;
};

// Inside the disc of radius R each pixel samples a point moved toward the
// centre (s > 0) or away from it by (1 - |2 d / R - 1|^8) R s; then the
// whole picture is zoomed about the centre.
struct MagnetMap {
    const MagnetJob& job;
    struct Row {
        float y, ey;
    };
    Row row(int y) const { return {(float)y, job.cy - (float)y}; }
    template <bool Masked>
    void position(const Row& row, int x, float* sx, float* sy) const
    {
        float ex = job.cx - (float)x;
        float ey = row.ey;
        const float d2 = ex * ex + ey * ey;
        float x2 = (float)x, y2 = row.y;
        if (job.radius > 0.0f && job.radiusSquared >= d2) {
            const float d = std::sqrt(d2);
            if (d > 0.0f) {
                ex /= d;
                ey /= d;
            }
            const float u = std::fabs((d * job.inverseRadius - 0.5f) * 2.0f);
            const float u2 = u * u;
            const float u8 = (u2 * u2) * (u2 * u2);
            const float m = (1.0f - u8) * job.push;
            x2 = (float)x + m * ex;
            y2 = row.y + m * ey;
        }
        *sx = (x2 - job.cx) * job.inverseZoom + job.cx;
        *sy = (y2 - job.cy) * job.inverseZoom + job.cy;
    }
};

void MP_MagnetWorker(TaskFuncParams band)
{
    const MagnetJob& job = MP_JobOf<MagnetJob>(band);
    MP_GeometryPlainRows(band, job, MagnetMap{job});
}

void MP_MagnetMaskedWorker(TaskFuncParams band)
{
    const MagnetJob& job = MP_JobOf<MagnetJob>(band);
    MP_GeometryMaskedRows(band, job, MagnetMap{job});
}

}  // namespace

MP_GEOMETRY_DRIVER(Magnet)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    MagnetJob job;
    const float s = (p[0][0] * 2.0f - 1.0f) * 0.05f;
    const float q = p[1][0];
    const float z = p[2][0] + 1.0f;
    job.radius = MP_MinFloat((float)width, (float)height) * q;
    job.inverseRadius = 1.0f / job.radius;
    job.radiusSquared = job.radius * job.radius;
    job.push = job.radius * s;
    job.inverseZoom = 1.0f / z;
    job.cx = (float)width * p[3][0];
    job.cy = (float)height * p[3][1];
    const MP_GeometryRun run{&job, 4, MP_MagnetWorker, MP_MagnetMaskedWorker, nullptr, 0, false};
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}
