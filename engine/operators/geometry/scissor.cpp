#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/params.h"

namespace {

struct ScissorJob : MP_OperatorJob {
    float a = 0.0f, b = 0.0f;  // horizontal and vertical shear
    float k = 1.0f;            // 1 / zoom
    float cx = 0.0f, cy = 0.0f;
    float fw = 0.0f, fh = 0.0f;
};

// Rows shift sideways by a x width / height of their distance from the
// centre row, columns up or down by b x height / width. The two workers keep
// their own order of the sums.
struct ScissorMap {
    const ScissorJob& job;
    struct Row {
        float dy;
    };
    Row row(int y) const { return {(float)y - job.cy}; }
    template <bool Masked>
    void position(const Row& row, int x, float* sx, float* sy) const
    {
        const float dx = (float)x - job.cx;
        if constexpr (Masked) {
            *sx = (row.dy / job.fh * job.a * job.fw + dx) * job.k + job.cx;
            *sy = (dx / job.fw * job.b * job.fh + row.dy) * job.k + job.cy;
        } else {
            *sx = (dx + 1.0f / job.fh * job.a * job.fw * row.dy) * job.k + job.cx;
            *sy = (1.0f / job.fw * job.b * job.fh * dx + row.dy) * job.k + job.cy;
        }
    }
};

void MP_ScissorWorker(TaskFuncParams band)
{
    const ScissorJob& job = MP_JobOf<ScissorJob>(band);
    MP_GeometryPlainRows(band, job, ScissorMap{job});
}

void MP_ScissorMaskedWorker(TaskFuncParams band)
{
    const ScissorJob& job = MP_JobOf<ScissorJob>(band);
    MP_GeometryMaskedRows(band, job, ScissorMap{job});
}

}  // namespace

MP_GEOMETRY_DRIVER(Scissor)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    ScissorJob job;
    job.a = p[0][0] - 0.5f;
    job.b = (1.0f - p[1][0]) - 0.5f;
    job.k = 1.0f / (p[2][0] + 1.0f);
    job.cx = (float)width * p[3][0];
    job.cy = (float)height * p[3][1];
    job.fw = (float)width;
    job.fh = (float)height;
    const MP_GeometryRun run{&job, 4, MP_ScissorWorker, MP_ScissorMaskedWorker, nullptr, 0, false};
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}
