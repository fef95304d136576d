/*
 * Reflects one part of the picture across a vertical or horizontal axis and mixes it over the
 * other part. Each driver turns the parameters into a signed strength and a whole-pixel axis, then
 * hands the job with a plain and a masked worker to MP_RunGeometryPattern. Both workers walk a
 * band of rows and get their colours from mirrorColour. Partners are read from the source and
 * results go to the destination, so a vertical mirror may read rows outside its own band.
 */
#include "engine/filters/masked_worker.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/params.h"

namespace {

struct MirrorJob : MP_OperatorJob {
    float strength = 0.0f;  // s = p0 x 2 - 1
    int axis = 0;           // X = int(W x p[1][0]), or Y = int(H x p[1][1])
};

// One side of the axis takes the mirror image of the other, mixed with its
// own pixel by |s|: s < 0 fills the side before the axis, s > 0 the side
// after it. The axis itself and pixels whose partner lies outside keep their
// own colour. Vertical mirrors rows instead of columns.
template <bool Vertical>
inline float3 mirrorColour(const MirrorJob& job, int x, int y, const float3& own)
{
    const int along = Vertical ? y : x;
    const int size = Vertical ? job.height : job.width;
    // Reflection keeps the distance to the axis: with axis 100, column 30 pairs with column 170.
    // In a picture 150 wide that partner is outside, so column 30 keeps its colour.
    const int64_t partner = 2 * (int64_t)job.axis - along;
    const float s = job.strength;
    float amount;
    // One bound per side is enough. Before the axis the partner is larger than along, so it cannot
    // be negative; after the axis it is smaller, so it cannot reach size. A strength of 0 matches
    // neither branch.
    if (s < 0.0f && along < job.axis && partner < size)
        amount = -s;
    else if (s > 0.0f && along > job.axis && partner >= 0)
        amount = s;
    else
        return own;
    // One factor of each row product is 64-bit, so the element offset does not overflow an int on
    // large pictures.
    const uint16_t* m = job.source + ((Vertical ? partner : (int64_t)y) * job.width + (Vertical ? (int64_t)x : partner)) * 3;
    const float keep = 1.0f - amount;
    // The 16-bit samples are divided by 65535 to match the scale of own before the two are added.
    return float3{(float)m[0] * amount / 65535.0f + own.x * keep, (float)m[1] * amount / 65535.0f + own.y * keep,
                  (float)m[2] * amount / 65535.0f + own.z * keep};
}

template <bool Vertical>
void mirrorRows(TaskFuncParams band)
{
    const MirrorJob& job = MP_JobOf<MirrorJob>(band);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const int64_t offset = (int64_t)y * job.width * 3;
        const uint16_t* s = job.source + offset;
        uint16_t* d = job.destination + offset;
        for (int x = 0; x < job.width; ++x, s += 3, d += 3)
            MP_StoreFloatPixel(d, mirrorColour<Vertical>(job, x, y, MP_PixelToFloat(s)));
    }
}

template <bool Vertical>
void mirrorMaskedRows(TaskFuncParams band)
{
    const MirrorJob& job = MP_JobOf<MirrorJob>(band);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const int64_t offset = (int64_t)y * job.width * 3;
        // The lambda supplies only the mirrored colour for column x; the mask is left to
        // MP_MaskedRow.
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + offset, 3, job.destination + offset, 3,
                     [&](int x, const float3& own) { return mirrorColour<Vertical>(job, x, y, own); });
    }
}

void MP_HorMirrorWorker(TaskFuncParams band) { mirrorRows<false>(band); }
void MP_HorMirrorMaskedWorker(TaskFuncParams band) { mirrorMaskedRows<false>(band); }
void MP_VerMirrorWorker(TaskFuncParams band) { mirrorRows<true>(band); }
void MP_VerMirrorMaskedWorker(TaskFuncParams band) { mirrorMaskedRows<true>(band); }

}  // namespace

MP_GEOMETRY_DRIVER(HorMirror)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    MirrorJob job;
    // Parameter 0.5 gives strength 0 and no change; 0 and 1 give -1 and +1, a full replacement on
    // one side.
    job.strength = params->p[0][0] * 2.0f - 1.0f;
    // Truncation puts the axis on a pixel: width 101 at 0.5 gives 50.
    job.axis = MP_TruncToInt((float)width * params->p[1][0]);
    const MP_GeometryRun run{&job, 2, MP_HorMirrorWorker, MP_HorMirrorMaskedWorker, nullptr, 0, false};
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}

MP_GEOMETRY_DRIVER(VerMirror)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    MirrorJob job;
    job.strength = params->p[0][0] * 2.0f - 1.0f;
    job.axis = MP_TruncToInt((float)height * params->p[1][1]);
    const MP_GeometryRun run{&job, 2, MP_VerMirrorWorker, MP_VerMirrorMaskedWorker, nullptr, 0, false};
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}
