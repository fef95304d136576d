#include "engine/operators/gradation/error_diffusion.h"

#include "engine/operators/frame/float_convention.h"
#include "engine/progress_values.h"

#include <algorithm>

namespace {

// Adds the shares of error e[3] (factor f) to receiver n of the working image.
template <bool Flat>
inline void addShares(const MP_DiffusionPass& pass, int64_t n, int factor, const int e[3])
{
    uint16_t* r = pass.working + 3 * n;
    if constexpr (Flat) {
        const int weight = pass.flatness[n] * factor;
#pragma GCC unroll 3
        for (int c = 0; c < 3; ++c)
            r[c] = (uint16_t)std::min(65535, r[c] + ((weight * e[c]) >> 11));
    } else {
        const uint16_t* u = pass.unprocessed + 3 * n;
#pragma GCC unroll 3
        for (int c = 0; c < 3; ++c)
            r[c] = (uint16_t)std::min(65535, r[c] + ((u[c] * factor * e[c]) >> 11));
    }
}

template <bool Flat>
void runDiffusion(const MP_DiffusionPass& pass)
{
    const int W = pass.width, H = pass.height;
    const MP_MaskedTail& tail = *pass.tail;
    const float levels = pass.levels, step = 1.0f / pass.levels;
    const float scale = (float)pass.errorScale;
    float3 o[MP_MASKED_RUN];
    float3 q[MP_MASKED_RUN];
    float w[MP_MASKED_RUN];
    for (int y = 0; y < H; ++y) {
        const bool below = y < H - 1;
        // Runs are written only after all their pixels are quantised, so every
        // receiver's unprocessed value is still there when it is read.
        for (int x0 = 0; x0 < W; x0 += MP_MASKED_RUN) {
            const int n = std::min(MP_MASKED_RUN, W - x0);
            if (tail.geometryNeeded)
                MP_calcGeometryOpacityRun(x0, n, y, tail.params, w);
            for (int i = 0; i < n; ++i) {
                const int x = x0 + i;
                if (tail.geometryNeeded && !(w[i] > 0.0f))
                    continue;
                const int64_t at = (int64_t)y * W + x;
                o[i] = MP_PixelToFloat(pass.unprocessed + 3 * at);
                const uint16_t* v16 = pass.working + 3 * at;
                float qc[3];
                int e[3];
#pragma GCC unroll 3
                for (int c = 0; c < 3; ++c) {
                    // v is at most 1 and the level count at most 65535: no conversion overflows.
                    const float v = (float)v16[c] * MP_FLOAT_PIXEL_UNIT;
                    qc[c] = (float)(int)(v * levels) * step;
                    e[c] = std::max(0, (int)((v - qc[c]) * scale));
                }
                q[i] = float3{qc[0], qc[1], qc[2]};
                if (x < W - 1)
                    addShares<Flat>(pass, at + 1, 7, e);
                if (below) {
                    if (x >= 1)
                        addShares<Flat>(pass, at + W - 1, 3, e);
                    addShares<Flat>(pass, at + W, 5, e);
                    if (x < W - 1)
                        addShares<Flat>(pass, at + W + 1, 1, e);
                }
            }
            const int64_t first = 3 * ((int64_t)y * W + x0);
            tail.blend(n, o, q, tail.geometryNeeded ? w : nullptr, tail.opacity, pass.unprocessed + first, 3,
                       pass.destination + first, 3);
        }
        if (y % 1024 == 0)
            ProgressSetEngineValue(g_iProgressStageId,
                                   ((float)y / (float)H * 0.3f + 0.7f) * g_fProgressScale + g_fProgressOffset);
    }
}

}  // namespace

void MP_RunErrorDiffusion(const MP_DiffusionPass& pass)
{
    // The level count comes from a clamped setting; it is held in range here
    // too, so that no conversion above can overflow.
    MP_DiffusionPass held = pass;
    held.levels = std::clamp(pass.levels, 1.0f, 65535.0f);
    if (pass.flatness)
        runDiffusion<true>(held);
    else
        runDiffusion<false>(held);
}
