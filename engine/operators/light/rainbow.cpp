/*
 * Adds a rainbow arc to a picture as light, pixel by pixel. The driver at the end fills a shared
 * table of fade strengths, turns the parameters into a centre, two radii and two arc ends, and
 * then starts one of two row workers, with or without a mask. Both workers take the colour from
 * the same pixel function, so the bow itself is the same either way. The table has to be complete
 * before the first of them runs.
 */
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/light/sky_operators.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace {

const float kRainbowPi = 3.1415927f;

// Colours across the bow, inner edge (0) to outer edge (22), in 1/256.
const unsigned char kBowRed[23] = {0,   135, 125, 69,  18,  8,   4,   5,   9,   27,  70, 135,
                                   196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0};
const unsigned char kBowGreen[23] = {0,   2,   6,   21,  57,  118, 183, 229, 248, 253, 254, 254,
                                     252, 247, 234, 209, 172, 126, 83,  49,  26,  12,  0};
const unsigned char kBowBlue[23] = {0, 127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10,
                                    5, 4,   4,   4,   5,   11,  19,  25,  21,  12, 0};

// (k / 65535)^0.85: the tent of the bow's strength, shaped.
float g_rainbowFade[65536];

struct RainbowJob : MP_OperatorJob {
    float brightness = 0.0f;
    float radius = 0.0f;  // p1
    // Inner edge as a share of the bow's middle radius. The outer edge is 2 - h, so the band
    // reaches equally far to both sides.
    float h = 0.0f;
    // Start of the arc in half turns around the centre: 0 is left, 0.5 straight above, 1 right.
    float a0 = 0.0f;
    // The arc ends at 1 - e on the same scale.
    float e = 0.0f;
    float cx = 0.0f, cy = 0.0f;
};

void MP_RainbowFadeTableWorker(TaskFuncParams task)
{
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        g_rainbowFade[i] = std::pow((float)i / 65535.0f, 0.85f);
}

// A fade factor; the arc's end fades start at 0 on the arc's own ends.
inline float endFade(float v)
{
    return std::pow(std::max(0.0f, v), 0.75f);
}

// The pixel with the bow's light added, or c outside the bow.
inline float3 bowPixel(const RainbowJob& job, int x, int y, float3 c)
{
    const float v = MP_MaxFloat((float)job.width, (float)job.height) * 0.5f;
    const float m = 2.0f * job.radius;
    // With a long side of 1000 pixels, radius 0.5 and h 0.75, v is 500 and m is 1, so the band
    // runs from 375 to 625 pixels.
    const float inner = v * job.h * m, outer = v * (2.0f - job.h) * m;
    const float inner2 = inner * inner, outer2 = outer * outer;
    const float ex = job.cx - (float)x, ey = job.cy - (float)y;
    const float d2 = ex * ex + ey * ey;
    // Compared as squares, so pixels off the band cost no root and no angle.
    if (!(inner2 < d2 && d2 < outer2))
        return c;
    // Below the centre ey is negative and theta with it, so a start of 0 or more cuts off the
    // lower half circle.
    const float theta = std::atan2(ey, ex) / kRainbowPi;
    if (theta < job.a0 || theta > 1.0f - job.e)
        return c;
    const float h = job.h;
    // 0 at the inner edge and 1 at the outer; h has to stay below 1 or the divisor becomes 0.
    const float rho = (std::sqrt(d2 / outer2) * (2.0f - h) - h) / ((2.0f - h) - h);
    // E sways between 0.94 and 1.06 along the arc and shifts the colours a little, while D keeps
    // 0, 0.5 and 1 in place.
    const float E = (std::sin(theta * 6.35f * kRainbowPi) + std::cos(theta * 5.39f * kRainbowPi)) * 0.03f + 1.0f;
    const float D = rho > 0.5f ? 0.5f + 0.5f * std::pow((rho - 0.5f) * 2.0f, E)
                               : 0.5f - 0.5f * std::pow((0.5f - rho) * 2.0f, E);
    const float Y = D * 22.0f;
    // Y reaches 22 when rho rounds to 1: the last pair of entries then serves.
    const int i = std::min(21, std::max(0, (int)Y));
    // Y = 11.25 gives i = 11 and f = 0.25, so red is (0.25 * 196 + 0.75 * 135) / 256, about 0.59.
    const float f = Y - (float)i;
    const float colour[3] = {(f * kBowRed[i + 1] + (1.0f - f) * kBowRed[i]) / 256.0f,
                             (f * kBowGreen[i + 1] + (1.0f - f) * kBowGreen[i]) / 256.0f,
                             (f * kBowBlue[i + 1] + (1.0f - f) * kBowBlue[i]) / 256.0f};
    // The tent is 1 at Y = 11 and 0 at both edges. Y = 5.5 gives 0.5, entry 32767 and a strength
    // of about 0.55.
    float Z = g_rainbowFade[(uint16_t)(int)((1.0f - std::fabs(Y - 11.0f) * 0.0909091f) * 65535.0f)];
    if (theta < job.a0 + 0.1f)
        Z = Z * endFade((theta - job.a0) * 10.0f);
    // Mirrors the fade above: 1 at theta = 0.9 - e, 0 at the arc's end.
    if (theta > 0.9f - job.e)
        Z = Z * endFade(1.0f - (theta - (0.9f - job.e)) * 10.0f);
    // V varies along the arc and pulls the colour towards mid grey, more so where Z is high.
    const float V = ((std::sin(theta * 7.31f * kRainbowPi) + std::cos(theta * 5.73f * kRainbowPi)) * 0.5f * 0.29f + 0.3f) * Z;
    const float in[3] = {c.x, c.y, c.z};
    float out[3];
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = MP_MinFloat(1.0f, in[ch] + ((1.0f - V) * colour[ch] + V * 0.5f) * Z * job.brightness);
    return float3{out[0], out[1], out[2]};
}

// Each pixel depends on itself alone, so source and destination may be one buffer.
void MP_RainbowPlainWorker(TaskFuncParams task)
{
    const RainbowJob& job = MP_JobOf<RainbowJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x) {
            const int64_t at = row + 3 * (int64_t)x;
            MP_StoreFloatPixel(job.destination + at, bowPixel(job, x, y, MP_PixelToFloat(job.source + at)));
        }
    }
}

void MP_RainbowWorker(TaskFuncParams task)
{
    const RainbowJob& job = MP_JobOf<RainbowJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row, 3, job.destination + row, 3,
                     [&](int x, float3 c) { return bowPixel(job, x, y, c); });
    }
}

}  // namespace

int MP_calcPixelRegenbogen(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    RainbowJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunTablePass(MP_RainbowFadeTableWorker, &job, params, std::max(1, MP_UI_GetIdealThreadCount()));
    job.brightness = p[0][0];
    job.radius = p[1][0];
    // A slider from 0 to 1 takes h from 0.99 to 0.75; the 0.01 keeps the band from shrinking to no
    // width.
    job.h = 1.0f - (p[2][0] * 0.24f + 0.01f);
    job.a0 = p[3][0] * 0.4f;
    // A slider from 0 to 1 moves the end of the arc from 0.6 to 1. With a0 at most 0.4, the two
    // end fades of 0.1 each cannot overlap.
    job.e = 0.5f - (p[4][0] * 0.4f + 0.1f);
    job.cx = (float)width * p[5][0];
    job.cy = (float)height * (p[5][1] + 0.3f);
    // An unfinished fade table would colour the bow by chance.
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;
    MP_RunEffectRounds(job.masked ? MP_RainbowWorker : MP_RainbowPlainWorker, &job, params);
    return MP_SUCCESS;
}
