/*
 * Scales a picture about a movable centre, with separate width and height factors and a common
 * zoom. The driver turns the parameters into a StretchJob and passes it on with a plain and a
 * masked worker. Both workers give the same StretchMap to the shared row loops, which ask it where
 * in the source each destination pixel is read.
 */
#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/params.h"

namespace {

struct StretchJob : MP_OperatorJob {
    float fx = 0.0f, fy = 0.0f;  // width and height factors
    float k = 1.0f;              // 1 / zoom
    float cx = 0.0f, cy = 0.0f;
};

// The content is scaled about the centre by 1 / ((1 + f) k) on each axis.
struct StretchMap {
    const StretchJob& job;
    struct Row {
        float sy;
    };
    Row row(int y) const
    {
        const float dy = (float)y - job.cy;
        return {(dy * job.fy + dy) * job.k + job.cy};
    }
    template <bool Masked>
    void position(const Row& row, int x, float* sx, float* sy) const
    {
        const float dx = (float)x - job.cx;
        *sx = (dx * job.fx + dx) * job.k + job.cx;
        *sy = row.sy;
    }
};

void MP_StretchWorker(TaskFuncParams band)
{
    const StretchJob& job = MP_JobOf<StretchJob>(band);
    MP_GeometryPlainRows(band, job, StretchMap{job});
}

void MP_StretchMaskedWorker(TaskFuncParams band)
{
    const StretchJob& job = MP_JobOf<StretchJob>(band);
    MP_GeometryMaskedRows(band, job, StretchMap{job});
}

}  // namespace

MP_GEOMETRY_DRIVER(Stretch)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    StretchJob job;
    // A setting of 0.5 gives factor 0, no stretch. At 0 the factor is 0.5, so with k = 1 a pixel
    // 100 columns from the centre reads 150 columns out and the picture gets narrower.
    job.fx = (1.0f - p[0][0]) - 0.5f;
    job.fy = (1.0f - p[1][0]) - 0.5f;
    job.k = 1.0f / (p[2][0] + 1.0f);
    job.cx = (float)width * p[3][0];
    job.cy = (float)height * p[3][1];
    const MP_GeometryRun run{&job, 4, MP_StretchWorker, MP_StretchMaskedWorker, nullptr, 0, false};
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}
