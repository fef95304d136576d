#include "engine/operators/gradation/error_diffusion.h"

#include "engine/float_to_int.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/progress_values.h"

#include <algorithm>

namespace {

// Adds the shares of error e[3] to receiver n of the working image.
inline void addShares(const MP_DiffusionPass& pass, int64_t n, int factor, const int e[3])
{
    uint16_t* r = pass.working + 3 * n;
    for (int c = 0; c < 3; ++c) {
        const int weight = pass.flatness ? pass.flatness[n] : pass.unprocessed[3 * n + c];
        const int v = r[c] + ((weight * factor * e[c]) >> 11);
        r[c] = (uint16_t)std::min(65535, v);
    }
}

}  // namespace

void MP_RunErrorDiffusion(const MP_DiffusionPass& pass)
{
    const int W = pass.width, H = pass.height;
    const MP_MaskedTail& tail = *pass.tail;
    const float levels = pass.levels, step = 1.0f / pass.levels;
    const float scale = (float)pass.errorScale;
    float3 o[MP_MASKED_RUN];
    float3 q[MP_MASKED_RUN];
    float w[MP_MASKED_RUN];
    for (int y = 0; y < H; ++y) {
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
                const float3 v = MP_PixelToFloat(pass.working + 3 * at);
                const float vc[3] = {v.x, v.y, v.z};
                float qc[3];
                int e[3];
                for (int c = 0; c < 3; ++c) {
                    qc[c] = (float)MP_TruncToInt(vc[c] * levels) * step;
                    e[c] = std::max(0, MP_TruncToInt((vc[c] - qc[c]) * scale));
                }
                q[i] = float3{qc[0], qc[1], qc[2]};
                if (x < W - 1)
                    addShares(pass, at + 1, 7, e);
                if (y < H - 1) {
                    if (x >= 1)
                        addShares(pass, at + W - 1, 3, e);
                    addShares(pass, at + W, 5, e);
                    if (x < W - 1)
                        addShares(pass, at + W + 1, 1, e);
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
