#include "engine/operators/tonemapping/tone_mapping_driver.h"

#include <cmath>

namespace {

// ((e + lum0) x 0.75 / lumsum)^(1.5 e), e = 0.999 s; 1 for a black mean.
struct MeanExp : MP_TMMember {
    static constexpr bool curveFromFloat(MP_TMKind k) { return k == MP_TMKind::Masked; }
    static float kernelScale(int r) { return MP_TMGaussianScale(r); }
    template <MP_TMKind K>
    static float3 tone(const MP_TMJob& job, const MP_TMCentre& c, float3 b, const MP_TMSums&, const MP_TMStats& t)
    {
        const float e = 0.999f * job.strength;
        const float k = t.lumsum > 0.0f ? powf((e + c.lum0) * 0.75f / t.lumsum, 1.5f * e) : 1.0f;
        return MP_TMScale(b, k);
    }
};

// Gradient attenuation (1 - s) + s x (s / lumsum) x (lumsum / s)^(lumdist +
// 0.05); 1 - s for a black mean. Its masked and wide workers weigh the
// pixel's own channels for its luminance; the plane is on the heap.
struct Fattal : MP_TMMember {
    static constexpr bool centreFromPixel = true;
    static constexpr MP_TMBuffers buffers = MP_TMBuffers::PlaneOnHeap;
    static void fillTables(MP_TMJob* job, MP_Params* params)
    {
        MP_RunTablePass(MP_MT_CalcTMLUT, job, params, MP_TablePassBands());
    }
    template <MP_TMKind K>
    static float3 tone(const MP_TMJob& job, const MP_TMCentre&, float3 b, const MP_TMSums&, const MP_TMStats& t)
    {
        const float s = job.strength;
        const float k =
            t.lumsum > 0.0f ? (1.0f - s) + s * (s / t.lumsum) * powf(t.lumsum / s, t.lumdist + 0.05f) : 1.0f - s;
        return MP_TMScale(b, k);
    }
};

// Each channel (b x q)^(1.5 - lum0), q = (0.4 s + 0.1) / lum0 x 1.5; q = 0 at black.
struct Intense : MP_TMMember {
    template <MP_TMKind K>
    static float3 tone(const MP_TMJob& job, const MP_TMCentre& c, float3 b, const MP_TMSums&, const MP_TMStats&)
    {
        const float q = c.lum0 > 0.0f ? (0.4f * job.strength + 0.1f) / c.lum0 * 1.5f : 0.0f;
        const float e = 1.5f - c.lum0;
        return float3{powf(b.x * q, e), powf(b.y * q, e), powf(b.z * q, e)};
    }
};

}  // namespace

MP_TM_DRIVER(TMmeanexp, MeanExp)
MP_TM_DRIVER(TMfattal, Fattal)
MP_TM_DRIVER(TMintense, Intense)
