#include "engine/filters/masked_worker.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/filters/spline_curve.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/params.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <cmath>
#include <cstdint>

namespace {

struct WaveDistortJob : MP_OperatorJob {
    float fx = 0.0f, fy = 0.0f;  // angular frequencies per picture width and height
    float ax = 0.0f, ay = 0.0f;  // amplitudes, fractions of width and height
    float k = 1.0f;              // 1 / zoom
    float curve[12] = {};        // the "Wellenreflektion" spline, x and y alternating
};

// The curve at i / 65535 into the first shared float table, the sine and
// cosine of i x 2 pi / 65535 into the second and third.
void MP_MT_CalcWaveTables(TaskFuncParams task)
{
    const WaveDistortJob& job = MP_JobOf<WaveDistortJob>(task);
    const float* c = job.curve;
    MP_splineToFloatLUT(task.rowBegin, task.rowEnd, MP_SharedFloatTable1, c[0], c[2], c[4], c[6], c[8], c[10], c[1],
                        c[3], c[5], c[7], c[9], c[11]);
    const float pi = 3.1415927f;
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        MP_SharedFloatTable2[i] = std::sin((float)i * (1.0f / 65535.0f) * pi * 2.0f);
        MP_SharedFloatTable3[i] = std::cos((float)i * (1.0f / 65535.0f) * pi * 2.0f);
    }
}

// Table index of a phase: the low 16 bits of its integer; a phase that is
// not finite (or too large for one) reads entry 0.
inline int phaseIndex(float u)
{
    if (!(std::fabs(u) < 9.2e18f))
        return 0;
    return (int)((uint64_t)(int64_t)u & 0xFFFF);
}

inline float waveSin(float u) { return MP_SharedFloatTable2[phaseIndex(u)]; }
inline float waveCos(float u) { return MP_SharedFloatTable3[phaseIndex(u)]; }

// The curve entry at int(L x 65535); luminance weights summing above 1 (or
// below 0) would index outside the table, so the index is clamped.
inline float curveAt(float l)
{
    const float v = l * 65535.0f;
    if (!(v > 0.0f))
        return MP_SharedFloatTable1[0];
    return MP_SharedFloatTable1[v < 65535.0f ? (int)v : 65535];
}

// The per-band terms: amplitudes in pixels and the phase factors (table
// steps per pixel) of the displacement waves and the three finer ones.
struct WaveTerms {
    float a, wx, wy, px, py, px3, py3, py21, px17;
    float lumr, lumg, lumb;
};

WaveTerms waveTerms(const WaveDistortJob& job, const MP_Params& params)
{
    const float w = (float)job.width, h = (float)job.height;
    const float turn = 6.2831855f;
    WaveTerms t;
    t.a = params.anim_count;
    t.wx = w * job.ax;
    t.wy = h * job.ay;
    t.px = 1.0f / w * job.fx / turn * 65535.0f;
    t.py = 1.0f / h * job.fy / turn * 65535.0f;
    t.px3 = 1.0f / w * (job.fx * 3.0f) / turn * 65535.0f;
    t.py3 = 1.0f / h * (job.fy * 3.0f) / turn * 65535.0f;
    t.py21 = 1.0f / h * (job.fy * 2.1f) / turn * 65535.0f;
    t.px17 = 1.0f / w * (job.fx * 1.7f) / turn * 65535.0f;
    t.lumr = params.lumr;
    t.lumg = params.lumg;
    t.lumb = params.lumb;
    return t;
}

// The waves' animation steps; the masked worker keeps its own, rounder ones.
struct WaveSteps {
    float c1, c2, c3, c4, c5, c6;
};
constexpr WaveSteps kPlainSteps{5.03f, 6.72f, 2.57f, 2.13f, 1.9f, 1.3f};
constexpr WaveSteps kMaskedSteps{5.0f, 6.7f, 2.5f, 2.1f, 1.9f, 1.3f};

