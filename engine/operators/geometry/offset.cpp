/*
 * Shifts the picture by a fraction of its size, with what leaves one edge entering at the opposite
 * one. The driver converts the parameters to a shift in pixels, and the workers add it to each
 * destination coordinate and leave the wrapping to the bilinear samplers. The plain worker stores
 * integer samples directly, while the masked one returns float colours through MP_MaskedRow.
 */
#include "engine/filters/masked_worker.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/params.h"

namespace {

struct OffsetJob : MP_OperatorJob {
    float shiftX = 0.0f;  // W x sx
    float shiftY = 0.0f;  // H x sy
};

// The picture is shifted with wrap-around: pixel (x, y) comes from
// (x + W sx, y + H sy) on the torus.
void MP_OffsetWorker(TaskFuncParams band)
{
    const OffsetJob& job = MP_JobOf<OffsetJob>(band);
    const int w = job.width, h = job.height;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const float sy = (float)y + job.shiftY;
        uint16_t* d = job.destination + (int64_t)y * w * 3;
        for (int x = 0; x < w; ++x, d += 3) {
            int r, g, b;
            // The position may be negative or past the last column or row, so a sampler without
            // wrap-around would not do here.
            MP_getPixelBilinearWrapI((float)x + job.shiftX, sy, w, h, job.source, &r, &g, &b);
            // The casts do not clamp, so they rely on sampler results within 0 .. 65535.
            d[0] = (uint16_t)r;
            d[1] = (uint16_t)g;
            d[2] = (uint16_t)b;
        }
    }
}

void MP_OffsetMaskedWorker(TaskFuncParams band)
{
    const OffsetJob& job = MP_JobOf<OffsetJob>(band);
    const int w = job.width, h = job.height;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const float sy = (float)y + job.shiftY;
        const int64_t offset = (int64_t)y * w * 3;
        MP_MaskedRow(job.tail, y, 0, w, job.source + offset, 3, job.destination + offset, 3,
                     [&](int x, const float3&) {
                         return MP_getPixelBilinearWrapF((float)x + job.shiftX, sy, w, h, job.source);
                     });
    }
}

}  // namespace

MP_GEOMETRY_DRIVER(Offset)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    OffsetJob job;
    // Parameter 0.5 means no shift. At 0.25 the fraction is 0.25, so in a picture 4000 wide column
    // 3500 reads 4500, which wraps to 500.
    const float sx = (1.0f - params->p[0][0]) - 0.5f;
    const float sy = (1.0f - params->p[1][0]) - 0.5f;
    job.shiftX = (float)width * sx;
    job.shiftY = (float)height * sy;
    const MP_GeometryRun run{&job, 2, MP_OffsetWorker, MP_OffsetMaskedWorker, nullptr, 0, false};
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}
