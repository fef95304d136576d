/*
 * Pulls 16-bit RGB pixels towards a grey looked up in a shared tone curve, using 14-bit integer
 * weights, and then mixes the outcome with the old colour by a per-pixel geometry opacity. Each
 * band writes only its own rows and just reads the job, the planes and the curve, so bands need no
 * locking. Separately, a release routine empties a file-local cache.
 */
#include "engine/filters/mask_curve_blend.h"

#include "engine/filters/geometry_sets.h"
#include "engine/params.h"
#include "engine/shared_tables.h"

#include <cstdlib>

void MP_MaskCurveBlendWorker(TaskFuncParams t)
{
    const MP_MaskCurveBlendJob* job = static_cast<const MP_MaskCurveBlendJob*>(t.job);
    const MP_Params* params = t.params;
    const float* curve = MP_SharedFloatTable2;
    const int w = job->width;
    const int64_t weight = job->weight;
    // A null params also means no geometry limit: g is then 1 for the whole image.
    const bool geometry = params && params->geometry_needed != 0;
    const float inv = 1.0f / 65535.0f;

    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        const int64_t rowStart = (int64_t)y * w;
        uint16_t* px = job->destination + rowStart * 3;
        for (int x = 0; x < w; ++x, px += 3) {
            float o[3] = {px[0] * inv, px[1] * inv, px[2] * inv};
            const float g =
                geometry ? MP_calcGeometryMethodOpacity(x, y, w, job->height, job->geometryRow, params) : 1.0f;
            float r[3] = {o[0], o[1], o[2]};
            if (g > 0.0f) {
                const float target = curve[job->guide[rowStart + x]];
                // A curve value of 1 with a factor of 65535 gives (16383 x 65535) >> 14 = 65531,
                // so grey stops just short of full white.
                const int64_t grey = ((int64_t)(int)(target * 16383.0f) * job->factor[rowStart + x]) >> 14;
                const int64_t b = grey * weight;
                for (int c = 0; c < 3; ++c) {
                    // With weight 8192, a channel of 1000 and a grey of 3000 give 2000.
                    const float n = (float)(((int64_t)px[c] * (16384 - weight) + b) >> 14) * inv;
                    r[c] = (1.0f - g) * o[c] + g * n;
                }
            }
            // Also the pixels left alone pass through float, which lowers 512
            // of the 65,536 levels by one.
            px[0] = (uint16_t)(int)(r[0] * 65535.0f);
            px[1] = (uint16_t)(int)(r[1] * 65535.0f);
            px[2] = (uint16_t)(int)(r[2] * 65535.0f);
        }
    }
}

namespace {

// The colour-map cache of the detail pre-filter. The pre-filter never runs in
// this program, so nothing fills it; it is released with the project.
struct ColorMapCache {
    uint16_t* planes[2];
    uint16_t* images[2];
    int width;
    int height;
};

// Static storage starts zeroed, so a release before any fill sees null pointers.
ColorMapCache g_colorMapCache;

}  // namespace

void MP_free_TMcalcColmap()
{
    // Taken by reference so that the null lands in the cache itself; a repeated call then frees
    // null, which does nothing.
    for (uint16_t*& p : g_colorMapCache.planes) {
        std::free(p);
        p = nullptr;
    }
    for (uint16_t*& p : g_colorMapCache.images) {
        std::free(p);
        p = nullptr;
    }
    g_colorMapCache.width = 0;
    g_colorMapCache.height = 0;
}
