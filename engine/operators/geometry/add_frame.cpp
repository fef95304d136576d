/*
 * Rescales the picture about a chosen point by looking up, for each destination pixel, the source
 * position it comes from. The driver turns the parameters into a scale and a centre in pixels, and
 * the geometry pattern receives a plain and a masked worker. Both workers use the same map, so a
 * mask does not shift the picture.
 */
#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/params.h"

#include <algorithm>

namespace {

struct AddFrameJob : MP_OperatorJob {
    float scale = 0.0f;  // (1 / z) x 0.9995
    float cx = 0.0f, cy = 0.0f;
};

struct AddFrameMap {
    const AddFrameJob& job;
    struct Row {
        float sy;
    };
    // With scale 1.999 and cy 100, row 0 maps to -99.9, outside the source, while row 100 stays
    // where it is.
    Row row(int y) const { return {((float)y - job.cy) * job.scale + job.cy}; }
    template <bool Masked>
    void position(const Row& row, int x, float* sx, float* sy) const
    {
        *sx = ((float)x - job.cx) * job.scale + job.cx;
        *sy = row.sy;
    }
};

// A row whose source row lies outside is black at once; the others test and
// sample every column.
void MP_AddFrameWorker(TaskFuncParams band)
{
    const AddFrameJob& job = MP_JobOf<AddFrameJob>(band);
    const AddFrameMap map{job};
    const int w = job.width, h = job.height;
    const float fw = (float)w, fh = (float)h;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        uint16_t* d = job.destination + (int64_t)y * w * 3;
        const AddFrameMap::Row row = map.row(y);
        // Written as a negated range test so that a NaN row, which fails both comparisons, also
        // turns black instead of reaching the sampler.
        if (!(row.sy >= 0.0f && row.sy < fh)) {
            std::fill(d, d + (int64_t)w * 3, (uint16_t)0);
            continue;
        }
        for (int x = 0; x < w; ++x, d += 3) {
            float sx, sy;
            map.position<false>(row, x, &sx, &sy);
            if (sx >= 0.0f && sx < fw) {
                MP_GeometrySample16(sx, sy, w, h, job.source, d);
            } else {
                d[0] = d[1] = d[2] = 0;
            }
        }
    }
}

void MP_AddFrameMaskedWorker(TaskFuncParams band)
{
    const AddFrameJob& job = MP_JobOf<AddFrameJob>(band);
    MP_GeometryMaskedRows(band, job, AddFrameMap{job});
}

}  // namespace

MP_GEOMETRY_DRIVER(AddFrame)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    AddFrameJob job;
    // A parameter of 0 gives z 0.5 and scale 1.999, about half size; 1 gives 0.9995, almost full
    // size.
    const float z = params->p[0][0] * 0.5f + 0.5f;
    job.scale = 1.0f / z * 0.9995f;
    job.cx = (float)width * params->p[1][0];
    job.cy = (float)height * params->p[1][1];
    const MP_GeometryRun run{&job, 2, MP_AddFrameWorker, MP_AddFrameMaskedWorker, nullptr, 0, false};
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}
