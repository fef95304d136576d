#pragma once

// The masked sequence (engine/filters/masked_worker.h) in the float pixel
// convention of the tone-mapping and gradation families: the source colour is
// read by the multiply of float_convention.h, and a pixel outside every
// geometry set is written back through that convention too, so it comes back
// as the plain worker's arithmetic would have left it (257 as 256).

#include "engine/filters/masked_worker.h"
#include "engine/operators/frame/float_convention.h"

#include <cstdint>

// Pixels 0 .. width-1 of row y, packed RGB. effect(x, o) returns the effect
// colour of pixel x from its source colour o; it is called only where the
// geometry weight is above 0. src and dst may be the same row: each run of
// pixels is read whole before any of it is written.
template <class Effect>
inline void MP_FloatMaskedRow(const MP_MaskedTail& tail, int y, int width, const uint16_t* src, uint16_t* dst,
                              Effect&& effect)
{
    float3 o[MP_MASKED_RUN];
    float3 e[MP_MASKED_RUN];
    float w[MP_MASKED_RUN];
    uint16_t kept[3 * MP_MASKED_RUN];
    for (int x = 0; x < width; x += MP_MASKED_RUN) {
        const int n = width - x < MP_MASKED_RUN ? width - x : MP_MASKED_RUN;
        const uint16_t* s = src + (int64_t)x * 3;
        const float* weights = nullptr;
        if (tail.geometryNeeded) {
            MP_calcGeometryOpacityRun(x, n, y, tail.params, w);
            weights = w;
        }
        for (int i = 0; i < n; ++i) {
            o[i] = MP_PixelToFloat(s + 3 * i);
            MP_StoreFloatPixel(kept + 3 * i, o[i]);
            if (!weights || weights[i] > 0.0f)
                e[i] = effect(x + i, o[i]);
        }
        tail.blend(n, o, e, weights, tail.opacity, kept, 3, dst + (int64_t)x * 3, 3);
    }
}
