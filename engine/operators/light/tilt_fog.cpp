/*
 * Lays fog of one colour over the picture in a band around a straight axis given by two points.
 * The entry point picks one of the fog textures, works out the axis and hands the rows to the
 * plain or the masked worker. For each pixel in the band both take the distance from the axis,
 * turn it into a fog amount with the texture and the pixel's luminance, and mix the fog colour in
 * by that amount. The workers share one job, which they only read.
 */
#include "engine/filters/pixel_samplers.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/light/sky_operators.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/texture_store.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The eight fog textures, 8-bit RGB; the fog reads their green byte.
const int kFirstFogSlot = 520;
const int kFogSlots = 8;

struct TiltFogJob : MP_OperatorJob {
    const unsigned char* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    float f = 0.0f;        // 4 - 4 p1
    float density = 0.0f;  // a
    float protect = 0.0f;  // m
    // The axis in fractions of the picture sides: a point (x1, y1), the direction (ex, ey) to the
    // second point, and D, the squared length of that direction.
    float x1 = 0.0f, y1 = 0.0f, ex = 0.0f, ey = 0.0f, D = 0.0f;
    float colour[3] = {};
};

// 2 f d: the normalised distance of pixel (x, y) from the axis, 1 at the band's edge.
inline float axisDistance(const TiltFogJob& job, int x, int y)
{
    const float X = (float)x / (float)job.width, Y = (float)y / (float)job.height;
    // Projects the pixel onto the axis. t is not limited to 0 .. 1, so the band runs on past both
    // points. For a level axis at Y 0.5 and f 2, a pixel at Y 0.6 gets 2 x 2 x 0.1 = 0.4.
    const float t = ((X - job.x1) * job.ex + (Y - job.y1) * job.ey) / job.D;
    const float ax = X - (job.x1 + t * job.ex), ay = Y - (job.y1 + t * job.ey);
    return 2.0f * job.f * std::sqrt(ax * ax + ay * ay);
}

// Fog amount q at (x, y) for the colour v (normalised).
inline float fogAmount(const TiltFogJob& job, const MP_Params* params, int x, int y, float Rd, const float v[3])
{
    const float tex = MP_getPixelBilinear8WrapGF((float)(job.textureWidth - 1) * (float)x / (float)job.width,
                                                 (float)(job.textureHeight - 1) * (float)y / (float)job.height,
                                                 job.textureWidth, job.textureHeight, job.texture);
    const float lum = params->lumr * v[0] + params->lumg * v[1] + params->lumb * v[2];
    // Expects Rd of at most 1, as a larger one would turn the amount negative. The falloff is 1 on
    // the axis, 0.75 at Rd 0.5 and 0 at the edge.
    return tex * (1.0f - lum * job.protect) * (1.0f - Rd * Rd) * job.density;
}

void MP_TiltFogPlainWorker(TaskFuncParams task)
{
    const TiltFogJob& job = MP_JobOf<TiltFogJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x) {
            const uint16_t* s = job.source + row + 3 * (int64_t)x;
            uint16_t* d = job.destination + row + 3 * (int64_t)x;
            const float Rd = axisDistance(job, x, y);
            if (!(Rd < 1.0f)) {
                // Source and destination may be the same pixel, which memmove allows.
                std::memmove(d, s, 6);
                continue;
            }
            const float v[3] = {MP_ChannelToFloat(s[0]), MP_ChannelToFloat(s[1]), MP_ChannelToFloat(s[2])};
            const float q = fogAmount(job, task.params, x, y, Rd, v);
            for (int c = 0; c < 3; ++c) {
                const float u = (float)s[c] * (1.0f - q) + job.colour[c] * 65535.0f * q;
                d[c] = (uint16_t)(int)MP_ClampFloat(u, 0.0f, 65535.0f);
            }
        }
    }
}

void MP_TiltFogWorker(TaskFuncParams task)
{
    const TiltFogJob& job = MP_JobOf<TiltFogJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row, 3, job.destination + row, 3, [&](int x, float3 c) {
            // Held at 1, a pixel outside the band gets fog amount 0 and keeps its colour, yet
            // still passes through MP_MaskedRow.
            const float Rd = MP_MinFloat(axisDistance(job, x, y), 1.0f);
            const float v[3] = {c.x, c.y, c.z};
            const float q = fogAmount(job, task.params, x, y, Rd, v);
            return float3{v[0] * (1.0f - q) + job.colour[0] * q, v[1] * (1.0f - q) + job.colour[1] * q,
                          v[2] * (1.0f - q) + job.colour[2] * q};
        });
    }
}

}  // namespace

int MP_calcPixelTiltFog(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    // A preset's value never reaches a slot beyond the fog textures.
    const float choice = p[0][0] * 7.0f + 0.05f;
    // A p0 of 0.5 gives choice 3.55 and slot 523. The added 0.05 keeps a preset just under a whole
    // step from falling to the slot before. The inner min bounds the value before the conversion
    // to int, and a NaN or negative choice takes the first slot.
    const int slot = kFirstFogSlot + (choice > 0.0f ? std::min(kFogSlots - 1, (int)std::min(choice, 8.0f)) : 0);
    TiltFogJob job;
    job.texture = static_cast<const unsigned char*>(MP_GetTextureData(slot));
    job.textureWidth = MP_GetTextureWidth(slot);
    job.textureHeight = MP_GetTextureHeight(slot);
    // Without a usable texture the call succeeds and leaves the destination untouched.
    if (!job.texture || job.textureWidth <= 0 || job.textureHeight <= 0)
        return MP_SUCCESS;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The band reaches 1 / (2 f) to each side: p1 0 gives f 4 and 0.125, p1 0.5 gives 0.25, and p1
    // 1 gives f 0, where the band covers the whole picture.
    job.f = 4.0f - p[1][0] * 4.0f;
    job.density = p[2][0];
    job.protect = p[3][0];
    job.x1 = p[4][0];
    job.y1 = p[4][1];
    job.ex = p[4][2] - p[4][0];
    job.ey = p[4][3] - p[4][1];
    job.D = job.ex * job.ex + job.ey * job.ey;
    // When both points coincide ex and ey are 0 too, so the nonzero D leaves t at 0 and the fog
    // becomes a round patch about that point.
    if (job.D <= 0.0f)
        job.D = 0.001f;
    job.colour[0] = p[5][2];
    job.colour[1] = p[5][3];
    job.colour[2] = p[5][4];
    MP_RunEffectRounds(job.masked ? MP_TiltFogWorker : MP_TiltFogPlainWorker, &job, params);
    return MP_SUCCESS;
}
