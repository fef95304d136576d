/*
 * Lights the picture with a texture read as a map of slopes, and shifts each pixel's fetch along
 * those slopes. Each entry point loads the texture, prepares the run, maps the texture to the
 * picture and sets strength, depth and light before it starts the rows. The workers call
 * metalEffect or waveEffect for each pixel; these differ in where the pull towards white or black
 * comes from and share the rest. The relief frame finishes the run into the destination.
 */
#include "engine/operators/painting/lit_relief.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/painting/relief_frame.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace {

// The three fields are derived from strength and light so that no pixel has to recompute them.
// Change those through setStrength and setLight, or the derived values go stale.
struct LitJob : MP_ReliefJob {
    float rootStrength = 0.0f;  // sqrt(s)
    float highlight = 0.0f;     // sqrt(s / 0.4), the light's share at full strength
    float lightNorm = 1.0f;     // lx² + ly² + 1
};

// The normal (nx, ny, 1) of texel T and the light term L of it.
struct Normal {
    float nx, ny, L;
};

Normal lightTexel(const LitJob& job, const float3& T)
{
    // A sample of 0.5 is flat, 0 gives a slope of 8 and 1 a slope of -8. The green value is not
    // used here.
    const float nx = 8.0f - 16.0f * T.x;
    const float ny = 8.0f - 16.0f * T.z;
    const float lx = job.light[0], ly = job.light[1];
    const float dot = ny * ly + nx * lx + 1.0f;
    // L is the cosine between the normal and the light (lx, ly, 1). Slopes facing away must give
    // 0, because litEffect squares L and a negative cosine would light them too.
    const float L = dot > 0.0f ? dot / sqrtf((nx * nx + ny * ny + 1.0f) * job.lightNorm) : 0.0f;
    return {nx, ny, L};
}

// The picture fetched along the slopes, pulled towards white (g > 0) or
// black (g < 0) and lit.
float3 litEffect(const LitJob& job, const Normal& n, float g, const float3& sample)
{
    const float s = job.strength;
    // At strength 0 this is 1 and the pixel stays as fetched. At strength 0.4 with g = 0 it runs
    // from 0.6 for an unlit slope to 1.6 for one facing the light.
    const float k = 1.0f - s + g * s + n.L * n.L * job.highlight;
    // At strength 0.4, g = 1 gives about 0.63 and lifts a sample of 0.5 to 0.82; g = -1 lowers it
    // to 0.18.
    const float G = g * job.rootStrength;
    return {((1.0f - G) * sample.x + G) * k, ((1.0f - G) * sample.y + G) * k, ((1.0f - G) * sample.z + G) * k};
}

float3 fetch(const LitJob& job, int x, int y, const Normal& n)
{
    // The shift grows with strength as well as depth: depth 16 and strength 0.4 give 6.4 pixels
    // per unit of slope, or 51.2 at a slope of 8.
    const float D = job.depth * job.strength;
    return MP_getPixelBilinear((float)x - n.nx * D, (float)y + n.ny * D, job.width, job.height, job.source);
}

float3 metalEffect(const LitJob& job, int x, int y)
{
    const float3 T = MP_ReliefTexture8(job, x, y);
    const Normal n = lightTexel(job, T);
    return litEffect(job, n, 2.0f * T.y - 1.0f, fetch(job, x, y, n));
}

float3 waveEffect(const LitJob& job, int x, int y)
{
    const float3 T = MP_ReliefTexture8(job, x, y);
    const Normal n = lightTexel(job, T);
    const float3 sample = fetch(job, x, y, n);
    // The pull follows the mean of the fetched pixel, so the fetch has to come first. A mean of
    // 0.75 gives about 0.5.
    const float g = (sample.y + sample.x + sample.z) * 0.33333f * 2.0f - 1.0f;
    return litEffect(job, n, g, sample);
}

// Needs s to be 0 or more, because of the square roots.
void setStrength(LitJob* job, float s)
{
    job->strength = s;
    job->rootStrength = sqrtf(s);
    job->highlight = sqrtf(s / 0.4f);
}

