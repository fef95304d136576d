/*
 * Adds grain in place to an interleaved RGB image with 16-bit channels, in bands of rows run as
 * parallel tasks. MP_SR_MT_AddGrain picks the task instance for the colour space and gives its
 * bands one shared GrainJob. A band hashes row and frame into a seed, mixes that with the pixel
 * position into a noise value and moves the pixel by it, more weakly near black and white. Rows
 * and columns are counted from the image origin, not from the band.
 */
#include "engine/superresolution/sr_grain.h"

#include "engine/pixel_math.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cstdio>

namespace {

struct GrainJob {
    uint16_t* image;
    int width;
    int space;
    int frame;
    float strength;
};

struct Counter {
    uint32_t a, b, d;
};
// Each d is below the 377 added to y, so x keeps a factor even in row 0, from 11 (377 - 366) to 97
// (377 - 280).
constexpr Counter kCounters[8] = {{53, 5584, 280}, {41, 1830, 340}, {7, 236, 360},   {13, 246, 366},
                                  {23, 894, 348},  {19, 740, 346},  {31, 2220, 324}, {67, 2008, 354}};

// The noise in [-1, 1) of pixel (x, y); the arithmetic wraps in 32 bits.
float grainNoise(uint32_t x, uint32_t y, uint32_t seed)
{
    const uint32_t yp = y + 377;
    uint32_t c[8];
    for (int k = 0; k < 8; ++k)
        c[k] = kCounters[k].a * y + kCounters[k].b + x * (yp - kCounters[k].d);
    const uint32_t t = ((c[4] * c[5] * 30847u + seed * 335297441u) +
                        (c[0] * c[1] * 334879u + seed * 1006415123u) * (c[2] * c[3] * 51379u - seed * 12727479u)) *
                       (c[6] * c[7] * 292967u - seed * 596422217u);
    return (float)((int)((t >> 16) & 0x7FFF) - 16384) * 0.00006103888f;
}

// The three moduli differ, so the terms repeat after different numbers of frames; a negative frame
// counts as 0.
uint32_t rowSeed(uint32_t y, int frame)
{
    const uint32_t yp = y + 377;
    const uint32_t f = (uint32_t)std::max(0, frame);
    return (yp - 206) * (f % 2133 + 27771) + yp * (f % 3751 + 243457) + (yp - 304) * (f % 1377 + 1799);
}

// Gives 1 at u = 0 and 0.25 at u = -1 or 1; callers map brightness 0..1 to u = 1..-1.
inline float midToneWeight(float u)
{
    return (1.0f - u * u) * 0.75f + 0.25f;
}

void grainRgb(uint16_t* p, float n, float strength)
{
    const float m = ((float)p[0] + (float)p[1] + (float)p[2]) * 0.33333f;
    // Dividing by the mean makes the shift of a grey pixel about n * strength * 65535: with n 0.5
    // and strength 0.1, 32768 aims at about 36045. The 0.001 avoids a division by zero, and black
    // stays black because the factor multiplies it.
    const float f = n / (m + 0.001f) * strength * 65535.0f + 1.0f;
    const float q = midToneWeight((0.5f - m / 65535.0f) * 2.0f);
    for (int c = 0; c < 3; ++c) {
        const float v = (float)p[c];
        const float scaled = std::clamp(f * v, 0.0f, 65535.0f);
        // Blended in double, where both products and their sum are exact:
        // a factor of 1 then gives the value back unchanged.
        p[c] = (uint16_t)(int)((1.0 - (double)q) * v + (double)q * scaled);
    }
}

void grainHsv(uint16_t* p, float n, float strength)
{
    float h, s, v;
    MP_RGBtoHSV(p[0] / 65535.0f, p[1] / 65535.0f, p[2] / 65535.0f, &h, &s, &v);
    const float moved = std::clamp(v + n * midToneWeight((0.5f - v) * 2.0f) * strength, 0.0f, 1.0f);
    float r = moved, g = moved, b = moved;
    MP_HSVtoRGB(h, s, moved, &r, &g, &b);
    p[0] = (uint16_t)(int)(65535.0f * r);
    p[1] = (uint16_t)(int)(65535.0f * g);
    p[2] = (uint16_t)(int)(65535.0f * b);
}

void grainHsl(uint16_t* p, float n, float strength)
{
    float h, s, l;
    MP_RGBtoHSL(p[0] / 65535.0f, p[1] / 65535.0f, p[2] / 65535.0f, &h, &s, &l);
    const float moved = std::clamp(l + n * midToneWeight((0.5f - l) * 2.0f) * l * strength, 0.0f, 1.0f);
    float r, g, b;
    MP_HSLtoRGB(h, s, moved, &r, &g, &b);
    p[0] = (uint16_t)(int)(65535.0f * r);
    p[1] = (uint16_t)(int)(65535.0f * g);
    p[2] = (uint16_t)(int)(65535.0f * b);
}

template <void (*Apply)(uint16_t*, float, float)>
void MP_SR_taskAddGrain(TaskFuncParams band)
{
    const GrainJob& job = *static_cast<const GrainJob*>(band.job);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const uint32_t seed = rowSeed((uint32_t)y, job.frame);
        uint16_t* p = job.image + (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x, p += 3)
            Apply(p, grainNoise((uint32_t)x, (uint32_t)y, seed), job.strength);
    }
}

TaskFunc grainTask(int space)
{
    switch (space) {
    case 0: return MP_SR_taskAddGrain<grainRgb>;
    case 1: return MP_SR_taskAddGrain<grainHsv>;
    case 2: return MP_SR_taskAddGrain<grainHsl>;
    default: return nullptr;
    }
}

}  // namespace

void MP_SR_MT_AddGrain(uint16_t* image, float strength, int space, int width, int height)
{
    if (!image || width <= 0 || height <= 0 || MP_UI_GetCancelRequest())
        return;
    const double stamp = MP_GetTimeStamp();
    if (const TaskFunc task = grainTask(space)) {
        // The bands reach this local through a pointer, so all must have ended before it goes out
        // of scope.
        GrainJob job{image, width, space, MP_UI_GetVideoFrameNumber(), strength};
        TaskFuncParams templ{};
        templ.job = &job;
        MP_RunBands(task, &templ, height, 2 * std::max(1, MP_UI_GetIdealThreadCount()));
    }
    const double ms = MP_GetElapsedMs(stamp);
    MP_SR_timing[MP_SR_T_GRAIN] += ms;
    if (MP_UI_GetDebugOutput())
        printf("%11.4f ms Add Grain\r\n", ms);
}
