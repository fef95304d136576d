/*
 * Gives a processed image back some brightness structure of the unprocessed one. The driver passes
 * its destination, which holds the processed image, to the window set-up as the source, and
 * attaches the unprocessed image to the job afterwards. The workers call recover for the pixels
 * they handle and write to the scratch, which is copied over the destination once the pass is
 * over.
 */
#include "engine/operators/denoise/detail_recover.h"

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
#include <cstdlib>

namespace {

// The window runs over the processed image (job.source, and its luminance
// plane); the unprocessed image is read at the pixel only.
struct RecoverJob : MP_KernelWindowJob {
    // Set by the driver after the window set-up and before the main pass; the workers read it
    // without a null test.
    const uint16_t* unprocessed = nullptr;
};

// The recovered pixel from the processed colour p and the unprocessed colour
// u. False when the window has no samples (the first row of a radius-1 window
// without panorama): the pixel then keeps its processed value.
template <bool Interior>
bool recover(const RecoverJob& job, const MP_Params* params, int x, int y, float3 p, float3 u, float3* out)
{
    const float Lp = params->lumr * p.x + params->lumg * p.y + params->lumb * p.z;
    const int L0 = (int)MP_TruncToU16(Lp * 65535.0f);
    float W = 0.0f, D = 0.0f;
    const uint16_t* plane = job.luminancePlane;
    MP_ForKernelWindow<Interior>(job.window, x, y, [&](int kx, int ky, int64_t i) {
        // The weight depends on the position alone, so D / W is the spatially weighted mean of the
        // luminance differences to the pixel.
        const float w = MP_KernelWeightCentre[ky * MP_KERNEL_TABLE_SIDE + kx];
        W += w;
        D += w * (float)std::abs(L0 - (int)plane[i]);
    });
    if (!(W > 0.0f))
        return false;
    // The detail measure saturates at a quarter of full scale: a mean difference of 0.1 gives 0.4,
    // and with strength 0.5 h is 0.2.
    const float h = std::clamp(D / W * MP_FLOAT_PIXEL_UNIT * 4.0f, 0.0f, 1.0f) * job.strength;
    const float Lu = params->lumr * u.x + params->lumg * u.y + params->lumb * u.z;
    // Avoids dividing by a luminance of zero; a channel of 0 stays 0 whatever q is.
    const float q = Lp > 0.0f ? Lu / Lp : Lu;
    const float v = MP_CurveLUT[L0];
    auto channel = [&](float c) {
        // This scales c by 1 + h c (q - 1), so the gain grows with the channel. With h = 0.4 and q
        // = 1.5, c = 0.5 becomes 0.55 (10% more) but c = 0.1 only 0.102 (2% more).
        const float moved = std::min(1.0f, (1.0f - h * c) * c + h * c * (c * q));
        return moved * v + (1.0f - v) * c;
    };
    *out = float3{channel(p.x), channel(p.y), channel(p.z)};
    return true;
}

}  // namespace

void MP_DeNoiseRecoverWorker(TaskFuncParams task)
{
    const RecoverJob& job = MP_JobOf<RecoverJob>(task);
    MP_ForKernelWindowRows(job, task, 0, job.width, [&](int x, int y, uint16_t* out, auto interior) {
        const int64_t i = ((int64_t)y * job.width + x) * 3;
        const uint16_t* processed = job.source + i;
        float3 e;
        if (recover<decltype(interior)::value>(job, task.params, x, y, MP_PixelToFloat(processed),
                                               MP_PixelToFloat(job.unprocessed + i), &e))
            MP_StoreFloatPixel(out, e);
        else
            MP_KeepPixel(processed, out);
    });
}

void MP_DeNoiseRecoverMaskedWorker(TaskFuncParams task)
{
    const RecoverJob& job = MP_JobOf<RecoverJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t first = (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + first, 3, job.destination + first, 3,
                     [&](int x, float3 o) {
                         float3 e;
                         if (!recover<false>(job, task.params, x, y, o,
                                             MP_PixelToFloat(job.unprocessed + first + 3 * x), &e))
                             return o;
                         return e;
                     });
    }
}

int MP_calcPixelDeNoiseRecover(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Without usable settings the processed image (the destination) stays.
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->previewscalingfactor,
                            params->unit_kernel_multiplier}))
        return MP_SUCCESS;
    // A slider of 0.31 at scale 1 gives 15.5, then 15, then 12. A value below 4 comes down to 0,
    // and the radius becomes 1 while the step stays 4.
    int r0 = MP_TruncToInt(params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    r0 -= r0 % 4;
    const int radius = std::max(1, r0);

    MP_OperatorPlane plane(MP_ImageBytes(width, height, 2));
    RecoverJob job;
    job.strength = params->p[1][0];
    uint16_t* scratch = MP_StartWeightedWindow(&job, plane, width, height, destination, destinationBytesPerPixel,
                                               params, radius, 4, MP_MT_CalcSplineLUTRow2);
    if (!scratch)
        return MP_OUTOFMEMORY;
    job.unprocessed = source;
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunMainPass(job.masked ? MP_DeNoiseRecoverMaskedWorker : MP_DeNoiseRecoverWorker, &job, params, height,
                   MP_MainPassWaves(height, (float)(threads * 64)), MP_OperatorBands(), MP_PROGRESS_EVERY_WAVE);
    // Until this copy the destination still holds the processed image, which the workers read
    // pixel by pixel.
    MP_CopyScratchToDestination(scratch, destination, MP_ImageBytes(width, height, destinationBytesPerPixel));
    return MP_SUCCESS;
}
