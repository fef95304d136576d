#pragma once

// What the film, fractal and analog grain operators share: the reseeding that
// gives every video frame its own grain (and a still image always the same),
// the weight tables of the masking curve, and the apply step that adds a
// pixel's grain to its channels, faded by the curve over its luminance.

#include "engine/float_to_int.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/pixel_math.h"
#include "engine/shared_tables.h"

#include <cstdint>

// The masking curve as floats 0..1 (MP_FloatLUT) and 14-bit weights (MP_IntLUT).
#define MP_GRAIN_FLOAT_LUT MP_SharedFloatTable1
#define MP_GRAIN_INT_LUT MP_SharedIntTables[0]

// Advances the engine generator once per video frame number (frame rate x
// frame time, rounded; 0 for a still): seed = (MP_Random() << 16) +
// MP_Random(), set as the new state. `seed` is the current state; returns
// the state reached.
int MP_AdvanceGrainSeedByFrames(int seed);
// Reseeds the engine generator with 0x12345678, then advances it by frames.
int MP_ReseedGrainForFrame();
// Seeds indexed generators 0 .. count-1 from the engine generator, each
// advanced `variation` times ((MP_RandomAt << 16) + MP_RandomAt), and
// returns their states in `states`.
void MP_SeedGrainGenerators(int* states, int count, int variation);

// Fills both weight tables with the six-knot curve of parameter row `row`,
// in thread-count bands.
void MP_FillGrainWeights(MP_Params* params, int row);

struct MP_GrainJob : MP_OperatorJob {
    int lumWeights[3] = {0, 0, 0};  // trunc(lum x 16383)
};

// Reads the luminance weights of the block into the job.
void MP_SetGrainLuminanceWeights(MP_GrainJob* job, const MP_Params* params);

// The weight-table index of a pixel: its 14-bit weighted luminance modulo 65536.
inline int MP_GrainLuminanceIndex(const MP_GrainJob& job, const uint16_t* c)
{
    // 64 bits: weights from a preset may sum above 1.
    return (int)(((int64_t)c[0] * job.lumWeights[0] + (int64_t)c[1] * job.lumWeights[1] +
                  (int64_t)c[2] * job.lumWeights[2]) >> 14) & 0xFFFF;
}

inline uint16_t MP_AddGrainClamped(int c, int grain)
{
    const int v = c + grain;
    return (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
}

// Plain apply over rows [rowBegin, rowEnd): grain(i, c, out) writes the
// grained channels c' of pixel i (source channels c); each channel becomes
// (c' m + c (16384 - m)) >> 14 with m the weight at the luminance index.
template <class Grained>
void MP_GrainApplyPlain(const MP_GrainJob& job, const TaskFuncParams& task, Grained&& grained)
{
    for (int64_t i = (int64_t)task.rowBegin * job.width; i < (int64_t)task.rowEnd * job.width; ++i) {
        const uint16_t* s = job.source + i * 3;
        const int c[3] = {s[0], s[1], s[2]};
        uint16_t g[3];
        grained(i, s, g);
        const int m = MP_GRAIN_INT_LUT[MP_GrainLuminanceIndex(job, s)];
        uint16_t* d = job.destination + i * 3;
        for (int k = 0; k < 3; ++k)
            d[k] = (uint16_t)((g[k] * m + c[k] * (16384 - m)) >> 14);
    }
}

// Masked apply: effect = c' w / 65535 + (1 - w) s with w the float weight,
// then the shared masked tail.
template <class Grained>
void MP_GrainApplyMasked(const MP_GrainJob& job, const TaskFuncParams& task, Grained&& grained)
{
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        const uint16_t* src = job.source + row * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, src, 3, job.destination + row * 3, 3, [&](int x, float3 s) {
            const uint16_t* c = src + (int64_t)x * 3;
            uint16_t g[3];
            grained(row + x, c, g);
            const float w = MP_GRAIN_FLOAT_LUT[MP_GrainLuminanceIndex(job, c)];
            return float3{(float)g[0] * w * MP_FLOAT_PIXEL_UNIT + (1.0f - w) * s.x,
                          (float)g[1] * w * MP_FLOAT_PIXEL_UNIT + (1.0f - w) * s.y,
                          (float)g[2] * w * MP_FLOAT_PIXEL_UNIT + (1.0f - w) * s.z};
        });
    }
}

