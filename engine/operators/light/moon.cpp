/*
 * Adds a shaded, textured and tinted disc with a glow around it to a picture. MP_calcPixelMoon
 * turns the settings into a MoonJob, clears a 16-bit layer of picture size and has two passes draw
 * into it. The disc pass overwrites layer pixels and the glow pass adds to them, so the disc has
 * to come first. A last pass adds the layer, scaled by the strength, to the source and writes the
 * destination, in integers without a mask and in floats with one.
 */
#include "engine/filters/pixel_samplers.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/light/sky_operators.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/texture_store.h"

#include <cmath>
#include <cstring>

namespace {

const float kMoonUnit = MP_FLOAT_PIXEL_UNIT;
const int kMoonSlot = 1;

// Filled by MP_calcPixelMoon before the passes start; the workers only read its fields. R and R2
// are the exact radii of disc and glow, J and J2 the whole-number loop bounds that enclose them.
struct MoonJob : MP_OperatorJob {
    const unsigned char* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    uint16_t* layer = nullptr;
    float R = 0.0f, R2 = 0.0f;
    int J = 0, J2 = 0;
    float V[3] = {};
    float tint[3] = {};
    int cx = 0, cy = 0;
    float haloIntensity = 0.0f;
    float haloFactor = 0.0f;  // 3 x p4
    float strength = 0.0f;
    bool panorama = false;
};

// Image column of disc column cx + j, or -1 when it is cut off.
inline int moonColumn(const MoonJob& job, int j)
{
    int x = job.cx + j;
    // Wraps by one width at most: with width 1000, column -30 becomes 970, while -1200 becomes
    // -200 and is still cut off.
    if (job.panorama) {
        if (x < 0)
            x += job.width;
        else if (x >= job.width)
            x -= job.width;
    }
    return x >= 0 && x < job.width ? x : -1;
}

// Lit-side shade of the sphere point (nx, ny, z); 0 on the dark side.
inline float moonShade(const MoonJob& job, float nx, float ny, float z)
{
    const float K = nx * job.V[0] + ny * job.V[1] + z * job.V[2];
    if (!(K < 0.0f))
        return 0.0f;
    const float V2 = job.V[0] * job.V[0] + job.V[1] * job.V[1] + job.V[2] * job.V[2];
    // The quotient is the cosine between the point and V, negative on the lit side. At the centre
    // (0, 0, 1) with V = (0, 0, -2), K is -2 and the root is 2, so the shade is 1 * 0.99 + 0.01 =
    // 1.
    return -(K / std::sqrt((nx * nx + ny * ny + z * z) * V2)) * z * 0.99f + 0.01f;
}

// Rows -J .. J - 1 of the disc, offset by -J in the band's row numbers.
void MP_MoonDiscWorker(TaskFuncParams task)
{
    const MoonJob& job = MP_JobOf<MoonJob>(task);
    const float inverse = 1.0f / job.R;
    for (int g = task.rowBegin - job.J; g < task.rowEnd - job.J; ++g) {
        // Each g has its own picture row and rows do not wrap, so bands with separate rows write
        // separate pixels.
        const int yi = g + job.cy;
        if (yi < 0 || yi >= job.height)
            continue;
        for (int j = -job.J; j < job.J; ++j) {
            const int xi = moonColumn(job, j);
            if (xi < 0)
                continue;
            const float rho = std::sqrt((float)(g * g + j * j)) * inverse;
            if (!(rho < 1.0f))
                continue;
            // Falls from 1 at the centre to 0 at the rim, with 0.5 at rho 0.75. This is not the
            // height of a true sphere, which is why moonShade divides by the vector's length.
            const float z = std::sqrt(1.0f - rho);
            const float nx = (float)j / job.R, ny = (float)g / job.R;
            const float K = nx * job.V[0] + ny * job.V[1] + z * job.V[2];
            if (!(K < 0.0f))
                continue;
            const float shade = moonShade(job, nx, ny, z);
            // Maps -J .. J onto the whole texture: j = -J reads at 0 and j = 0 at half the texture
            // width.
            const float3 T = MP_getPixelBilinear8F((float)job.textureWidth * ((float)j / (float)job.J * 0.5f + 0.5f),
                                                   (float)job.textureHeight * ((float)g / (float)job.J * 0.5f + 0.5f),
                                                   job.textureWidth, job.textureHeight, job.texture);
            const float t[3] = {T.x, T.y, T.z};
            uint16_t* l = job.layer + ((int64_t)yi * job.width + xi) * 3;
            for (int c = 0; c < 3; ++c) {
                const int v = (int)(t[c] * (job.tint[c] * 65535.0f) * shade);
                l[c] = (uint16_t)(v < 65535 ? v : 65535);
            }
        }
    }
}

void MP_MoonHaloWorker(TaskFuncParams task)
{
    const MoonJob& job = MP_JobOf<MoonJob>(task);
    const float inverse = 1.0f / job.R2;
    for (int t = task.rowBegin - job.J2; t < task.rowEnd - job.J2; ++t) {
        const int yi = t + job.cy;
        if (yi < 0 || yi >= job.height)
            continue;
        for (int j = -job.J2; j < job.J2; ++j) {
            const int xi = moonColumn(job, j);
            if (xi < 0)
                continue;
            const float M = std::sqrt((float)(t * t + j * j)) * inverse;
            if (!(M < 1.0f))
                continue;
            const float z = std::sqrt(1.0f - M);
            const float nx = (float)j / job.R2, ny = (float)t / job.R2;
            const float K = nx * job.V[0] + ny * job.V[1] + z * job.V[2];
            if (!(K < 0.0f))
                continue;
            const float m = job.haloIntensity * (1.0f - M) * moonShade(job, nx, ny, z);
            uint16_t* l = job.layer + ((int64_t)yi * job.width + xi) * 3;
            for (int c = 0; c < 3; ++c) {
                // Added to what the disc pass left, then capped. With haloIntensity 1.5,
                // haloFactor 1.5 and a white tint, the centre of a fully lit disc gains 1.5 * 1.5
                // * 0.25 * 65535 = 36863.
                const int v = (int)(m * job.tint[c] * 65535.0f * job.haloFactor * 0.25f) + l[c];
                l[c] = (uint16_t)(v < 65535 ? v : 65535);
            }
        }
    }
}

// S + s x Mo in 14-bit fixed point, capped.
void MP_MoonWorker(TaskFuncParams task)
{
    const MoonJob& job = MP_JobOf<MoonJob>(task);
    const int64_t e = (int64_t)(job.strength * 16384.0f);
    const int64_t begin = (int64_t)task.rowBegin * job.width * 3, end = (int64_t)task.rowEnd * job.width * 3;
    for (int64_t i = begin; i < end; ++i) {
        const int64_t S = job.source[i];
        // Equals 16384 * S + e * layer. With strength 0.5, S 10000 and layer 20000, the shifted
        // result is 20000. Above 0x3FFFFFFF the shift would give more than 65535 and the cast
        // would wrap.
        const int64_t v = (16384 - e) * S + e * (job.layer[i] + S);
        job.destination[i] = v > 0x3FFFFFFF ? 65535 : (uint16_t)(v >> 14);
    }
}

void MP_MoonMaskedWorker(TaskFuncParams task)
{
    const MoonJob& job = MP_JobOf<MoonJob>(task);
    const float s = job.strength;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        const uint16_t* layer = job.layer + row;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row, 3, job.destination + row, 3, [&](int x, float3 c) {
            const uint16_t* m = layer + 3 * (int64_t)x;
            const float3 S{c.x, c.y, c.z};
            return float3{MP_MinFloat(1.0f, (1.0f - s) * S.x + ((float)m[0] * kMoonUnit + S.x) * s),
                          MP_MinFloat(1.0f, (1.0f - s) * S.y + ((float)m[1] * kMoonUnit + S.y) * s),
                          MP_MinFloat(1.0f, (1.0f - s) * S.z + ((float)m[2] * kMoonUnit + S.z) * s)};
        });
    }
}

