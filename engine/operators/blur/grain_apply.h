#pragma once

// What the film, fractal and analog grain operators share: the reseeding that
// gives every video frame its own grain (and a still image always the same),
// the weight tables of the masking curve, and the apply step that adds a
// pixel's grain to its channels, faded by the curve over its luminance.

#include "engine/operators/frame/operator_job.h"
#include "engine/shared_tables.h"

#include <cstdint>

// The masking curve as floats 0..1 (MP_FloatLUT) and 14-bit weights (MP_IntLUT).
#define MP_GRAIN_FLOAT_LUT MP_SharedFloatTable1
#define MP_GRAIN_INT_LUT MP_SharedIntTables[0]

// Reseeds the engine generator from 0x12345678 and advances it once per
// video frame number (frame rate x frame time, rounded; 0 for a still):
// seed = (MP_Random() << 16) + MP_Random(). Returns the state reached.
int MP_ReseedGrainForFrame();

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
