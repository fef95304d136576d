/*
 * Smooths pixels whose surroundings have a colour direction close to a target colour and leaves
 * the rest nearly alone. The driver checks the settings, has the luminance plane and the lookup
 * tables prepared, runs one worker over the rows and copies the scratch to the destination. Plain
 * and masked workers both get their pixels from smoothPixel, which takes its weights from shared
 * global tables, so these have to be complete before the main pass.
 */
#include "engine/operators/denoise/colour_smooth.h"

#include "engine/operators/denoise/kernel_window.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <cmath>

namespace {

struct SmoothJob : MP_KernelWindowJob {
    float3 target{};  // the target colour, 0..1
};

// The hue-weight index from the hue distance sigma (0..3).
struct ColourIndex {
    // Distance 0 gives index 65535 and distance 3 gives 0. With sigma 0.1 the index is 63350,
    // whose curve entry (i k)^24 is about 0.44, so a small hue distance already more than halves
    // the effect.
    static int of(float sigma) { return (uint16_t)(int)((1.0f - sigma * 0.33333f) * 65535.0f); }
};
struct SkyIndex {
    // 3 x 21845 is 65535, so the range matches ColourIndex without its rounded third; sigma 0.1
    // gives 63350 here too.
    static int of(float sigma) { return (uint16_t)(int)((3.0f - sigma) * 21845.0f); }
};

float3 targetDirection(const SmoothJob& job)
{
    // The offset keeps a black target from having length 0; it then gets the direction of grey.
    float3 t{job.target.x + 0.001f, job.target.y + 0.001f, job.target.z + 0.001f};
    float3 unit;
    MP_NormalizeVector3(&unit, &t);
    return unit;
}

// The smoothed colour of pixel (x, y) with channels c0 (float convention) and
// plane value L0, or c0 itself when the window has no samples.
template <bool Interior, class Index>
float3 smoothPixel(const SmoothJob& job, const float3& target, int x, int y, int L0, float3 c0)
{
    float W = 0.0f, A = 0.0f, SR = 0.0f, SG = 0.0f, SB = 0.0f;
    const uint16_t* plane = job.luminancePlane;
    const uint16_t* src = job.source;
    // The difference tables have their zero difference at 65536. Moving the base by L0 lets Ln
    // index them directly: the entry read is 65536 + Ln - L0, from 1 to 131071.
    const float* range = MP_DiffReciprocalLUT + 65536 - L0;
    const float* power = MP_DiffPowerLUT + 65536 - L0;
    MP_ForKernelWindow<Interior>(job.window, x, y, [&](int kx, int ky, int64_t i) {
        const int Ln = plane[i];
        const float w = MP_KernelWeightCentre[ky * MP_KERNEL_TABLE_SIDE + kx] * range[Ln];
        const uint16_t* n = src + 3 * i;
        W += w;
        A += w * power[Ln];
        SR += (float)n[0] * w;
        SG += (float)n[1] * w;
        SB += (float)n[2] * w;
    });
    if (!(W > 0.0f))
        return c0;
    // H is the weighted mean of the detail power: near 0 in a flat window, which then takes the
    // mean colour, and near 1 where the luminance varies strongly, which keeps the pixel.
    const float H = A / W;
    // Only the direction counts, so the sums need no division by W; the offset covers an all-black
    // window.
    float3 n{SR + 0.001f, SG + 0.001f, SB + 0.001f};
    float3 d;
    MP_NormalizeVector3(&d, &n);
    const float sigma = std::fabs(target.x - d.x) + std::fabs(target.y - d.y) + std::fabs(target.z - d.z);
    const float V = MP_CurveLUT[Index::of(sigma)];
    const float k = MP_FLOAT_PIXEL_UNIT;
    auto channel = [&](float S, float c) {
        // With a window mean of 0.5, c = 0.6 and H = 0.25, e is 0.525; a hue weight V of 0.5 then
        // gives 0.5625.
        const float e = S / W * k * (1.0f - H) + c * H;
        return e * V + (1.0f - V) * c;
    };
    return float3{channel(SR, c0.x), channel(SG, c0.y), channel(SB, c0.z)};
}

template <class Index>
void colourSmoothPlainWorker(TaskFuncParams task)
{
    const SmoothJob& job = MP_JobOf<SmoothJob>(task);
    const float3 target = targetDirection(job);
    MP_ForKernelWindowRows(job, task, 0, job.width, [&](int x, int y, uint16_t* out, auto interior) {
        const int64_t i = (int64_t)y * job.width + x;
        const float3 c0 = MP_PixelToFloat(job.source + 3 * i);
        MP_StoreFloatPixel(out, smoothPixel<decltype(interior)::value, Index>(job, target, x, y, job.luminancePlane[i], c0));
    });
}

int smoothDriver(int width, int height, unsigned short* source, unsigned short* destination,
                 int destinationBytesPerPixel, MP_Params* params, TaskFunc plain)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][2], params->p[2][3], params->p[2][4],
                            params->previewscalingfactor, params->unit_kernel_multiplier}))
        return MP_KeepInput(width, height, source, destination);
    int radius = 1, step = 1;
    MP_LoopstepRadius(params->p[0][0], (float)MP_MAX_BL_KERNELSIZE, params, &radius, &step);

    MP_OperatorPlane plane(MP_ImageBytes(width, height, 2));
    SmoothJob job;
    // Smoothing 0, 0.5 and 1 give the exponents 0.002, 1.001 and 2. A larger exponent lowers the
    // power of partial differences and with it H, which smooths more. It is set before
    // MP_StartWeightedWindow because the table pass handed to that call reads it.
    job.exponent = (params->p[1][0] * 0.999f + 0.001f) * 2.0f;
    job.target = float3{params->p[2][2], params->p[2][3], params->p[2][4]};
    uint16_t* scratch = MP_StartWeightedWindow(&job, plane, width, height, source, destinationBytesPerPixel, params,
                                               radius, step, MP_MT_CalcColorSmoothLUTs);
    if (!scratch)
        return MP_OUTOFMEMORY;
    const int threads = MP_UI_GetIdealThreadCount();
    // A masked run drops the plain worker passed in, so sky smooth then takes its index from
    // ColourIndex.
    MP_RunMainPass(job.masked ? MP_ColorSmoothMaskedWorker : plain, &job, params, height,
                   MP_MainPassWaves(height, (float)(threads * 64)), MP_OperatorBands(), MP_PROGRESS_EVERY_WAVE);
    MP_CopyScratchToDestination(scratch, destination, MP_ImageBytes(width, height, destinationBytesPerPixel));
    return MP_SUCCESS;
}

}  // namespace

