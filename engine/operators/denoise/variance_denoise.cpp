/*
 * Runs the filter as a driver and two row workers. The driver turns the settings into a radius and
 * an exponent, has the tables, the luminance plane and the scratch set up, and picks the plain or
 * the masked worker for the main pass. Both workers gather the same window sums per pixel and mix
 * the window mean with the pixel by the same formula, the plain one in 16-bit units and the masked
 * one on 0 to 1 colours. Rows go to the scratch and reach the destination only after the pass,
 * because every window reads source pixels around its own.
 */
#include "engine/operators/denoise/variance_denoise.h"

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

#include <algorithm>

namespace {

// Window sums: weight, weighted powered difference and weighted channels.
struct VarianceSums {
    // A divided by W is the weighted mean of the powered differences; R, G and B divided by W are
    // the mean colour, still in 16-bit units.
    float W = 0.0f, A = 0.0f, R = 0.0f, G = 0.0f, B = 0.0f;
};

template <bool Interior>
inline VarianceSums varianceSums(const MP_KernelWindowJob& job, int x, int y, int L)
{
    VarianceSums s;
    const uint16_t* plane = job.luminancePlane;
    const uint16_t* src = job.source;
    // Both tables are indexed by the signed difference Ln - L, with entry 65536 standing for equal
    // luminance. Shifting the base by L once lets the loop index with Ln alone: L = 1000 and Ln =
    // 900 reads entry 65436. The entries used run from 1 to 131071.
    const float* reciprocal = MP_DiffReciprocalLUT + 65536 - L;
    const float* power = MP_DiffPowerLUT + 65536 - L;
    MP_ForKernelWindow<Interior>(job.window, x, y, [&](int kx, int ky, int64_t i) {
        const int Ln = plane[i];
        const float w = MP_KernelWeightCentre[ky * MP_KERNEL_TABLE_SIDE + kx] * reciprocal[Ln];
        const uint16_t* n = src + 3 * i;
        s.W += w;
        s.A += w * power[Ln];
        s.R += w * (float)n[0];
        s.G += w * (float)n[1];
        s.B += w * (float)n[2];
    });
    return s;
}

template <bool Interior>
inline void variancePixel(const MP_KernelWindowJob& job, int x, int y, uint16_t* out)
{
    const int64_t i = (int64_t)y * job.width + x;
    const uint16_t* c = job.source + 3 * i;
    const int L = job.luminancePlane[i];
    const VarianceSums s = varianceSums<Interior>(job, x, y, L);
    // Without positive weight the divisions below have no meaning, so the pixel is kept. The
    // negated test also catches a NaN sum.
    if (!(s.W > 0.0f)) {
        MP_KeepPixel(c, out);
        return;
    }
    const float H = s.A / s.W;
    // Dividing by W here folds the mean and its share 1 - H into one factor for the three
    // channels.
    const float m = (1.0f - H) / s.W;
    const float k = MP_CurveLUT[L];
    const float sums[3] = {s.R, s.G, s.B};
    for (int ch = 0; ch < 3; ++ch) {
        const float v = (float)c[ch];
        // k is the curve's strength at this luminance, H the share of the pixel itself. With a
        // window mean of 1000, v = 2000 and H = 0.25 the inner mix is 750 + 500 = 1250; k = 1
        // stores 1250, k = 0.5 stores 1625.
        out[ch] = (uint16_t)MP_TruncToU16((1.0f - k) * v + k * (sums[ch] * m + H * v));
    }
}

}  // namespace

void MP_DeNoiseVarianceWorker(TaskFuncParams task)
{
    const MP_KernelWindowJob& job = MP_JobOf<MP_KernelWindowJob>(task);
    MP_ForKernelWindowRows(job, task, 0, job.width, [&](int x, int y, uint16_t* out, auto interior) {
        variancePixel<decltype(interior)::value>(job, x, y, out);
    });
}

void MP_DeNoiseVarianceMaskedWorker(TaskFuncParams task)
{
    const MP_KernelWindowJob& job = MP_JobOf<MP_KernelWindowJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * job.width * 3;
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, s, 3, d, 3, [&](int x, float3 o) {
            const int L = job.luminancePlane[(int64_t)y * job.width + x];
            // There is no interior split here, so each pixel takes the general window form.
            const VarianceSums sum = varianceSums<false>(job, x, y, L);
            if (!(sum.W > 0.0f))
                return o;
            const float H = sum.A / sum.W;
            const float m = (1.0f - H) / sum.W;
            const float k = MP_CurveLUT[L];
            // The sums are in 16-bit units while o is on the 0 to 1 scale, hence the division by
            // 65535 on the mean's part only.
            return float3{(1.0f - k) * o.x + k * (sum.R * m / 65535.0f + H * o.x),
                          (1.0f - k) * o.y + k * (sum.G * m / 65535.0f + H * o.y),
                          (1.0f - k) * o.z + k * (sum.B * m / 65535.0f + H * o.z)};
        });
    }
}

int MP_calcPixelDeNoiseVariance(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Checked before the radius and the exponent are derived, since a NaN or infinite setting
    // would spread into both.
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->previewscalingfactor,
                            params->unit_kernel_multiplier}))
        return MP_KeepInput(width, height, source, destination);
    // Truncated, then at least 1: a setting of 0.3 at a preview scale of 0.5 and a multiplier of 1
    // gives 7.5, so radius 7, and a setting of 0 still gives 1.
    const int radius = std::max(1, MP_TruncToInt(params->p[0][0] * (float)MP_MAX_DN_KERNELSIZE *
                                                 params->previewscalingfactor * params->unit_kernel_multiplier));

    MP_OperatorPlane plane(MP_ImageBytes(width, height, 2));
    MP_KernelWindowJob job;
    // Maps 0..1 to 0.001..1, so the exponent stays above zero. It has to be set before the next
    // call, which is given the job together with the table worker.
    job.exponent = params->p[1][0] * 0.999f + 0.001f;  // smoothsharp
    uint16_t* scratch = MP_StartWeightedWindow(&job, plane, width, height, source, destinationBytesPerPixel, params,
                                               radius, 1, MP_MT_CalcSmoothWeightLUTs);
    if (!scratch)
        return MP_OUTOFMEMORY;
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunMainPass(job.masked ? MP_DeNoiseVarianceMaskedWorker : MP_DeNoiseVarianceWorker, &job, params, height,
                   MP_MainPassWaves(height, (float)(threads * 64)), MP_OperatorBands(), MP_PROGRESS_EVERY_WAVE);
    MP_CopyScratchToDestination(scratch, destination, MP_ImageBytes(width, height, destinationBytesPerPixel));
    return MP_SUCCESS;
}
