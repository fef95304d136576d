/*
 * Finishes runs of already computed effect pixels by applying the layer method, then the geometry
 * weight, then storing them. A compile-time table holds one run function per layer method, and
 * each picks its geometry or plain variant from whether weights were passed. The tail gathers the
 * method, opacity and geometry state from a parameter row, so the function is looked up once and
 * then called for many runs.
 */
#include "engine/filters/masked_worker.h"

#include "engine/float_to_int.h"
#include "engine/result_codes.h"

#include <array>
#include <utility>

namespace {

template <int M, bool Geometry>
void blendRun(int n, const float3* o, const float3* e, const float* w, float opacity, const uint16_t* src,
              int srcStep, uint16_t* dst, int dstStep)
{
    for (int i = 0; i < n; ++i) {
        const uint16_t* s = src + (int64_t)i * srcStep;
        uint16_t* d = dst + (int64_t)i * dstStep;
        if constexpr (Geometry) {
            // Written as a negated test so that a NaN weight also takes this path; o[i] and e[i]
            // may be unset here.
            if (!(w[i] > 0.0f)) {
                MP_StoreFloatPixel(d, MP_PixelToFloat(s));
                continue;
            }
        }
        // The layer step works on a copy because e is read-only and b carries the result through
        // both blends.
        float3 b = e[i];
        MP_calcLayerMethodOpacityOf<M>(o[i], b, opacity);
        if constexpr (Geometry) {
            if (w[i] < 1.0f)
                MP_calcGeometryMethodBlend(o[i], b, w[i]);
        }
        MP_StoreFloatPixel(d, b);
    }
}

template <int M>
void blendRunOf(int n, const float3* o, const float3* e, const float* w, float opacity, const uint16_t* src,
                int srcStep, uint16_t* dst, int dstStep)
{
    if (w)
        blendRun<M, true>(n, o, e, w, opacity, src, srcStep, dst, dstStep);
    else
        blendRun<M, false>(n, o, e, w, opacity, src, srcStep, dst, dstStep);
}

template <std::size_t... M>
constexpr std::array<MP_BlendRunFunc, sizeof...(M)> runTable(std::index_sequence<M...>)
{
    return {&blendRunOf<(int)M>...};
}

// The extra entry is there because method 0 has its own slot, which makes the method number the
// index.
constexpr auto kRuns = runTable(std::make_index_sequence<MP_LAYER_METHOD_COUNT + 1>());

}  // namespace

MP_BlendRunFunc MP_SelectBlendRun(int method)
{
    // The unsigned comparison also catches negatives: -1 becomes a huge value and selects entry 0.
    return kRuns[(unsigned)method <= (unsigned)MP_LAYER_METHOD_COUNT ? method : 0];
}

void MP_ReadMaskedTail(MP_MaskedTail* tail, MP_Params* params, int layerRow)
{
    tail->params = params;
    tail->method = 0;
    tail->opacity = 1.0f;
    tail->geometryRow = -1;
    if (layerRow >= 0 && layerRow < MP_MAX_PARAMETER) {
        tail->method = MP_TruncToInt(params->p[layerRow][0]);
        tail->opacity = params->p[layerRow][1] * 0.01f;
        tail->geometryRow = layerRow + 1;
    }
    tail->geometryNeeded = params->geometry_needed;
    tail->blend = MP_SelectBlendRun(tail->method);
}

int MP_PrepareMaskedTail(MP_MaskedTail* tail, MP_Params* params, int width, int height, int layerRow)
{
    const int geometryRow = layerRow >= 0 ? layerRow + 1 : -1;
    // Preparation runs before the tail is read, so the tail records geometry_needed as it stands
    // afterwards. On failure the tail is left untouched.
    const int result = MP_MT_PrepareGeometrySets(width, height, geometryRow, params);
    if (result != MP_SUCCESS)
        return result;
    MP_ReadMaskedTail(tail, params, layerRow);
    return MP_SUCCESS;
}
