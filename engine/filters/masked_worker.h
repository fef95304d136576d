#pragma once

// The masked-worker sequence that every blending operator shares. Per pixel:
//   1. w = geometry opacity (1 without geometry sets); w <= 0 stores the
//      source pixel through the float convention and the operator is not
//      evaluated there;
//   2. the operator computes its effect colour e from the source colour o
//      (each channel in the float convention of float_convention.h);
//   3. b = MP_calcLayerMethodOpacity(o, e, method, opacity);
//   4. b = MP_calcGeometryMethodBlend(o, b, w) when w < 1;
//   5. b is stored through the float convention (clamped, x 65535, truncated).
//
// A driver reads its blend row once (MP_PrepareMaskedTail), takes its plain
// worker when MP_NeedsMaskedWorker is false, and otherwise runs its rows
// through MP_MaskedRow. The layer method is resolved once per launch: the
// tail's blend function is compiled per method, so no pixel loop branches on it.

#include "engine/filters/geometry_sets.h"
#include "engine/filters/layer_methods.h"
#include "engine/operators/frame/float_convention.h"

#include <cstdint>

// Blends n computed pixels: o[i] source colour, e[i] effect colour, w[i]
// geometry weight (w null: every weight 1). A pixel whose weight is not above
// 0 gets src's pixel through the float round trip; o[i] and e[i] are not read. Steps are in 16-bit
// values between pixels (3 for packed RGB).
typedef void (*MP_BlendRunFunc)(int n, const float3* o, const float3* e, const float* w, float opacity,
                                const uint16_t* src, int srcStep, uint16_t* dst, int dstStep);

// The blend function of a layer method (numbers outside 1..47 act as 0).
MP_BlendRunFunc MP_SelectBlendRun(int method);

struct MP_MaskedTail {
    MP_Params* params;
    int method;          // layer method, truncated from p[k][0]
    float opacity;       // p[k][1] x 0.01
    int geometryRow;     // k + 1, or -1 without a blend row
    int geometryNeeded;  // geometry_needed of the block when the tail was read
    MP_BlendRunFunc blend;
};

// Reads blend row `layerRow` of params (method 0 and opacity 1 when the
// operator has none, layerRow < 0) and the block's current geometry_needed.
void MP_ReadMaskedTail(MP_MaskedTail* tail, MP_Params* params, int layerRow);

// Prepares the geometry row layerRow + 1 for width x height, then reads the
// tail. MP_SUCCESS, or MP_OUTOFMEMORY when the geometry state cannot be had
// (the driver returns -1 and writes nothing).
int MP_PrepareMaskedTail(MP_MaskedTail* tail, MP_Params* params, int width, int height, int layerRow);

// The masked worker is needed for a layer method, an opacity below 1 or geometry sets.
inline bool MP_NeedsMaskedWorker(const MP_MaskedTail& tail)
{
    return tail.method > 0 || tail.opacity < 1.0f || tail.geometryNeeded != 0;
}

#define MP_MASKED_RUN 64

// Runs the masked sequence over pixels x0 .. x1-1 of row y. src and dst point
// at pixel x0 of that row; effect(x, o) returns the effect colour of pixel x
// from its source colour o. Works in runs of MP_MASKED_RUN pixels: each run's
// source colours and effects are computed first, then blended and stored, so a
// worker writing in place must not read pixels of the run it writes.
template <class Effect>
inline void MP_MaskedRow(const MP_MaskedTail& tail, int y, int x0, int x1, const uint16_t* src, int srcStep,
                         uint16_t* dst, int dstStep, Effect&& effect)
{
    float3 o[MP_MASKED_RUN];
    float3 e[MP_MASKED_RUN];
    float w[MP_MASKED_RUN];
    for (int x = x0; x < x1; x += MP_MASKED_RUN) {
        const int n = x1 - x < MP_MASKED_RUN ? x1 - x : MP_MASKED_RUN;
        const uint16_t* s = src + (int64_t)(x - x0) * srcStep;
        uint16_t* d = dst + (int64_t)(x - x0) * dstStep;
        if (tail.geometryNeeded) {
            MP_calcGeometryOpacityRun(x, n, y, tail.params, w);
            for (int i = 0; i < n; ++i) {
                if (w[i] > 0.0f) {
                    o[i] = MP_PixelToFloat(s + (int64_t)i * srcStep);
                    e[i] = effect(x + i, o[i]);
                }
            }
            tail.blend(n, o, e, w, tail.opacity, s, srcStep, d, dstStep);
        } else {
            for (int i = 0; i < n; ++i) {
                o[i] = MP_PixelToFloat(s + (int64_t)i * srcStep);
                e[i] = effect(x + i, o[i]);
            }
            tail.blend(n, o, e, nullptr, tail.opacity, s, srcStep, d, dstStep);
        }
    }
}
