#include "engine/operators/tonemapping/tone_mapping_driver.h"

#include <cmath>

namespace {

// The ratio of logarithms (log2(1 + e) / log2(1 + mean))^e from table T at
// the neighbourhood mean in 16-bit units: the plain workers take
// trunc(Σ Ln·d / Σd), the masked worker trunc(lumsum x 65535).
struct MeanLog : MP_TMMember {
    static constexpr bool curveFromFloat(MP_TMKind k) { return k == MP_TMKind::Masked; }
    static float kernelScale(int r) { return MP_TMGaussianScale(r); }
    static void fillTables(MP_TMJob* job, MP_Params* params)
    {
        MP_RunTablePass(MP_MT_CalcTMMeanLogLUT, job, params, MP_UI_GetIdealThreadCount());
    }
    template <MP_TMKind K>
    static float3 tone(const MP_TMJob&, const MP_TMCentre&, float3 b, const MP_TMSums& s, const MP_TMStats& t)
    {
        const int m = K == MP_TMKind::Masked ? MP_TMIndex16(t.lumsum * 65535.0f) : MP_TMIndex16(s.lum / s.d);
        return MP_TMScale(b, MP_TMMemberTable[m]);
    }
};

// The colour direction scaled to (lum0 + 1) / (clamp(lumsum - lumdet, 0, 1)
// + 1), mixed with the compressed colour by s.
struct MeanLin : MP_TMMember {
    static constexpr int Sums = MP_TM_DETAIL_SUMS;
    static constexpr bool curveFromFloat(MP_TMKind k) { return k == MP_TMKind::Masked; }
    static float kernelScale(int r) { return MP_TMGaussianScale(r); }
    template <MP_TMKind K>
    static float3 tone(const MP_TMJob& job, const MP_TMCentre& c, float3 b, const MP_TMSums& s, const MP_TMStats& t)
    {
        const float lumdet = s.det / s.d;
        const float v = std::fmin(std::fmax(t.lumsum - lumdet, 0.0f), 1.0f);
        const float n = sqrtf(b.x * b.x + b.y * b.y + b.z * b.z + 0.001f);
        const float k = (c.lum0 + 1.0f) * job.strength / (n * (v + 1.0f)) + (1.0f - job.strength);
        return MP_TMScale(b, k);
    }
};

}  // namespace

MP_TM_DRIVER(TMmeanlog, MeanLog)
MP_TM_DRIVER(TMmeanlin, MeanLin)
