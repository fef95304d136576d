/*
 * Draws smoke that rises from the contrasts of a picture. A glow field made from the source
 * decides where paths start, how long they are and which way they lean; a turbulence field built
 * from it and from random waves then steers them. The paths add up density in a shared integer
 * plane, which is turned into floats, blurred and used as the cover of a flat smoke colour over
 * the source. These stages have to run in this order, as each reads the result of the one before.
 * The destination is written only in the last one.
 */
#include "engine/filters/box_blur.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/light/glow_accumulator.h"
#include "engine/operators/light/glow_field.h"
#include "engine/operators/light/light_operators.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace {

const float kSmokeUnit = MP_FLOAT_PIXEL_UNIT;

struct SmokeJob : MP_OperatorJob {
    // Three 16-bit values a pixel: the first and third are slopes with their zero at mid range,
    // the second sets the length of the path.
    const uint16_t* field = nullptr;
    float* turbulence = nullptr;  // four floats a pixel: slope force x, y, noise x, y
    const float* noise = nullptr; // six floats an entry, or null
    // One sum a pixel, which paths from different starting points add to.
    int64_t* density = nullptr;
    const float* blurred = nullptr;
    float frequency[6] = {};
    float steering = 0.0f;
    float strength = 0.0f;  // turbulence t
    // Weight of a path's first step; after k steps it is startWeight * decay^k.
    float startWeight = 0.0f;
    float decay = 0.0f;
    float drift = 0.0f;
    float lengthFactor = 0.0f;
    float colour[3] = {};
    // Upper limit for the steps of one path, however strong the contrast.
    int maxSteps = 0;
};

// The six waves of the noise at index i: -sin(i f1), cos(i f2), sin(i f3),
// cos(i f4), sin(i f5), cos(i f6).
inline void noiseAt(const SmokeJob& job, int i, float out[6])
{
    const float* f = job.frequency;
    const float x = (float)i;
    out[0] = -std::sin(x * f[0]);
    out[1] = std::cos(x * f[1]);
    out[2] = std::sin(x * f[2]);
    out[3] = std::cos(x * f[3]);
    out[4] = std::sin(x * f[4]);
    out[5] = std::cos(x * f[5]);
}

// Rows of the turbulence field. Without the noise table each pixel evaluates
// its waves itself, at the same u = x - y + h, so the picture is the same.
void MP_SmokeTurbulenceWorker(TaskFuncParams task)
{
    const SmokeJob& job = MP_JobOf<SmokeJob>(task);
    const float t = job.strength;
    for (int y = task.rowBegin; y < task.rowEnd; ++y)
        for (int x = 0; x < job.width; ++x) {
            const int64_t i = (int64_t)y * job.width + x;
            // The waves run along the two diagonals. u lies in 1 .. w + h - 1 and v in 0 .. w + h
            // - 2, so both stay inside a table of w + h entries.
            const int u = x - y + job.height, v = x + y;
            float nu[6], nv[6];
            if (job.noise) {
                std::copy_n(job.noise + (int64_t)u * 6, 6, nu);
                std::copy_n(job.noise + (int64_t)v * 6, 6, nv);
            } else {
                noiseAt(job, u, nu);
                noiseAt(job, v, nv);
            }
            const uint16_t* g = job.field + i * 3;
            float* out = job.turbulence + i * 4;
            // A stored value at mid range means no slope and gives no push.
            out[0] = ((float)g[0] * kSmokeUnit - 0.5f) * job.steering;
            out[1] = ((float)g[2] * kSmokeUnit - 0.5f) * job.steering;
            out[2] = (nu[1] + nv[0] + nu[2]) * 0.333f * t * 1.4f;
            // The -0.2 tips the vertical noise towards negative y, which is upwards.
            out[3] = ((nu[3] + nv[4] + nv[5]) * 0.333f - 0.2f) * t * 1.4f;
        }
}