// The picture displaced by a sine wave along the diagonals x + y and a
// cosine wave along y - x, zoomed about the centre, then brightened by up to
// half on the ridges of a finer wave pattern pushed by the pixel's
// luminance, in the proportion the curve gives for that luminance. Black
// where the displaced position leaves the picture. Unclamped.
inline float3 waveColour(const WaveDistortJob& job, const WaveTerms& t, const WaveSteps& c, int x, int y)
{
    const float w = (float)job.width, h = (float)job.height;
    const float u1 = ((float)(x + y) + t.a * c.c1) * t.px;
    const float hx = t.wx * waveSin(u1) + (float)x;
    const float sx = ((hx * (1.0f / w) - 0.5f) * job.k + 0.5f) * w;
    if (!(sx >= 0.0f && sx < w))
        return {0.0f, 0.0f, 0.0f};
    const float u2 = ((float)(y - x) - t.a * c.c2) * t.py;
    const float hy = t.wy * waveCos(u2) + (float)y;
    const float sy = ((hy * (1.0f / h) - 0.5f) * job.k + 0.5f) * h;
    if (!(sy >= 0.0f && sy < h))
        return {0.0f, 0.0f, 0.0f};
    const float3 col = MP_getPixelBilinear(sx, sy, job.width, job.height, job.source);
    const float l = col.y * t.lumg + col.x * t.lumr + col.z * t.lumb;
    const float vy = (float)y - l * h * 0.1f;
    const float vx = l * w * 0.1f + (float)x;
    const float u3 = (vy - vx - t.a * c.c3) * t.py3;
    const float qy = (((t.wy * waveCos(u3) * 1.5f + vy) * (1.0f / h) - 0.5f) * job.k + 0.5f) * h;
    const float u4 = (vy + vx + t.a * c.c4) * t.px3;
    const float qx = (((t.wx * waveSin(u4) * 1.5f + vx) * (1.0f / w) - 0.5f) * job.k + 0.5f) * w;
    const float m = curveAt(l);
    const float u5 = (qy - qx + t.a * c.c5) * t.py21;
    const float u6 = (qy + qx - t.a * c.c6) * t.px17;
    const float ridge = waveCos(u5) + waveSin(u6);
    const float p = 1.0f - std::fabs(ridge) * 0.5f;
    const float gain = p * p * p * p * 0.5f + 0.001f + 1.0f;
    const float keep = 1.0f - m;
    return {gain * col.x * m + keep * col.x, gain * col.y * m + keep * col.y, gain * col.z * m + keep * col.z};
}

inline float3 clipAbove(float3 v)
{
    return {v.x > 1.0f ? 1.0f : v.x, v.y > 1.0f ? 1.0f : v.y, v.z > 1.0f ? 1.0f : v.z};
}

void MP_WaveDistortWorker(TaskFuncParams band)
{
    const WaveDistortJob& job = MP_JobOf<WaveDistortJob>(band);
    const WaveTerms t = waveTerms(job, *band.params);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x, d += 3)
            MP_StoreFloatPixel(d, clipAbove(waveColour(job, t, kPlainSteps, x, y)));
    }
}

void MP_WaveDistortMaskedWorker(TaskFuncParams band)
{
    const WaveDistortJob& job = MP_JobOf<WaveDistortJob>(band);
    const WaveTerms t = waveTerms(job, *band.params);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const int64_t offset = (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + offset, 3, job.destination + offset, 3,
                     [&](int x, const float3&) { return waveColour(job, t, kMaskedSteps, x, y); });
    }
}

}  // namespace

MP_GEOMETRY_DRIVER(WaveDistort)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    const float pi = 3.1415927f;
    const float time = MP_GetFrameTime();
    WaveDistortJob job;
    job.fx = p[0][0] * 3.0f * 2.0f * pi + std::sin(time * 0.29f * pi * 1.2f) * 0.09f * 3.0f;
    job.fy = p[1][0] * 3.0f * 2.0f * pi + std::cos(time * 0.23f * pi * 1.2f) * 0.09f * 3.0f;
    job.ax = p[2][0] * 0.1f + std::sin(time * 0.37f * pi * 1.2f) * 0.09f * 0.1f;
    job.ay = p[3][0] * 0.1f + std::cos(time * 0.43f * pi * 1.2f) * 0.09f * 0.1f;
    job.k = 1.0f / (p[4][0] + 1.0f);
    for (int i = 0; i < 12; ++i)
        job.curve[i] = p[5][i];
    MP_GeometryRun run{&job, 6, MP_WaveDistortWorker, MP_WaveDistortMaskedWorker, MP_MT_CalcWaveTables,
                       MP_UI_GetIdealThreadCount(), true};
    run.progressCadence = MP_PROGRESS_EVERY_4TH_ROUND;
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}
