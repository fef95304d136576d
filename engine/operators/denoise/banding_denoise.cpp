/*
 * Replaces each pixel by a mix of itself and a bilateral mean of its window; the more the
 * neighbours differ in luminance, the more of the pixel stays. The entry point prepares a
 * luminance plane, lookup tables and a scratch image, runs the plain or the masked row worker,
 * then copies the scratch to the destination. Both workers use the same window sums and read
 * shared global tables, so these must match the current settings before the pass starts. The plain
 * worker mixes in 16-bit units, the masked one in floats scaled to 1.
 */
#include "engine/operators/denoise/banding_denoise.h"

#include "engine/float_to_int.h"
#include "engine/operators/denoise/kernel_window.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <cmath>
#include <cstdlib>

namespace {

// Bilateral sums of a window: weight, weighted luminance difference and the
// weighted channels, all in 16-bit units.
struct BandingSums {
    float W = 0.0f, D = 0.0f, R = 0.0f, G = 0.0f, B = 0.0f;
};

template <bool Interior>
inline BandingSums bandingSums(const MP_KernelWindowJob& job, int x, int y, int L0)
{
    BandingSums s;
    const uint16_t* plane = job.luminancePlane;
    const uint16_t* src = job.source;
    MP_ForKernelWindow<Interior>(job.window, x, y, [&](int kx, int ky, int64_t i) {
        const int Ln = plane[i];
        const int d = std::abs(L0 - Ln);
        // kx and ky are offsets from the window centre and may be negative, so the weight pointer
        // has to point at the middle entry of its table.
        const float w = MP_KernelWeightCentre[ky * MP_KERNEL_TABLE_SIDE + kx] * MP_RangeWeightLUT[d];
        const uint16_t* n = src + 3 * i;
        s.W += w;
        s.D += (float)d * w;
        s.R += (float)n[0] * w;
        s.G += (float)n[1] * w;
        s.B += (float)n[2] * w;
    });
    return s;
}

// How much of the pixel stays because its window shows detail: the mean
// difference x 32 through the power table.
inline float detailShare(const BandingSums& s)
{
    // A mean difference of 100 gives index 3200, about 0.049 of full scale. Strength 1 raises that
    // to the power 1.5, about 0.011; strength 0 to the power 0.05, about 0.86. Higher strength
    // therefore keeps less of the pixel.
    float q = s.D / s.W * 32.0f;
    // A mean difference of 2048 would already give 65536, one past the last 16-bit index.
    if (q > 65535.0f)
        q = 65535.0f;
    return MP_PowerLUT[(int)q];
}

// Same as v * (t * c0 + (1 - t) * mean) + (1 - v) * c0 with mean = sum / W. The two factors add up
// to 1, so a flat area keeps its level. With c0 = 1000, mean = 2000, v = 1 and t = 0.25 the result
// is 1750.
inline uint16_t plainChannel(float c0, float sum, float W, float v, float t)
{
    return (uint16_t)MP_TruncToU16(c0 * (1.0f - v + v * t) + sum * v * (1.0f - t) / W);
}

template <bool Interior>
inline void bandingPixel(const MP_KernelWindowJob& job, int x, int y, uint16_t* out)
{
    const int64_t i = (int64_t)y * job.width + x;
    const uint16_t* c = job.source + 3 * i;
    const int L0 = job.luminancePlane[i];
    const BandingSums s = bandingSums<Interior>(job, x, y, L0);
    // The negated test also catches a NaN weight; W is the divisor in all that follows.
    if (!(s.W > 0.0f)) {
        MP_KeepPixel(c, out);
        return;
    }
    const float t = detailShare(s);
    const float v = MP_CurveLUT[L0];
    out[0] = plainChannel((float)c[0], s.R, s.W, v, t);
    out[1] = plainChannel((float)c[1], s.G, s.W, v, t);
    out[2] = plainChannel((float)c[2], s.B, s.W, v, t);
}

}  // namespace

