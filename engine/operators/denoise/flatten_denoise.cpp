/*
 * Evens out luminance by multiplying each pixel by a gain that pulls it towards the mean of its
 * window. The neighbours' sums come from the luminance plane, flattenGain turns them into one
 * factor, and the plain or masked worker applies it to the three channels. The driver prepares the
 * plane, the window and the tables before the main pass, since the workers read all three, and
 * copies the result out at the end.
 */
#include "engine/operators/denoise/flatten_denoise.h"

#include "engine/float_to_int.h"
#include "engine/operators/denoise/kernel_window.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Unweighted window sums of the luminance plane: samples, luminance and
// absolute difference to the centre.
struct FlattenSums {
    // The sums are 64 bits wide because 32769 samples of 65535 already pass the range of a signed
    // 32-bit integer.
    int64_t n = 0, SL = 0, SD = 0;
};

template <bool Interior>
inline FlattenSums flattenSums(const MP_KernelWindowJob& job, int x, int y, int L0)
{
    FlattenSums s;
    const uint16_t* plane = job.luminancePlane;
    MP_ForKernelWindow<Interior>(job.window, x, y, [&](int, int, int64_t i) {
        const int Ln = plane[i];
        ++s.n;
        s.SL += Ln;
        s.SD += std::abs(L0 - Ln);
    });
    return s;
}

// The gain of a pixel of luminance `centre` (0..1) and table index L0; 1 for
// a window the caller's shape left empty.
inline float flattenGain(const FlattenSums& s, int L0, float centre)
{
    if (s.n <= 0)
        return 1.0f;
    const float kn = MP_FLOAT_PIXEL_UNIT / (float)s.n;
    // The factor is 16 x 65535, so the index reaches the end of the table at a mean difference of
    // 1/16 of full scale; a mean difference of 0.01 gives index 10485. The cap keeps stronger
    // detail inside the table.
    float q = (float)s.SD * kn * 1048560.0f;
    if (q > 65535.0f)
        q = 65535.0f;
    const float t = MP_PowerLUT[(int)q];
    const float v = MP_CurveLUT[L0];
    // A t near 1 keeps the pixel, a t near 0 brings its luminance to the window mean, and v fades
    // the whole change. For a centre of 0.499, a mean of 0.45, t = 0.4 and v = 0.5, the bracket is
    // 0.9 x 0.6 + 0.4 = 0.94 and the gain 0.97. The 0.001 keeps the quotient finite for a black
    // centre.
    return 1.0f - v + (kn * (float)s.SL / (centre + 0.001f) * (1.0f - t) + t) * v;
}

template <bool Interior>
inline void flattenPixel(const MP_KernelWindowJob& job, int x, int y, uint16_t* out)
{
    const int64_t i = (int64_t)y * job.width + x;
    const uint16_t* c = job.source + 3 * i;
    const int L0 = job.luminancePlane[i];
    const float f = flattenGain(flattenSums<Interior>(job, x, y, L0), L0, (float)L0 * MP_FLOAT_PIXEL_UNIT);
    // The channels share one gain, which keeps their ratios up to rounding until one is capped at
    // 65535.
    out[0] = (uint16_t)MP_TruncToU16(std::min(65535.0f, (float)c[0] * f));
    out[1] = (uint16_t)MP_TruncToU16(std::min(65535.0f, (float)c[1] * f));
    out[2] = (uint16_t)MP_TruncToU16(std::min(65535.0f, (float)c[2] * f));
}

}  // namespace

void MP_MT_CalcDeNoiseFlattenLUTs(TaskFuncParams task)
{
    const MP_KernelWindowJob& job = MP_JobOf<MP_KernelWindowJob>(task);
    MP_MT_CalcSplineLUTRow2(task);
    // Strength 0 gives the exponent 0.01 and strength 1 gives 1.5. For index 10485 (0.16 of full
    // scale) t is then 0.98 or 0.064, so more strength lets more of the window mean through.
    const float exponent = job.strength * 1.49f + 0.01f;
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_PowerLUT[i] = powf((float)i * MP_FLOAT_PIXEL_UNIT, exponent);
}

void MP_DeNoiseFlattenWorker(TaskFuncParams task)
{
    const MP_KernelWindowJob& job = MP_JobOf<MP_KernelWindowJob>(task);
    MP_ForKernelWindowRows(job, task, 0, job.width, [&](int x, int y, uint16_t* out, auto interior) {
        flattenPixel<decltype(interior)::value>(job, x, y, out);
    });
}

void MP_DeNoiseFlattenMaskedWorker(TaskFuncParams task)
{
    const MP_KernelWindowJob& job = MP_JobOf<MP_KernelWindowJob>(task);
    const MP_Params* params = task.params;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * job.width * 3;
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, s, 3, d, 3, [&](int x, float3 o) {
            const float F = lr * o.x + lg * o.y + lb * o.z;
            // The centre luminance comes from the pixel as the mask row hands it over, not from
            // the plane, and F goes on to the gain unrounded; the neighbours still come from the
            // plane.
            const int L0 = (int)MP_TruncToU16(F * 65535.0f);
            const float f = flattenGain(flattenSums<false>(job, x, y, L0), L0, F);
            return float3{std::min(1.0f, f * o.x), std::min(1.0f, f * o.y), std::min(1.0f, f * o.z)};
        });
    }
}

int MP_calcPixelDeNoiseFlatten(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->previewscalingfactor,
                            params->unit_kernel_multiplier}))
        return MP_KeepInput(width, height, source, destination);
    int radius = 1, step = 1;
    MP_LoopstepRadius(params->p[0][0], (float)MP_MAX_DN_KERNELSIZE, params, &radius, &step);

    // The scratch holds the luminance plane and, behind it, the result: the
    // pass reads only the plane and the pixel itself, but a cancelled pass
    // must not leave half a result in the destination.
    const uint64_t planeBytes = MP_ImageBytes(width, height, 2);
    const uint64_t imageBytes = MP_ImageBytes(width, height, destinationBytesPerPixel);
    uint8_t* scratch = (uint8_t*)MP_GetBuffer(planeBytes + imageBytes);
    if (!scratch)
        return MP_OUTOFMEMORY;
    MP_KernelWindowJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.luminancePlane = (uint16_t*)scratch;
    job.destination = (uint16_t*)(scratch + planeBytes);
    job.strength = params->p[1][0];
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // A window spans several rows, so the whole plane has to exist before the main pass.
    MP_RunRowPass(MP_LuminancePlaneWorker, &job, params, height);
    MP_SetKernelWindow(&job.window, width, height, radius, step, params);
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunTablePass(MP_MT_CalcDeNoiseFlattenLUTs, &job, params, threads);
    MP_RunMainPass(job.masked ? MP_DeNoiseFlattenMaskedWorker : MP_DeNoiseFlattenWorker, &job, params, height,
                   MP_MainPassWaves(height, (float)(threads * 64)), MP_OperatorBands(), MP_PROGRESS_EVERY_WAVE);
    MP_CopyScratchToDestination(job.destination, destination, imageBytes);
    return MP_SUCCESS;
}