void MP_MT_CalcColorSmoothLUTs(TaskFuncParams task)
{
    MP_FillSmoothWeightTables(task.rowBegin, task.rowEnd, MP_JobOf(task).exponent);
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_CurveLUT[i] = powf((float)i * MP_FLOAT_PIXEL_UNIT, 24.0f);
}

void MP_ColorSmoothWorker(TaskFuncParams task)
{
    colourSmoothPlainWorker<ColourIndex>(task);
}

void MP_SkySmoothWorker(TaskFuncParams task)
{
    colourSmoothPlainWorker<SkyIndex>(task);
}

void MP_ColorSmoothMaskedWorker(TaskFuncParams task)
{
    const SmoothJob& job = MP_JobOf<SmoothJob>(task);
    const float3 target = targetDirection(job);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t first = (int64_t)y * job.width;
        // The mask row hands over the pixel as o, which stands in for c0, while L0 still comes
        // from the plane. The window takes the general, non-interior walk at every pixel.
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + 3 * first, 3, job.destination + 3 * first, 3,
                     [&](int x, float3 o) {
                         return smoothPixel<false, ColourIndex>(job, target, x, y, job.luminancePlane[first + x], o);
                     });
    }
}

int MP_calcPixelColorSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    return smoothDriver(width, height, source, destination, destinationBytesPerPixel, params, MP_ColorSmoothWorker);
}

int MP_calcPixelSkySmooth(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    return smoothDriver(width, height, source, destination, destinationBytesPerPixel, params, MP_SkySmoothWorker);
}