void MP_MT_CalcDeNoiseBandingLUTs(TaskFuncParams task)
{
    const MP_KernelWindowJob& job = MP_JobOf<MP_KernelWindowJob>(task);
    MP_MT_CalcSplineLUTRow2(task);
    // Runs from 0.05 at strength 0 to 1.5 at strength 1. Above zero, the power leaves entry 0 at
    // 0, so a window without differences gives t = 0.
    const float exponent = job.strength * 1.45f + 0.05f;
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float x = (float)i * MP_FLOAT_PIXEL_UNIT;
        // Equal luminance weighs about 100, a difference of 1% of full scale about 50, full scale
        // about 1. The added constant also keeps entry 0 finite.
        MP_RangeWeightLUT[i] = 1.0f / (x + 0.010000001f);
        MP_PowerLUT[i] = powf(x, exponent);
    }
}

void MP_DeNoiseBandingWorker(TaskFuncParams task)
{
    const MP_KernelWindowJob& job = MP_JobOf<MP_KernelWindowJob>(task);
    MP_ForKernelWindowRows(job, task, 0, job.width, [&](int x, int y, uint16_t* out, auto interior) {
        // The type of the interior argument carries the flag, so the window variant is chosen at
        // compile time.
        bandingPixel<decltype(interior)::value>(job, x, y, out);
    });
}

void MP_DeNoiseBandingMaskedWorker(TaskFuncParams task)
{
    const MP_KernelWindowJob& job = MP_JobOf<MP_KernelWindowJob>(task);
    const MP_Params* params = task.params;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * job.width * 3;
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, s, 3, d, 3, [&](int x, float3 o) {
            // The centre luminance comes from the pixel handed to the callback, while the
            // neighbours' luminance is read from the plane.
            const int L0 = (int)MP_TruncToU16((lr * o.x + lg * o.y + lb * o.z) * 65535.0f);
            const BandingSums sum = bandingSums<false>(job, x, y, L0);
            if (!(sum.W > 0.0f))
                return o;
            const float t = detailShare(sum);
            const float v = MP_CurveLUT[L0];
            // The sums are in 16-bit units and o is not, so the means are scaled before mixing.
            // The formula is that of the plain worker.
            return float3{(t * o.x + sum.R / sum.W * MP_FLOAT_PIXEL_UNIT * (1.0f - t)) * v + (1.0f - v) * o.x,
                          (t * o.y + sum.G / sum.W * MP_FLOAT_PIXEL_UNIT * (1.0f - t)) * v + (1.0f - v) * o.y,
                          (t * o.z + sum.B / sum.W * MP_FLOAT_PIXEL_UNIT * (1.0f - t)) * v + (1.0f - v) * o.z};
        });
    }
}

int MP_calcPixelDeNoiseBanding(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Checked before the radius is worked out, since NaN or infinity has no usable integer value.
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->previewscalingfactor,
                            params->unit_kernel_multiplier}))
        return MP_KeepInput(width, height, source, destination);
    int radius = 1, step = 1;
    MP_LoopstepRadius(params->p[0][0], (float)MP_MAX_BL_KERNELSIZE, params, &radius, &step);

    MP_OperatorPlane plane(MP_ImageBytes(width, height, 2));
    MP_KernelWindowJob job;
    job.strength = params->p[1][0];
    // Takes the table worker along because the main pass reads those tables. On null the function
    // returns before touching the destination.
    uint16_t* scratch = MP_StartWeightedWindow(&job, plane, width, height, source, destinationBytesPerPixel, params,
                                               radius, step, MP_MT_CalcDeNoiseBandingLUTs);
    if (!scratch)
        return MP_OUTOFMEMORY;
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunMainPass(job.masked ? MP_DeNoiseBandingMaskedWorker : MP_DeNoiseBandingWorker, &job, params, height,
                   MP_MainPassWaves(height, (float)(threads * 64)), MP_OperatorBands(), MP_PROGRESS_EVERY_WAVE);
    // Workers still read neighbours from the source while rows are being written, so results reach
    // the destination only after the pass.
    MP_CopyScratchToDestination(scratch, destination, MP_ImageBytes(width, height, destinationBytesPerPixel));
    return MP_SUCCESS;
}
