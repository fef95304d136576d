/*
 * Scales each pixel by a factor from MP_TMMemberTable, read at the mean luminance of its
 * neighbourhood, and uses planes that the caller lends. MP_calcPixelTMlocalCore checks its input,
 * starts the job, fills the tables and runs the row worker; LocalPass supplies the parts of that
 * worker special to this member. The tables must be complete before the main pass, because tone
 * and tone8 read them for their pixels.
 */
#include "engine/operators/tonemapping/tone_mapping_driver.h"

namespace {

// The fattal factor with the exponent fixed at 1/16, from table K at the
// mean luminance. The masked and wide workers weigh the pixel's own channels
// for its luminance; the 3 x 3 worker has constant spatial weights and,
// without edge protection, takes the mean as trunc(Σ Ln·d / Σd).
struct LocalPass : MP_TMMember {
    static constexpr bool centreFromPixel = true;
    static constexpr bool fixedUnitWeights = true;
    // Strength stays above zero: p = 0 gives 0.001 and p = 1 gives 1.
    static float strength(float p) { return 0.999f * p + 0.001f; }
    static void fillTables(MP_TMJob* job, MP_Params* params)
    {
        MP_RunTablePass(MP_MT_CalcTMLocalLUT, job, params, MP_UI_GetIdealThreadCount());
    }
    template <MP_TMKind K>
    static float3 tone(const MP_TMJob& job, const MP_TMCentre&, float3 b, const MP_TMSums& s, const MP_TMStats& t)
    {
        // s.lum / s.d is already in 16-bit units, while t.lumsum is a fraction and has to be
        // multiplied by 65535 first.
        const int m = K == MP_TMKind::Unit && !job.edgeProtect ? MP_TMIndex16(s.lum / s.d)
                                                               : MP_TMIndex16(t.lumsum * 65535.0f);
        return MP_TMScale(b, MP_TMMemberTable[m]);
    }
    static constexpr bool vectorUnit = true;
    MP_AVX2 static MP_TMFloat8 tone8(const MP_TMJob& job, const MP_TMLanes8& l, const MP_TMFloat8& b)
    {
        // Edge protection is set for the whole job, so one choice serves all eight lanes. It has
        // to match the Unit case of tone, or the two would pick different table entries.
        const __m256i m = job.edgeProtect ? MP_TMIndex16x8(_mm256_mul_ps(l.lumsum, _mm256_set1_ps(65535.0f)))
                                          : MP_TMIndex16x8(_mm256_div_ps(l.lum, l.d));
        const __m256 k = MP_TMGather(MP_TMMemberTable, m);
        return MP_TMFloat8{_mm256_mul_ps(b.x, k), _mm256_mul_ps(b.y, k), _mm256_mul_ps(b.z, k)};
    }
};

}  // namespace

int MP_calcPixelTMlocalCore(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                            unsigned short* luminancePlane, unsigned short* prefilterCopy)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    // Tested before the size, so a missing plane is an error even for an empty image.
    if (!luminancePlane || !prefilterCopy)
        return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_TMSettingsFinite(params))
        return MP_KeepInput(width, height, source, destination);
    int radius = 1, step = 1;
    MP_TMJob job;
    if (MP_TMStartJob<LocalPass>(&job, width, height, source, params, &radius, &step) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    job.luminancePlane = luminancePlane;
    job.destination = destination;

    MP_TMPrepareNeighbourhood(&job, params, radius, step, LocalPass::kernelScale);
    LocalPass::fillTables(&job, params);
    MP_TMSetCurveSpline(&job, params);
    MP_MT_CalcTonePowerLUT(params->p[2][0]);
    // The falloff table depends on the two edge protection settings and is built only when the job
    // uses them.
    if (job.edgeProtect)
        MP_MT_CalcPowerFalloffLUT(params->tmedgeprotectexp, params->tmedgeprotectmul);

    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunMainPass(MP_TMWorkerOf<LocalPass>(job), &job, params, height,
                   MP_MainPassWaves(height, (float)(threads * 64)), MP_OperatorBands(), MP_PROGRESS_NEVER);
    return MP_SUCCESS;
}