// One smoke path from (x, y), laying down density that grows along it.
void castSmoke(const SmokeJob& job, const MP_Params* params, int x, int y)
{
    const int w = job.width, h = job.height;
    const uint16_t* g = job.field + ((int64_t)y * w + x) * 3;
    // A length value at mid range comes out negative and starts no path. In a 1000 x 1000 picture
    // lengthFactor is about 31623, so a deviation of 0.01 gives 0.019 * 31623, about 600 steps
    // before the limit.
    float len = (2.0f * std::fabs((float)g[1] * kSmokeUnit - 0.5f) - 0.001f) * job.lengthFactor;
    // The geometry mask shortens the paths here instead of fading the finished smoke.
    if (job.tail.geometryNeeded)
        len *= MP_calcGeometryMethodOpacity(x, y, w, h, 9, params);
    // Below one step there is nothing to draw; past this test ds is at most 1.
    if (!(len >= 1.0f))
        return;
    len = std::min(len, (float)job.maxSteps);
    const int n = (int)len;
    float px = (float)x + 0.5f, py = (float)y + 0.5f;
    float vx = (float)g[0] * kSmokeUnit - 0.5f + job.drift, vy = -0.8f;
    float s = 0.0f;
    const float ds = 1.0f / len;
    float wt = job.startWeight;
    MP_GlowRun<1> run;
    for (int step = 0; step < n; ++step) {
        // Has to come before the index is formed, as it guards both the density and the turbulence
        // access. A path that leaves the picture ends for good.
        if (px < 0.0f || px >= (float)w || py < 0.0f || py >= (float)h)
            break;
        const int64_t at = (int64_t)(int)py * w + (int)px;
        // s climbs from 0 towards 1, so the first step lays nothing and the smoke thickens along
        // the path while wt slowly thins it.
        const float laid = s * wt;
        run.add(job.density + at, &laid);
        wt = wt * job.decay;
        const float a = s * s;
        s += ds;
        const float* f = job.turbulence + at * 4;
        // The slopes act at full strength from the start, the noise only with the fourth power of
        // s: halfway along, a is 0.25 and the noise counts 0.0625. The 0.998 is drag.
        vx = (vx + f[0] + a * f[2] * a) * 0.998f;
        // The extra lift of 0.008 fades as a grows, so the path climbs steadily at first and is
        // left to the noise later.
        vy = (vy + f[1] + a * f[3] * a) * 0.998f - (1.0f - a) * 0.008f;
        px += vx;
        py += vy;
    }
}

// Paths start in the rows taskIndex, taskIndex + taskCount, ... and in every
// second column of the round's columns.
void MP_SmokeTrailWorker(TaskFuncParams task)
{
    const SmokeJob& job = MP_JobOf<SmokeJob>(task);
    for (int y = task.taskIndex; y < job.height; y += task.taskCount)
        for (int x = task.rowBegin; x < task.rowEnd; x += 2)
            castSmoke(job, task.params, x, y);
}

void MP_SmokeBlendWorker(TaskFuncParams task)
{
    const SmokeJob& job = MP_JobOf<SmokeJob>(task);
    MP_MaskedTail tail = job.tail;
    // The geometry already shortened the paths in castSmoke(); leaving it on would apply it twice.
    tail.geometryNeeded = 0;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        MP_MaskedRow(tail, y, 0, job.width, job.source + row * 3, 3, job.destination + row * 3, 3,
                     [&](int x, float3 o) {
                         // The root makes thin smoke show early: density 0.12 gives a cover of
                         // 0.6, and from one third on the source is hidden.
                         const float clear = std::max(0.0f, 1.0f - std::sqrt(job.blurred[row + x] * 3.0f));
                         const float cover = 1.0f - clear;
                         return float3{cover * job.colour[0] + clear * o.x, cover * job.colour[1] + clear * o.y,
                                       cover * job.colour[2] + clear * o.z};
                     });
    }
}

}  // namespace

