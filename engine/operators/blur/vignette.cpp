/*
 * Holds two effects that depend on a pixel's distance from a movable centre: a vignette that
 * darkens or brightens outwards with an optional tint, and a centre light that applies one gamma
 * inside and another outside. Both entry points check the settings, build a job with the shared
 * centre geometry, prepare the operator tail and hand a row worker to the colour pixel pass. The
 * vignette also needs its power table filled before that pass, because its falloff is looked up
 * for every pixel.
 */
#include "engine/operators/blur/vignette.h"

#include "engine/operators/colour/colour_pixel_pass.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// Distances from the centre: with roundness 0 in units of the shorter side
// (circles), with roundness 1 each axis in its own length (ellipses).
struct CentreGeometry {
    float cx = 0.5f, cy = 0.5f;
    float xs = 1.0f, ys = 1.0f;
    float widthF = 1.0f, heightF = 1.0f;

    // Lets a job be created with neutral values first; the entry points assign the real geometry
    // afterwards.
    CentreGeometry() = default;
    CentreGeometry(int width, int height, float roundness, float centreX, float centreY)
    {
        // For 6000 x 4000 and roundness 0, xs is 1.5 and ys is 1, so from a centre of 0.5 the left
        // edge lies 0.75 away and the top edge 0.5. With roundness 1 both scales are 1 and both
        // edges lie 0.5 away. The shorter side is a divisor, so neither size may be 0.
        const float m = std::min((float)width, (float)height);
        xs = ((float)width / m) * (1.0f - roundness) + roundness;
        ys = ((float)height / m) * (1.0f - roundness) + roundness;
        cx = centreX;
        cy = centreY;
        widthF = (float)width;
        heightF = (float)height;
    }
    float u(int x) const { return ((float)x / widthF - cx) * xs; }
    float v(int y) const { return ((float)y / heightF - cy) * ys; }
};

// Negative s darkens and positive s brightens. The amount a is 0 when s is 0 and passes 1 once s
// is beyond 0.5 either way.
struct VignetteJob : MP_OperatorJob {
    CentreGeometry geometry;
    float s = 0.0f;
    float h = 2.0f;
    float a = 0.0f;
    float tint[3] = {0.0f, 0.0f, 0.0f};
    bool tinted = false;
    float lum[3] = {0.0f, 0.0f, 0.0f};
};

struct VignetteRow {
    static constexpr int kReach = 0;
    const VignetteJob& job;
    float v;

    // The falloff f (already inverted when brightening) and the keep factor k.
    void falloff(int x, float* f, float* k) const
    {
        const float u = job.geometry.u(x);
        // z is the cosine of the angle at which a point at height h above the centre sees the
        // pixel: 1 at the centre, smaller outwards, and falling faster for a small h. With h = 1,
        // distance 0.5 and exponent 3, z is about 0.894 and the falloff about 0.716. The test on q
        // covers h = 0 at the exact centre.
        const float q = std::sqrt(u * u + v * v + job.h * job.h);
        const float z = q > 0.0f ? job.h / q : 0.0f;
        float fall = job.table[((int)(z * 65535.0f)) & 0xFFFF];
        *k = std::clamp((fall - 0.25f) * 2.0f, 0.0f, 1.0f);
        // A falloff that reached 0 would make 1/f infinite and 0 x 1/f NaN.
        fall = std::max(fall, FLT_MIN);
        *f = job.s > 0.0f ? 1.0f / fall : fall;
    }

    // Every term is proportional to c, so the same formula serves 0..1 and 0..65535 values. For
    // the falloff 0.716 with s = -1, a is about 1.414 and an untinted pixel is scaled by 1 - 1.414
    // x 0.284, about 0.6.
    float3 effect(int x, float3 c) const
    {
        float f, k;
        falloff(x, &f, &k);
        const float a = job.a;
        if (!job.tinted)
            return float3{(1.0f - a) * c.x + a * f * c.x, (1.0f - a) * c.y + a * f * c.y,
                          (1.0f - a) * c.z + a * f * c.z};
        // The tint replaces colour only where the falloff is below 0.75, and entirely from 0.25
        // down. Nearer the centre k is 1 and the result equals the untinted formula.
        const float Y = job.lum[0] * c.x + job.lum[1] * c.y + job.lum[2] * c.z;
        const float keep = 1.0f - k;
        return float3{(Y * job.tint[0] * keep + c.x * k) * f * a + (1.0f - a) * c.x,
                      (Y * job.tint[1] * keep + c.y * k) * f * a + (1.0f - a) * c.y,
                      (Y * job.tint[2] * keep + c.z * k) * f * a + (1.0f - a) * c.z};
    }

    // Masked path: on 0..1 values as they are.
    float3 operator()(int x, float3 c) const { return effect(x, c); }

    // Plain path: on 0..65535 with each channel at least 1.
    void plain(int x, const uint16_t* s, uint16_t* d) const
    {
        // A channel of 0 would stay 0 under any factor; starting from 1 lets a strong brightening
        // lift it.
        const float3 c{std::max(1.0f, (float)s[0]), std::max(1.0f, (float)s[1]), std::max(1.0f, (float)s[2])};
        const float3 out = effect(x, c);
        // The clamp is needed on both sides: brightening can exceed 65535, and with a above 1 a
        // strong darkening makes the factor negative.
        d[0] = (uint16_t)(int)std::clamp(out.x, 0.0f, 65535.0f);
        d[1] = (uint16_t)(int)std::clamp(out.y, 0.0f, 65535.0f);
        d[2] = (uint16_t)(int)std::clamp(out.z, 0.0f, 65535.0f);
    }
};