// The tone forms (the grain goes into the value of HSV or the lightness of
// HSL only). toneOf(i, t) returns the grained tone of pixel i from its tone t;
// the result colour C' is mixed into each channel by the tint (1 takes C'):
// c'' = (1 - tint) s + tint C'. The curve is read at the pixel's own tone.
struct MP_HSVTone {
    static void split(float r, float g, float b, float* h, float* s, float* t) { MP_RGBtoHSV(r, g, b, h, s, t); }
    static void join(float h, float s, float t, float* r, float* g, float* b) { MP_HSVtoRGB(h, s, t, r, g, b); }
};
struct MP_HSLTone {
    static void split(float r, float g, float b, float* h, float* s, float* t) { MP_RGBtoHSL(r, g, b, h, s, t); }
    static void join(float h, float s, float t, float* r, float* g, float* b) { MP_HSLtoRGB(h, s, t, r, g, b); }
};

template <class Tone, class ToneOf>
inline float3 MP_GrainedTone(const uint16_t* c, int64_t i, const float* tint, ToneOf& toneOf, int* curveIndex)
{
    const float3 s = MP_PixelToFloat(c);
    float h, sat, t;
    Tone::split(s.x, s.y, s.z, &h, &sat, &t);
    *curveIndex = MP_TruncToInt(t * 65535.0f) & 0xFFFF;
    const float t2 = MP_ClampFloat(toneOf(i, t), 0.0f, 1.0f);
    float3 C{0.0f, 0.0f, 0.0f};
    Tone::join(h, sat, t2, &C.x, &C.y, &C.z);
    return float3{(1.0f - tint[0]) * s.x + tint[0] * C.x, (1.0f - tint[1]) * s.y + tint[1] * C.y,
                  (1.0f - tint[2]) * s.z + tint[2] * C.z};
}

template <class Tone, class ToneOf>
void MP_GrainApplyTonePlain(const MP_GrainJob& job, const TaskFuncParams& task, const float* tint, ToneOf&& toneOf)
{
    for (int64_t i = (int64_t)task.rowBegin * job.width; i < (int64_t)task.rowEnd * job.width; ++i) {
        const uint16_t* c = job.source + i * 3;
        int index;
        const float3 g = MP_GrainedTone<Tone>(c, i, tint, toneOf, &index);
        const int m = MP_GRAIN_INT_LUT[index];
        const int grained[3] = {(int)MP_TruncToU16(g.x * 65535.0f), (int)MP_TruncToU16(g.y * 65535.0f),
                                (int)MP_TruncToU16(g.z * 65535.0f)};
        uint16_t* d = job.destination + i * 3;
        const int src[3] = {c[0], c[1], c[2]};
        for (int k = 0; k < 3; ++k)
            d[k] = (uint16_t)(((16384 - m) * src[k] + m * grained[k]) >> 14);
    }
}

template <class Tone, class ToneOf>
void MP_GrainApplyToneMasked(const MP_GrainJob& job, const TaskFuncParams& task, const float* tint, ToneOf&& toneOf)
{
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        const uint16_t* src = job.source + row * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, src, 3, job.destination + row * 3, 3, [&](int x, float3 s) {
            int index;
            const float3 g = MP_GrainedTone<Tone>(src + (int64_t)x * 3, row + x, tint, toneOf, &index);
            const float w = MP_GRAIN_FLOAT_LUT[index];
            return float3{(1.0f - w) * s.x + w * g.x, (1.0f - w) * s.y + w * g.y, (1.0f - w) * s.z + w * g.z};
        });
    }
}