// Disc rows -J .. J - 1 in the rounds of the image rows, without progress.
void runDiscRows(TaskFunc worker, MoonJob* job, MP_Params* params, int J)
{
    const int threads = MP_UI_GetIdealThreadCount() > 0 ? MP_UI_GetIdealThreadCount() : 1;
    const int rounds = MP_MainPassWaves(job->height, (float)(threads * MP_ROUND_ROWS_PER_THREAD));
    MP_RunMainPass(worker, job, params, 2 * J, rounds, MP_OperatorBands(), MP_PROGRESS_NEVER);
}

}  // namespace

int MP_calcPixelMoon(int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    MoonJob job;
    job.texture = static_cast<const unsigned char*>(MP_GetTextureData(kMoonSlot));
    job.textureWidth = MP_GetTextureWidth(kMoonSlot);
    job.textureHeight = MP_GetTextureHeight(kMoonSlot);
    if (!job.texture || job.textureWidth <= 0 || job.textureHeight <= 0)
        return MP_OUTOFMEMORY;
    uint64_t layerBytes = 0;
    if (!MP_EffectImageBytes(width, height, &layerBytes))
        return MP_OUTOFMEMORY;
    job.layer = static_cast<uint16_t*>(MP_GetBuffer(layerBytes));
    if (!job.layer)
        return MP_OUTOFMEMORY;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Pixels that neither pass reaches must hold 0, since the last pass adds the whole layer.
    std::memset(job.layer, 0, layerBytes);

    const float ps = params->previewscalingfactor;
    // The preview scale cancels out, so the radius follows the picture size. For 1000 x 800 and
    // p[0][0] = 1, R is 401 and J becomes 402.
    job.R = MP_MinFloat((float)width, (float)height) * (p[0][0] * ps) / ps * 0.5f + 1.0f;
    const float a = (p[1][0] + 0.0f) * 3.1415927f * 2.0f;
    const double sa = std::sin((double)a), ca = std::cos((double)a);
    job.V[0] = (float)(2.0 * sa);
    job.V[1] = (float)(-0.4 * sa);
    job.V[2] = (float)(2.0 * ca);
    // Largest, 1.5, at p[1][0] = 0.5, where V is about (0, 0, -2) and the disc is fully lit. It
    // falls to 0 at 0 and 1, where V points the other way and the disc is dark.
    job.haloIntensity = (1.0f - std::fabs(p[1][0] - 0.5f) * 2.0f) * 1.5f;
    job.strength = p[2][0];
    const float f = 2.0f * p[3][0];
    if (f < 1.0f) {
        job.tint[0] = 255.0f / 255.0f;
        // Runs from white to (255, 240, 96) at p[3][0] = 0.5, where the other branch takes over
        // from the same colour. At 0.25, f is 0.5 and blue is 175.5 / 255.
        job.tint[1] = (240.0f * f + 255.0f * (1.0f - f)) / 255.0f;
        job.tint[2] = (96.0f * f + 255.0f * (1.0f - f)) / 255.0f;
    } else {
        const float q = f - 1.0f;
        job.tint[0] = ((1.0f - q) * 255.0f + q * 255.0f) / 255.0f;
        job.tint[1] = ((1.0f - q) * 240.0f + q * 96.0f) / 255.0f;
        job.tint[2] = ((1.0f - q) * 96.0f + q * 32.0f) / 255.0f;
    }
    job.haloFactor = 3.0f * p[4][0];
    job.cx = (int)((float)width * p[5][0]);
    job.cy = (int)((float)height * p[5][1]);
    job.panorama = MP_UI_GetPanoramaMode() != 0;

    job.J = (int)(job.R + 1.0f);
    if (job.J > 0 && job.R > 0.0f)
        runDiscRows(MP_MoonDiscWorker, &job, params, job.J);
    // The glow reaches from R at p[4][0] = 0 to 7 R at 1. At 0 haloFactor is 0 as well, so nothing
    // is added.
    job.R2 = job.R * (p[4][0] * 6.0f + 1.0f);
    job.J2 = (int)(job.R2 + 1.0f);
    if (job.J2 > 0 && job.R2 > 0.0f)
        runDiscRows(MP_MoonHaloWorker, &job, params, job.J2);
    // Up to here only the layer has been drawn into, so a cancelled run skips the pass that writes
    // the destination.
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;
    MP_RunEffectRounds(job.masked ? MP_MoonMaskedWorker : MP_MoonWorker, &job, params);
    return MP_SUCCESS;
}
