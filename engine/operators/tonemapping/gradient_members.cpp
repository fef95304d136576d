#include "engine/operators/tonemapping/tone_mapping_driver.h"

#include <cmath>

namespace {

// M the mean luminance, A the mean absolute and D the mean signed difference
// (pixel minus neighbour), n the length of the compressed colour.
inline float colourLength(float3 b)
{
    return sqrtf(b.x * b.x + b.y * b.y + b.z * b.z + 0.001f);
}

inline float signedDifference(const MP_TMSums& s, const MP_TMStats& t)
{
    return s.diff * t.inv * MP_FLOAT_PIXEL_UNIT;
}

// v = M x A / (lum0 + 0.01) draws the colour to its direction; the rest
// scales it towards 0.75 / lum0 by s.
struct GradLum : MP_TMMember {
    static constexpr bool curveFromFloat(MP_TMKind k) { return k != MP_TMKind::Unit; }
    template <MP_TMKind K>
    static float3 tone(const MP_TMJob& job, const MP_TMCentre& c, float3 b, const MP_TMSums&, const MP_TMStats& t)
    {
        const float v = t.lumsum * t.lumdist / (c.lum0 + 0.01f);
        const float s99 = 0.99f * job.strength;
        const float k = v / colourLength(b) + (1.0f - s99 + 0.75f * s99 / (c.lum0 + 0.01f)) * (1.0f - v);
        return MP_TMScale(b, k);
    }
};

// The mean mapped to 0.75, kept by the fourth root of A.
struct ConstGradLum : MP_TMMember {
    template <MP_TMKind K>
    static float3 tone(const MP_TMJob& job, const MP_TMCentre&, float3 b, const MP_TMSums&, const MP_TMStats& t)
    {
        const float s = job.strength;
        const float q = sqrtf(sqrtf(t.lumdist));
        const float k = (1.0f - s) + s * (q + (1.0f - q) * 0.75f / (t.lumsum + 0.01f));
        return MP_TMScale(b, k);
    }
};

// lum0 over a logistic curve of log2(1 + lum0) whose midpoint moves with D.
struct Sigmoid : MP_TMMember {
    static constexpr int Sums = MP_TM_DIFFERENCE_SUMS;
    template <MP_TMKind K>
    static float3 tone(const MP_TMJob& job, const MP_TMCentre& c, float3 b, const MP_TMSums& s, const MP_TMStats& t)
    {
        const float x = expf(16.0f * signedDifference(s, t) - (8.0f * MP_LogLUT[c.L0] - 4.0f));
        const float k = (1.0f - job.strength) +
                        job.strength * 0.5f * (1.0f / colourLength(b) + 1.0f) * c.lum0 * (1.0f + x);
        return MP_TMScale(b, k);
    }
};

// 1 / (M + 0.01) plus sign(D) |D|^(1 - 0.5 s) from table H.
struct LumMeanGrad : MP_TMMember {
    static constexpr int Sums = MP_TM_DIFFERENCE_SUMS;
    static void fillTables(MP_TMJob* job, MP_Params* params)
    {
        MP_RunTablePass(MP_MT_CalcTMLumMeanGradLUT, job, params, MP_UI_GetIdealThreadCount());
    }
    template <MP_TMKind K>
    static float3 tone(const MP_TMJob& job, const MP_TMCentre&, float3 b, const MP_TMSums& s, const MP_TMStats& t)
    {
        const float D = signedDifference(s, t);
        const float sigma = D >= 0.0f ? MP_TMMemberTable[MP_TMIndex16(D * 65535.0f)]
                                      : -MP_TMMemberTable[MP_TMIndex16(-D * 65535.0f)];
        const float k = (1.0f - job.strength) + job.strength * (1.0f / (t.lumsum + 0.01f) + sigma);
        return MP_TMScale(b, k);
    }
};

}  // namespace

MP_TM_DRIVER(TMgradlum, GradLum)
MP_TM_DRIVER(TMconstgradlum, ConstGradLum)
MP_TM_DRIVER(TMsigmoid, Sigmoid)
MP_TM_DRIVER(TMlummeangrad, LumMeanGrad)