int MP_calcPixelSmoke(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float ps = params->previewscalingfactor;
    SmokeJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    const int blurRadius = (int)(std::sqrt(ps) * params->p[0][0] * 25.0f);
    const float density = params->p[2][0] * 1.2f;
    // At preview scale 1 a slider of 1 gives 0.001 + 1.44 * 0.012, about 0.018. A smaller preview
    // gets a heavier weight.
    job.startWeight = 0.001f + density * density / std::sqrt(ps) * 2.0f * 0.006f;
    // A slider of 0.5 means no drift; the ends give 1.5 pixels a step to the left or right.
    job.drift = (params->p[3][0] * 2.0f - 1.0f) * 1.5f;
    job.steering = (params->p[4][0] + 0.1f) * 0.2f;
    // Used twice: as the size of the noise and, through e below, as the frequency of its waves.
    job.strength = params->p[5][0] + 0.1f;
    const int reseeds = (int)(params->p[6][0] * 100.0f + 9.0f);
    job.colour[0] = params->p[7][2];
    job.colour[1] = params->p[7][3];
    job.colour[2] = params->p[7][4];
    // About 0.996 at scale 1, which halves the weight in some 176 steps; smaller previews fade
    // sooner.
    job.decay = 0.989f + 0.01f * std::sqrt(0.5f) * std::sqrt(ps);
    job.lengthFactor = std::sqrt(std::sqrt((float)width * (float)height)) * (float)width;
    job.maxSteps = MP_GlowMaxSteps(job.startWeight, job.decay, width);

    const int64_t pixels = (int64_t)width * height;
    MP_OperatorPlane field(MP_ImageBytes(width, height, 6));
    MP_OperatorPlane densityPlane(MP_ImageBytes(width, height, (int)sizeof(int64_t)));
    if (!field || !densityPlane)
        return MP_OUTOFMEMORY;
    if (MP_RunContrastGlowField(width, height, source, sourceBytesPerPixel, destinationBytesPerPixel, params,
                                field.as<uint16_t>()) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (MP_PrepareOperatorTail(&job, params, 8) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Four floats of 4 bytes for each pixel.
    job.turbulence = static_cast<float*>(MP_GetBuffer((uint64_t)pixels * 16));
    if (!job.turbulence)
        return MP_OUTOFMEMORY;
    MP_BlurGlowSlopes(width, height, field.as<uint16_t>(), blurRadius);
    job.field = field.as<uint16_t>();

    // The slider of row 6 picks one of many patterns by reseeding.
    MP_SetRandomSeed(0x12345678);
    // A slider from 0 to 1 gives 9 to 109 rounds from a fixed seed, so the same setting brings
    // back the same pattern. Drawing a and b in separate statements fixes their order, and with 15
    // bits each the new seed cannot overflow an int.
    for (int i = 0; i < reseeds; ++i) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed(((a & 32767) << 16) + (b & 32767));
    }
    // Dividing by width + height, the length of the index range, keeps the number of waves across
    // the picture independent of its size.
    const float e = (1.0f / (float)(width + height)) * 3.1415927f * job.strength;
    const float waves[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
    // The random factor lies between 1.5 and 2.5. With a factor of 2 and strength 0.6, the first
    // wave makes 5.71 * 2 * 0.6 / 2, about 3.4 turns over the range.
    for (int i = 0; i < 6; ++i)
        job.frequency[i] = ((float)(MP_Random() % 32767) / 32767.0f + 1.5f) * waves[i] * e;

    {
        const int entries = width + height;
        MP_OperatorPlane noise((uint64_t)entries * 6 * sizeof(float));
        // The table only saves time; if it cannot be had, the worker computes the waves itself.
        if (noise) {
            for (int i = 0; i < entries; ++i)
                noiseAt(job, i, noise.as<float>() + (int64_t)i * 6);
            job.noise = noise.as<float>();
        }
        MP_RunRowPass(MP_SmokeTurbulenceWorker, &job, params, height);
        // The table lives only in this block, so the job must not keep its address.
        job.noise = nullptr;
    }

    job.density = densityPlane.as<int64_t>();
    // The paths only add to the plane, so it has to start at zero.
    std::fill(job.density, job.density + pixels, 0);
    const int bands = MP_OperatorBands();
    // Gives each band about 8 columns a round: 1920 columns and 8 bands make 30 rounds. Narrow
    // pictures still get one.
    const int rounds = std::max(1, width / (8 * bands));
    TaskFuncParams task = MP_OperatorTask(&job, params);
    task.taskCount = 2 * bands;
    MP_RunGlowRounds(MP_SmokeTrailWorker, task, width, rounds, bands, 2);
    // Half-drawn smoke is dropped here, before the destination has been touched.
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;

    float* blurred = MP_GlowSumsToFloats(job.density, pixels);
    // Without its working buffer the blur leaves the density as it is.
    MP_BoxBlurFloatRGB(2 * blurRadius + 6, 3, width, height, blurred, blurred, 4, 4);
    job.blurred = blurred;
    MP_RunRowPass(MP_SmokeBlendWorker, &job, params, height);
    return MP_SUCCESS;
}
