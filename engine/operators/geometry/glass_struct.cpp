#include "engine/filters/masked_worker.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/texture_store.h"

#include <cmath>

namespace {

// The glass texture: texture slot 2, 16-bit RGB.
#define MP_GLASS_TEXTURE_SLOT 2

struct GlassStructJob : MP_OperatorJob {
    float sc = 0.1f;  // texture repeats across the picture
    float g = 0.0f;   // strength
    float lx = 0.0f, ly = 0.0f;  // light direction
    const uint16_t* texture = nullptr;
    int tw = 0, th = 0;
};

// The texture, repeated sc times across the picture with its origin on the
// picture centre, displaces each pixel (red horizontally, blue vertically,
// up to 2.5 % of a side at full strength) and shades it as a relief lit from
// (lx, ly, 1). Displaced positions are clamped to the picture.
struct GlassTerms {
    float kx, ky, ox, oy;
};

GlassTerms glassTerms(const GlassStructJob& job)
{
    const float w = (float)job.width, h = (float)job.height;
    const float kx = 1.0f / w * job.sc * (float)job.tw;
    const float ky = 1.0f / h * job.sc * (float)job.th;
    return {kx, ky, w * 0.5f * kx, h * 0.5f * ky};
}

inline float3 glassColour(const GlassStructJob& job, const GlassTerms& k, int x, int y)
{
    const float w = (float)job.width, h = (float)job.height;
    const float3 t = MP_getPixelBilinearWrapF((float)x * k.kx - k.ox, (float)y * k.ky - k.oy, job.tw, job.th,
                                              job.texture);
    const float nx = 2.0f - 4.0f * t.x;
    const float ny = 2.0f - 4.0f * t.z;
    const float dot = ny * job.ly + nx * job.lx + 1.0f;
    float light = 0.0f;
    if (dot > 0.0f)
        light = dot / std::sqrt((ny * ny + nx * nx + 1.0f) * (job.ly * job.ly + job.lx * job.lx + 1.0f));
    const float3 c = MP_getPixelBilinear(w * 0.05f * job.g * (t.x - 0.5f) + (float)x,
                                         h * 0.05f * job.g * (t.z - 0.5f) + (float)y, job.width, job.height,
                                         job.source);
    const float s = job.g * job.g * (light - 0.5f) + 1.0f;
    return {c.x * s, c.y * s, c.z * s};
}

void MP_GlasStructWorker(TaskFuncParams band)
{
    const GlassStructJob& job = MP_JobOf<GlassStructJob>(band);
    const GlassTerms k = glassTerms(job);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x, d += 3)
            MP_StoreFloatPixel(d, glassColour(job, k, x, y));
    }
}

void MP_GlasStructMaskedWorker(TaskFuncParams band)
{
    const GlassStructJob& job = MP_JobOf<GlassStructJob>(band);
    const GlassTerms k = glassTerms(job);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const int64_t offset = (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + offset, 3, job.destination + offset, 3,
                     [&](int x, const float3&) { return glassColour(job, k, x, y); });
    }
}

}  // namespace

MP_GEOMETRY_DRIVER(GlasStruct)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    GlassStructJob job;
    job.texture = (const uint16_t*)MP_GetTextureData(MP_GLASS_TEXTURE_SLOT);
    job.tw = MP_GetTextureWidth(MP_GLASS_TEXTURE_SLOT);
    job.th = MP_GetTextureHeight(MP_GLASS_TEXTURE_SLOT);
    // A texture of another pixel format would be read past its end.
    if (!job.texture || job.tw <= 0 || job.th <= 0 || MP_GetTextureBytesPerPixel(MP_GLASS_TEXTURE_SLOT) != 6)
        return MP_OUTOFMEMORY;
    job.sc = params->p[0][0] * 2.5f + 0.1f;
    job.g = params->p[1][0];
    job.lx = params->p[2][0] - 0.5f;
    job.ly = params->p[2][1] - 0.5f;
    MP_GeometryRun run{&job, 3, MP_GlasStructWorker, MP_GlasStructMaskedWorker, nullptr, 0, false};
    run.progressCadence = MP_PROGRESS_EVERY_4TH_ROUND;
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}