void setLight(LitJob* job, float px, float py)
{
    job->light[0] = px - 0.5f;
    job->light[1] = py - 0.5f;
    job->lightNorm = job->light[0] * job->light[0] + job->light[1] * job->light[1] + 1.0f;
}

}  // namespace

void MP_MetalReliefWorker(TaskFuncParams task)
{
    const LitJob& job = MP_JobOf<LitJob>(task);
    MP_ReliefDirectRows(task, [&](int x, int y) { return metalEffect(job, x, y); });
}

void MP_MetalReliefBlendWorker(TaskFuncParams task)
{
    const LitJob& job = MP_JobOf<LitJob>(task);
    MP_ReliefBlendedRows(task, [&](int x, int y) { return metalEffect(job, x, y); });
}

void MP_WaveReliefWorker(TaskFuncParams task)
{
    const LitJob& job = MP_JobOf<LitJob>(task);
    MP_ReliefDirectRows(task, [&](int x, int y) { return waveEffect(job, x, y); });
}

void MP_WaveReliefBlendWorker(TaskFuncParams task)
{
    const LitJob& job = MP_JobOf<LitJob>(task);
    MP_ReliefBlendedRows(task, [&](int x, int y) { return waveEffect(job, x, y); });
}

int MP_calcPixelStructureMetal(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    LitJob job;
    job.width = width;
    job.height = height;
    // The order matters: the run is prepared just when the slot held a usable texture.
    if (!MP_ReadReliefTexture(&job, MP_PaintingTextureSlot(params->p[0][0], 7, 25)) ||
        MP_PrepareReliefRun(&job, width, height, source, params, 5) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (MP_CentreReliefTexture(&job, MP_PaintingUnit(params->p[1][0]) * 1.5f + 1.0f) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    setStrength(&job, MP_PaintingUnit(params->p[2][0]) * 0.4f);
    job.depth = MP_PaintingUnit(params->p[3][0]) * 16.0f * params->previewscalingfactor;
    setLight(&job, params->p[4][0], params->p[4][1]);
    MP_RunReliefRows(&job, params, MP_MetalReliefWorker, MP_MetalReliefBlendWorker);
    MP_FinishReliefRun(&job, destination);
    return MP_SUCCESS;
}

int MP_calcPixelStructureWave(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    LitJob job;
    job.width = width;
    job.height = height;
    if (!MP_ReadReliefTexture(&job, MP_PaintingTextureSlot(params->p[0][0], 4, 400)) ||
        MP_PrepareReliefRun(&job, width, height, source, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The texture stretched once over the picture from its top left corner.
    job.kx = 1.0f / (float)width;
    job.ky = 1.0f / (float)height;
    // The mapping reads kx and ky, so both are set first. With a picture 1,000 wide and a texture
    // 500 wide, x = 999 maps to 499.5.
    if (MP_MapReliefTexture(
            &job, [&job](int x) { return (float)x * job.kx * (float)job.textureWidth; },
            [&job](int y) { return (float)y * job.ky * (float)job.textureHeight; }) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const float time = MP_GetFrameTime();
    const float pi = 3.1415927f;
    // The sine can take a weak setting below 0, so the limit protects the square roots. At the
    // other end strength can reach 0.42, which puts highlight slightly above 1.
    setStrength(&job, std::max(MP_PaintingUnit(params->p[1][0]) * 0.4f + 0.02f * sinf(0.31f * pi * time), 0.0f));
    // Depth is not limited: at a setting of 0 it swings between -12.8 and 12.8 before scaling, and
    // a negative depth reverses the shift.
    job.depth = (MP_PaintingUnit(params->p[2][0]) * 256.0f + 12.8f * sinf(0.37f * pi * time)) *
                params->previewscalingfactor;
    setLight(&job, params->p[3][0], params->p[3][1]);
    MP_RunReliefRows(&job, params, MP_WaveReliefWorker, MP_WaveReliefBlendWorker);
    MP_FinishReliefRun(&job, destination);
    return MP_SUCCESS;
}
