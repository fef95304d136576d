#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/operators/geometry/polar_index.h"
#include "engine/operators/geometry/sine_table.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <cmath>

namespace {

struct TwirlJob : MP_OperatorJob {
    float q = 0.001f;  // disc radius over half the shorter side
    float t = 0.0f;    // twist
    float z = 1.0f;    // zoom
    float cx = 0.0f, cy = 0.0f;
};

// Inside the disc of radius R a ring at distance d turns by
// d t (1 - d / R)^2 (nothing at the centre and the rim, most at R / 3);
// everywhere the picture is zoomed by z and enlarged by 1 / 0.9995.
struct TwirlMap {
    const TwirlJob& job;
    float radius;
    struct Row {
        float dy;
    };
    Row row(int y) const { return {(float)y - job.cy}; }
    template <bool Masked>
    void position(const Row& row, int x, float* sx, float* sy) const
    {
        const float dx = (float)x - job.cx, dy = row.dy;
        const float d = std::sqrt(dx * dx + dy * dy);
        float turn = 0.0f;
        if (radius > d)
            turn = d * job.t * (1.0f - d / radius) * (1.0f - d / radius);
        const int i = MP_PolarSineIndex(dy, dx, -1.5707964f, turn);
        const float s = 1.0f / job.z * 0.9995f;
        *sx = -(d * MP_SharedFloatTable1[i]) * s + job.cx;
        *sy = d * MP_SharedFloatTable1[(i + MP_SINE_TABLE_QUARTER) & 0xFFFF] * s + job.cy;
    }
};

TwirlMap twirlMap(const TwirlJob& job)
{
    return {job, MP_MinFloat((float)job.width, (float)job.height) * job.q * 0.5f};
}

void MP_TwirlWorker(TaskFuncParams band)
{
    const TwirlJob& job = MP_JobOf<TwirlJob>(band);
    MP_GeometryPlainRows(band, job, twirlMap(job));
}

void MP_TwirlMaskedWorker(TaskFuncParams band)
{
    const TwirlJob& job = MP_JobOf<TwirlJob>(band);
    MP_GeometryMaskedRows(band, job, twirlMap(job));
}

}  // namespace

MP_GEOMETRY_DRIVER(Twirl)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    TwirlJob job;
    job.q = params->p[0][0] + 0.001f;
    job.t = ((1.0f - params->p[1][0]) - 0.5f) * 0.01f / params->previewscalingfactor;
    job.z = params->p[2][0] + 1.0f;
    job.cx = (float)width * params->p[3][0];
    job.cy = (float)height * params->p[3][1];
    const MP_GeometryRun run{&job, 4, MP_TwirlWorker, MP_TwirlMaskedWorker, MP_MT_CalcSineTable,
                             MP_UI_GetIdealThreadCount(), false};
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}
