/*
 * Blends each pixel with a tinted, squared glow built from the weighted mean luminance around it.
 * The driver first prepares what the pixel workers share: the window, its weight table, the curve
 * table, the luminance plane and the tint. The main pass then reads the source and the plane and
 * writes to the scratch, which is copied to the destination at the end. The plain and the masked
 * worker use the same colour formula; the masked one hands its result to the masked row sequence.
 */
#include "engine/operators/denoise/image_bloom.h"

#include "engine/lookup_tables.h"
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
#include "engine/statistics/white_value.h"

#include <algorithm>

namespace {

struct BloomJob : MP_KernelWindowJob {
    float3 tint{};  // u - g_c per channel: the temperature's tint of the glow
    float mix = 0.0f;  // b
};

// The bloomed colour of pixel (x, y) from its colour c0 and plane value L0.
template <bool Interior>
float3 bloom(const BloomJob& job, int x, int y, int L0, float3 c0)
{
    float W = 0.0f, SL = 0.0f;
    const uint16_t* plane = job.luminancePlane;
    // The weight pointer sits at the centre of the table, so negative offsets are valid as long as
    // they stay within the table's reach.
    MP_ForKernelWindow<Interior>(job.window, x, y, [&](int kx, int ky, int64_t i) {
        const float w = MP_KernelWeightCentre[ky * MP_KERNEL_TABLE_SIDE + kx];
        W += w;
        SL += w * (float)plane[i];
    });
    // A window without samples or with zero total weight leaves the colour as it is and avoids a
    // division by zero. The negated test also catches a NaN sum.
    if (!(W > 0.0f))
        return c0;
    const float k = MP_FLOAT_PIXEL_UNIT;
    const float Lm = SL / W * k;
    const float q = MP_SqrtLUT[L0];
    // The small addend keeps the gain finite for black: L0 = 0 gives 1000.
    const float g0 = 1.0f / ((float)L0 * k + 0.001f);
    const float b = job.mix;
    const float v = MP_CurveLUT[L0];
    auto channel = [&](float c, float tint) {
        // For a luminance of 0.25 (q = 0.5), a mean of 0.5, c = 0.25 and a tint of 1, the coloured
        // part gives about 0.249 and the grey part 0.25, so a is about 0.499. With b = 0.5, e is
        // then 0.212 + 0.125 = 0.337, and v = 1 takes it over in full.
        const float a = (Lm * c * g0 * q + (1.0f - q) * Lm) * tint;
        const float e = 1.7f * a * a * b + (1.0f - b) * c;
        return std::min(1.0f, e * v + (1.0f - v) * c);
    };
    return float3{channel(c0.x, job.tint.x), channel(c0.y, job.tint.y), channel(c0.z, job.tint.z)};
}

}  // namespace

void MP_ImageBloomLuminanceWorker(TaskFuncParams task)
{
    MP_LuminancePlaneWorker(task);
}

void MP_ImageBloomWorker(TaskFuncParams task)
{
    const BloomJob& job = MP_JobOf<BloomJob>(task);
    MP_ForKernelWindowRows(job, task, 0, job.width, [&](int x, int y, uint16_t* out, auto interior) {
        const int64_t i = (int64_t)y * job.width + x;
        MP_StoreFloatPixel(out, bloom<decltype(interior)::value>(job, x, y, job.luminancePlane[i],
                                                                 MP_PixelToFloat(job.source + 3 * i)));
    });
}

void MP_ImageBloomMaskedWorker(TaskFuncParams task)
{
    const BloomJob& job = MP_JobOf<BloomJob>(task);
    // The masked loop has no split into border and middle columns, so it uses the form with the
    // edge tests for the whole row.
    MP_KernelWindowMaskedRows(job, task,
                              [&](int x, int y, int L0, float3 o) { return bloom<false>(job, x, y, L0, o); });
}

int MP_calcPixelImageBloom(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_KernelWindowSettingsFinite(params))
        return MP_KeepInput(width, height, source, destination);
    int radius = 1, step = 1;
    MP_LoopstepRadius(params->p[0][0], (float)MP_MAX_BL_KERNELSIZE, params, &radius, &step);

    // The result image first, the luminance plane behind it.
    const uint64_t imageBytes = MP_ImageBytes(width, height, destinationBytesPerPixel);
    auto* scratch = (uint16_t*)MP_GetBuffer(imageBytes + MP_ImageBytes(width, height, 2));
    if (!scratch)
        return MP_OUTOFMEMORY;
    BloomJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = scratch;
    job.luminancePlane = (uint16_t*)((char*)scratch + imageBytes);
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_SetKernelWindow(&job.window, width, height, radius, step, params);
    // The scale takes the radius from the window, because setting the window can lower the
    // requested one. The window must therefore be set first.
    MP_FillKernelWindowWeights(&job, params, 1.0f / (float)(job.window.radius * job.window.radius));
    MP_RunTablePass(MP_MT_CalcSplineLUTRow3B, &job, params, MP_TablePassBands());
    MP_RunRowPass(MP_ImageBloomLuminanceWorker, &job, params, height);

    float gR = 1.0f, gG = 1.0f, gB = 1.0f;
    MP_CalcColorTemperatureRGB(params->p[2][0] * 15500.0f + 1000.0f, &gR, &gG, &gB);
    // Equal gains of 1 give a tint of about 1 in each channel. Gains of 1, 0.8 and 0.6 give u =
    // 1.8 and tints of 0.8, 1 and 1.2, so the channel with the largest gain gets the weakest glow.
    const float u = 1.0f + (gR + gG + gB) * 0.33333f;
    job.tint = float3{u - gR, u - gG, u - gB};
    job.mix = params->p[1][0] * 0.5f;

    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunMainPass(job.masked ? MP_ImageBloomMaskedWorker : MP_ImageBloomWorker, &job, params, height,
                   MP_MainPassWaves(height, (float)(threads * 64)), MP_OperatorBands(), MP_PROGRESS_EVERY_WAVE);
    MP_CopyScratchToDestination(scratch, destination, imageBytes);
    return MP_SUCCESS;
}