struct VignetteRows {
    const VignetteJob& job;
    VignetteRow at(int y) const { return VignetteRow{job, job.geometry.v(y)}; }
};

void MP_VignetteWorker(TaskFuncParams task)
{
    MP_RunRows(task, VignetteRows{MP_JobOf<VignetteJob>(task)});
}

// A sets the gamma inside distance 0.5 and B the one outside; at 0 either leaves its zone
// unchanged.
struct CenterLightJob : MP_OperatorJob {
    CentreGeometry geometry;
    float A = 0.0f;
    float B = 0.0f;
};

struct CenterLightRow {
    static constexpr int kReach = 0;
    const CenterLightJob& job;
    float v;

    float3 operator()(int x, float3 c) const
    {
        const float u = job.geometry.u(x);
        const float dist = std::sqrt(u * u + v * v);
        float g;
        // This is the test dist < 0.5. Both branches reach g = 1 at that distance, so no ring
        // shows where they meet.
        if (1.5f - 2.0f * dist > 0.5f) {
            // A positive A brightens the middle: with A = 0.5 at distance 0.25, g is 0.75 and a
            // value of 0.25 rises to about 0.35. With A = 1 the exact centre gets g = 0, which
            // turns every value into 1.
            g = 1.0f - std::clamp(1.0f - 2.0f * dist, 0.0f, 1.0f) * job.A;
        } else {
            // The cube makes the outer change steeper than the inner one. With B = 0.5 at distance
            // 0.75, t is 1.25 and g about 1.95, which darkens; a negative B brightens. From
            // distance 1 on, g stays constant.
            const float t = 1.0f + std::min(1.0f, 2.0f * dist - 1.0f) * job.B;
            g = t * t * t;
        }
        return float3{std::clamp(powf(c.x, g), 0.0f, 1.0f), std::clamp(powf(c.y, g), 0.0f, 1.0f),
                      std::clamp(powf(c.z, g), 0.0f, 1.0f)};
    }
};

struct CenterLightRows {
    const CenterLightJob& job;
    CenterLightRow at(int y) const { return CenterLightRow{job, job.geometry.v(y)}; }
};

void MP_CenterLightWorker(TaskFuncParams task)
{
    MP_RunRows(task, CenterLightRows{MP_JobOf<CenterLightJob>(task)});
}

}  // namespace

void MP_MT_CalcVignetteLUT(TaskFuncParams task)
{
    // The task writes only its own range of entries, and job.table and job.exponent must be set
    // before the pass starts.
    const MP_OperatorJob& job = MP_JobOf(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        job.table[i] = powf((float)i * (1.0f / 65535.0f), job.exponent);
}

int MP_calcPixelVignette(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0], params->p[3][0], params->p[3][1],
                            params->p[4][2], params->p[4][3], params->p[4][4], params->lumr, params->lumg,
                            params->lumb}))
        return MP_KeepInput(width, height, source, destination);
    auto job = MP_ColourJobFor<VignetteJob>(width, height, source, destination);
    job.geometry = CentreGeometry(width, height, params->p[2][0], params->p[3][0], params->p[3][1]);
    // Setting 0.5 gives s = 0 and no effect. The factor 3.9 limits s to 1.95 either way for
    // settings in 0..1, so h on the next line stays at 0.05 or more.
    job.s = (params->p[0][0] - 0.5f) * 3.9f;
    job.h = 2.0f - std::fabs(job.s);
    job.a = std::sqrt(std::fabs(2.0f * job.s));
    // Hardness runs from 1 to 6 for settings in 0..1, so the exponent runs from 3 to 108, and a
    // higher one draws the falloff closer to the centre.
    const float hardness = 5.0f * params->p[1][0] + 1.0f;
    job.exponent = 3.0f * hardness * hardness;
    job.table = MP_PowerLUT;
    job.tint[0] = params->p[4][2];
    job.tint[1] = params->p[4][3];
    job.tint[2] = params->p[4][4];
    // Three equal tint values, whatever their level, count as no tint, and the pixel keeps its own
    // colour.
    job.tinted = !(job.tint[0] == job.tint[1] && job.tint[1] == job.tint[2]);
    job.lum[0] = params->lumr;
    job.lum[1] = params->lumg;
    job.lum[2] = params->lumb;
    if (MP_PrepareOperatorTail(&job, params, 5) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunTablePass(MP_MT_CalcVignetteLUT, &job, params, MP_UI_GetIdealThreadCount());
    return MP_RunKeptColourPixelPass(MP_VignetteWorker, &job, params, 4);
}

int MP_calcPixelCenterLight(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0], params->p[3][0], params->p[3][1]}))
        return MP_KeepInput(width, height, source, destination);
    auto job = MP_ColourJobFor<CenterLightJob>(width, height, source, destination);
    job.geometry = CentreGeometry(width, height, params->p[2][0], params->p[3][0], params->p[3][1]);
    job.A = params->p[0][0] * 2.0f - 1.0f;
    // The setting is reversed here: p[1][0] = 0 gives B = 1 and dark edges, 0.5 gives 0, and 1
    // gives -1 and bright edges.
    job.B = (1.0f - params->p[1][0]) * 2.0f - 1.0f;
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    return MP_RunKeptColourPixelPass(MP_CenterLightWorker, &job, params, 4);
}
