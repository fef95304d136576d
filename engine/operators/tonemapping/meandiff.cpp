#include "engine/operators/tonemapping/tone_mapping_driver.h"

#include <cmath>

namespace {

// The neighbourhood's mean colour, scaled by (lum0 + 0.001) / (lumsum +
// 0.001) and by the inverse fourth root of its channel product, mixed with
// the compressed colour by s. It reads neighbouring colours, so its output
// goes through the scratch buffer.
struct MeanDiff : MP_TMMember {
    static constexpr int Sums = MP_TM_COLOUR_SUMS;
    static constexpr MP_TMBuffers buffers = MP_TMBuffers::OutputInScratch;
    static float strength(float p) { return p * 0.99f + 0.01f; }
    template <MP_TMKind K>
    static float3 tone(const MP_TMJob& job, const MP_TMCentre& c, float3 b, const MP_TMSums& s, const MP_TMStats& t)
    {
        const float n = t.inv * MP_FLOAT_PIXEL_UNIT;
        const float3 a{s.r * n, s.g * n, s.b * n};
        const float q = 1.0f / sqrtf(sqrtf(a.y * a.x * a.z + 0.001f));
        const float f = (c.lum0 + 0.001f) / (t.lumsum + 0.001f) * job.strength;
        const float k = 1.0f - job.strength;
        return float3{k * b.x + f * a.x * q, k * b.y + f * a.y * q, k * b.z + f * a.z * q};
    }
    // tone on the lanes of the 3 x 3 worker, eight or sixteen at a time.
    template <class W>
    static inline __attribute__((always_inline)) typename W::Floats toneLanes(const MP_TMJob& job,
                                                                              const typename W::Lanes& l,
                                                                              const typename W::Floats& b)
    {
        using F = typename W::F;
        const F n = l.inv * W::set(MP_FLOAT_PIXEL_UNIT);
        const F ar = l.r * n, ag = l.g * n, ab = l.b * n;
        const F product = (ag * ar) * ab + W::set(0.001f);
        const F q = W::set(1.0f) / W::sqrt(W::sqrt(product));
        const F f = ((l.lum0 + W::set(0.001f)) / (l.lumsum + W::set(0.001f))) * W::set(job.strength);
        const F k = W::set(1.0f - job.strength);
        auto channel = [&](F bc, F ac) __attribute__((always_inline)) { return k * bc + (f * ac) * q; };
        return typename W::Floats{channel(b.x, ar), channel(b.y, ag), channel(b.z, ab)};
    }
    static constexpr bool vectorUnit = true;
    MP_AVX2 static inline __attribute__((always_inline)) MP_TMFloat8 tone8(const MP_TMJob& job, const MP_TMLanes8& l, const MP_TMFloat8& b)
    {
        return toneLanes<MP_TMWidth<8>>(job, l, b);
    }
    static constexpr bool vectorUnit16 = true;
    MP_AVX512 static inline __attribute__((always_inline)) MP_TMFloat16 tone16(const MP_TMJob& job, const MP_TMLanes16& l, const MP_TMFloat16& b)
    {
        return toneLanes<MP_TMWidth<16>>(job, l, b);
    }
};

}  // namespace

MP_TM_DRIVER(TMmeandiff, MeanDiff)
