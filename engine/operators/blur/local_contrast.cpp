/*
 * Pushes each pixel's brightness away from a weighted mean of its surroundings by multiplying its
 * channels with one gain. MP_RunLocalContrastSteps holds the sequence: smooth a copy, take its
 * luminance, fill the shared tables, build the mask, set up window and kernel, then run the row
 * workers. The entry points differ in where their buffers come from and in the steps object they
 * pass. The workers read the job, the mask, the luminance plane and global tables, so these must
 * be complete before the first row runs. Mean and mask come from the smoothed copy, while the gain
 * is applied to the original source.
 */
#include "engine/operators/blur/local_contrast.h"

#include "engine/filters/detail_prefilter.h"
#include "engine/filters/mask_plane_toolkit.h"
#include "engine/filters/spline_curve.h"
#include "engine/float_to_int.h"
#include "engine/operators/blur/local_contrast_job.h"
#include "engine/operators/denoise/minmax_denoise.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/compute/kernel_shape.h"

#include <algorithm>
#include <cmath>
#include <cstring>

MP_LocalContrastSize MP_LocalContrastSizeOf(const MP_Params* params)
{
    const float pixels = params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    // The radius is limited first, so the loop step is worked out from the radius that the kernel
    // tables can hold.
    const int r0 = std::clamp(MP_TruncToInt(pixels), 0, MP_KERNEL_TABLE_REACH);
    const int step = std::max(1, MP_calcLoopstep(params->loopstep, r0, const_cast<MP_Params*>(params)));
    // A factor of 0.1 with both scales at 1 gives r0 = 50; a step of 4 then gives radius 48 and
    // falloff 65535 / 4608 = 14.2. A step larger than r0 leaves 0, which the lower limit turns
    // into 1, so the falloff has no zero divisor.
    const int radius = std::max(1, r0 - r0 % step);
    return {radius, step, 65535.0f / (float)(2 * radius * radius)};
}

// Linear below 0.25; above it a power curve rises steeply at first and is doubled. So 0 gives
// -1.25, 0.25 gives 0, 0.5 gives 0.75 x (1/3)^0.75 x 2 x 5 = 3.29, and 1 gives 7.5.
float MP_LocalContrastStrength(float p10)
{
    float t = p10 - 0.25f;
    if (t > 0.0f) {
        t = 0.75f * powf(t / 0.75f, 0.75f);
        if (t > 0.0f)
            t = 2.0f * t;
    }
    return 5.0f * t;
}

// Needs job->width and job->height to be set. The reach is measured with halfWidth on the window
// itself, so its fields must be filled before the loop. Both the kernel table's column count and
// the split into edge and interior columns rest on this reach.
void MP_SetLocalContrastWindow(MP_LocalContrastJob* job, const MP_LocalContrastSize& size, const MP_Params* params,
                               const uint16_t* luminance)
{
    MP_BilateralWindow& w = job->window;
    w.width = job->width;
    w.height = job->height;
    w.radius = size.radius;
    w.step = size.step;
    w.wrap = MP_UI_GetPanoramaMode() != 0;
    w.lx = params->lx;
    w.luminance = luminance;
    job->reach = 0;
    for (int dy = -size.radius; dy <= size.radius; ++dy)
        job->reach = std::max(job->reach, w.halfWidth(dy));
}

void MP_FillLocalContrastKernel(MP_LocalContrastJob* job, const MP_LocalContrastSize& size, MP_Params* params,
                                int bands)
{
    // Rows -R..R with the Gaussian of R; the columns reach as far as the
    // widest row samples, which lx can put beyond R.
    MP_OperatorJob kernel;
    kernel.radius = std::max(size.radius, job->reach);
    kernel.tableScale = size.falloff;
    MP_RunKernelTablePass(MP_KernelWeightTableWorker, &kernel, params, size.radius, bands);
}

// Runs the min/max denoiser on a private copy of the block, so the caller's settings stay
// untouched. The fields that are not overwritten here, such as previewscalingfactor, carry over
// from the operator's own block.
int MP_SmoothForLocalContrast(int width, int height, uint16_t* source, uint16_t* smoothed, int sourceBytesPerPixel,
                               int destinationBytesPerPixel, const MP_Params* params, bool narrowProgress)
{
    static const float kFlatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    MP_Params smoothing = *params;
    smoothing.p[0][0] = 0.5f;
    std::memcpy(smoothing.p[1], kFlatCurve, sizeof kFlatCurve);
    smoothing.p[2][0] = 0.0f;
    smoothing.p[2][1] = 100.0f;
    std::memset(smoothing.p[3], 0, sizeof smoothing.p[3]);
    if (narrowProgress)
        g_fProgressScale /= 10.0f;
    const int result = MP_calcPixelDeNoiseMinMax(width, height, source, smoothed, sourceBytesPerPixel,
                                                 destinationBytesPerPixel, &smoothing);
    // This also runs after a failed smoothing, so the caller does not go on with a scale ten times
    // too small.
    if (narrowProgress)
        g_fProgressScale *= 10.0f;
    return result;
}

// Null covers three cases: no buffer, flags that select nothing, and a prefilter pass that reports
// failure. In all three MP_PrefilterLuminancePlaneWorker falls back to MP_LuminancePlaneWorker, so
// the effect still runs.
uint16_t* MP_LocalContrastPrefilter(uint16_t* prefilter, const MP_Params* params, uint16_t* smoothed, int width,
                                    int height, int sourceBytesPerPixel, int destinationBytesPerPixel)
{
    if (!prefilter || MP_UI_GetPreFilterFlags() <= 0)
        return nullptr;
    return MP_MT_CalcDetailPrefilter(params->p[0][0], smoothed, prefilter, width, height, sourceBytesPerPixel,
                                     destinationBytesPerPixel)
               ? prefilter
               : nullptr;
}

namespace {

// A task function takes nothing but TaskFuncParams, so the curve row is fixed at compile time,
// with one instance for each of the two operators.
template <int curveRow>
void fillLocalContrastTables(TaskFuncParams task)
{
    const float* p = task.params->p[curveRow];
    MP_splineToFloatLUT(task.rowBegin, task.rowEnd, MP_CurveLUT, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3],
                        p[5], p[7], p[9], p[11]);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float x = (float)i * MP_FLOAT_PIXEL_UNIT;
        // The exponent grows from 1 to 5 with the difference, so tiny differences stay almost
        // linear and middle ones are held back: x = 0.5 gives 0.5^3 = 0.125, while x = 1 gives 1.
        MP_PowerLUT[i] = powf(x, 1.0f + 4.0f * x);
    }
    // After the power table: its first half is the same memory as the
    // difference power table, which this operator does not read.
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float w = 1.0f / ((float)i / 65535.0f + 0.01f);
        // The table is centred on entry 65536 so that a signed difference can serve as the offset:
        // 0 gives 100, and 65535 on either side gives about 0.99. Both mirrored entries come from
        // the same i, so separate bands write no common entry.
        MP_DiffReciprocalLUT[65536 + i] = w;
        MP_DiffReciprocalLUT[65536 - i] = w;
    }
}

// The gain of a pixel on the plain path, from its luminance G, mask U and mean.
inline float plainGain(const MP_LocalContrastJob& job, int G, int U, float mean)
{
    const int d = (int)((float)G - mean);
    const float Z = job.strength * 65535.0f * MP_PowerLUT[d < 0 ? -d : d];
    // Positive strength moves G away from the mean, negative strength toward it. With G = 40000,
    // mean = 30000 and strength 1 the power table gives about 0.0484, so Z is about 3174 and
    // target about 43174.
    const float target = mean > (float)G ? (float)G - Z : (float)G + Z;
    // The added 65.536 keeps the divisor above zero for a black pixel. The example above gives
    // 43174 / 40065.5, about 1.078.
    const float v = target / ((float)G + 65.536f);
    const float Y = (float)U * MP_CurveLUT[G] * MP_FLOAT_PIXEL_UNIT;
    // Y is the weight from mask and curve; at Y = 0.5 the example's gain drops to 1.039. A strong
    // push downward can make v negative, and the limit at 0 then gives black instead of a negative
    // channel.
    return std::max(0.0f, (1.0f - Y) + Y * v);
}

// One pixel of the plain path: left as it is where the mask is at most 255.
inline void contrastPixel(const MP_LocalContrastJob& job, int64_t i, float mean)
{
    const uint16_t* s = job.source + i * 3;
    uint16_t* d = job.destination + i * 3;
    const int U = job.mask[i];
    // The pixel is copied rather than skipped, because the destination may be a buffer of its own
    // that does not hold it yet.
    if (U <= 255) {
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
        return;
    }
    // The gain is worked out from the luminance and mask planes before the first channel is
    // written, and using one factor for all three channels keeps their ratios.
    const float f = plainGain(job, job.window.luminance[i], U, mean);
    d[0] = (uint16_t)MP_TruncToU16((float)s[0] * f);
    d[1] = (uint16_t)MP_TruncToU16((float)s[1] * f);
    d[2] = (uint16_t)MP_TruncToU16((float)s[2] * f);
}

// Must use the same limit as contrastPixel. The stretch passes a mean of 0 for pixels that pass
// this test, and contrastPixel would take that 0 for a real mean if its own limit were lower.
inline bool contrastLeavesPixel(const MP_LocalContrastJob& job, int64_t i)
{
    return job.mask[i] <= 255;
}

template <bool interior>
void contrastPlainStretch(const MP_LocalContrastJob& job, int y, int x0, int x1, bool vector = false)
{
    const int64_t row = (int64_t)y * job.width;
    int x = x0;
    // Whole blocks of eight are done here and the rest falls through to the loop below. From x0 =
    // 10 to x1 = 29 the blocks start at 10 and 18, and columns 26 to 28 are done singly.
    if (interior && vector) {
        // Eight means at a time where any of the eight pixels needs one.
        for (; x + 8 <= x1; x += 8) {
            float means[8] = {};
            bool needed = false;
            for (int j = 0; j < 8; ++j)
                needed |= !contrastLeavesPixel(job, row + x + j);
            // When all eight pixels lie at or below the mask limit the means are not computed;
            // their zeros are never used, since contrastPixel just copies such pixels.
            if (needed)
                MP_BilateralInteriorMeans8(job.window, x, y, means);
            for (int j = 0; j < 8; ++j)
                contrastPixel(job, row + x + j, means[j]);
        }
    }
    for (; x < x1; ++x) {
        const int64_t i = row + x;
        contrastPixel(job, i,
                      contrastLeavesPixel(job, i) ? 0.0f
                                                  : job.window.mean<interior>(x, y, job.window.luminance[i]));
    }
}

}  // namespace

void MP_MT_CalcLocalContrastLUTs(TaskFuncParams task)
{
    fillLocalContrastTables<2>(task);
}

void MP_MT_CalcMaskLocalContrastLUTs(TaskFuncParams task)
{
    fillLocalContrastTables<7>(task);
}

void MP_PrefilterLuminancePlaneWorker(TaskFuncParams task)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    if (!job.rgbPlane) {
        MP_LuminancePlaneWorker(task);
        return;
    }
    for (int64_t i = (int64_t)task.rowBegin * job.width; i < (int64_t)task.rowEnd * job.width; ++i) {
        const uint16_t* S = job.source + i * 3;
        const uint16_t* P = job.rgbPlane + i * 3;
        // The prefilter image holds a weight per channel, with 32768 standing for 1. The products
        // are added in 64 bits because two full 16-bit values already fill 32. A pixel's weights
        // must not add up to more than 32768, or a white pixel would no longer fit the 16-bit
        // result.
        job.luminancePlane[i] = (uint16_t)(((int64_t)P[0] * S[0] + (int64_t)P[1] * S[1] + (int64_t)P[2] * S[2]) >> 15);
    }
}

void MP_LocalContrastWorker(TaskFuncParams task)
{
    const MP_LocalContrastJob& job = MP_JobOf<MP_LocalContrastJob>(task);
    // Columns whose window never leaves the row skip the edge tests.
    const int a = std::min(job.reach, job.width);
    // The three stretches cover each column once. Width 100 and reach 12 give an interior of 12 to
    // 86; width 20 and the same reach give a = b = 12, so the interior is empty and both edge
    // stretches share the row.
    const int b = std::max(a, job.width - 1 - job.reach);
    const bool vector = MP_OperatorVectorPath();
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        contrastPlainStretch<false>(job, y, 0, a);
        contrastPlainStretch<true>(job, y, a, b, vector);
        contrastPlainStretch<false>(job, y, b, job.width);
    }
}

// The same formula as plainGain on a 0..1 scale, run per pixel so that MP_MaskedRow can apply the
// blend and geometry of job.tail to the result.
void MP_LocalContrastMaskedWorker(TaskFuncParams task)
{
    const MP_LocalContrastJob& job = MP_JobOf<MP_LocalContrastJob>(task);
    const float s = job.strength;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row * 3, 3, job.destination + row * 3, 3,
                     [&](int x, float3 c) {
                         const int U = job.mask[row + x];
                         if (U <= 255)
                             return c;
                         const int G = job.window.luminance[row + x];
                         const float g = MP_ChannelToFloat((uint16_t)G);
                         const float m = job.window.mean(x, y, G) * MP_FLOAT_PIXEL_UNIT;
                         const float d = g - m;
                         const int k = std::min(65535, MP_TruncToInt(std::fabs(d) * 65535.0f));
                         const float z = s * MP_PowerLUT[k];
                         const float r = (d < 0.0f ? g - z : g + z) / (g + 0.001f);
                         const float Y = (float)U * MP_CurveLUT[G] * MP_FLOAT_PIXEL_UNIT;
                         // The effect is clamped before it is mixed by Y, unlike the plain path.
                         // With r = 3, a channel of 0.5 and Y = 0.5 this gives 0.5 x 1 + 0.5 x 0.5
                         // = 0.75, where the plain gain of 2 would give 1.
                         const float3 e{mp_blend::clamp01(r * c.x), mp_blend::clamp01(r * c.y),
                                        mp_blend::clamp01(r * c.z)};
                         return float3{Y * e.x + (1.0f - Y) * c.x, Y * e.y + (1.0f - Y) * c.y,
                                       Y * e.z + (1.0f - Y) * c.z};
                     });
    }
}

// The steps object must supply buildMask, which is called without a null test; afterSmoothing and
// afterPasses may stay empty.
int MP_RunLocalContrastSteps(int width, int height, uint16_t* source, uint16_t* destination, int sourceBpp,
                             int destinationBpp, MP_Params* params, const MP_LocalContrastBuffers& buffers,
                             const MP_LocalContrastSteps& steps)
{
    const MP_LocalContrastSize size = MP_LocalContrastSizeOf(params);
    MP_LocalContrastJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.mask = buffers.mask;
    job.strength = MP_LocalContrastStrength(params->p[1][0]);

    // An unwritten smoothed copy would steer every pixel by undefined memory.
    if (MP_SmoothForLocalContrast(width, height, source, buffers.smoothed, sourceBpp, destinationBpp, params,
                                  steps.reportProgress) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Runs before the luminance plane is allocated, so memory that the caller gives back here is
    // available for it.
    if (steps.afterSmoothing)
        steps.afterSmoothing();
    MP_OperatorPlane luminance(MP_ImageBytes(width, height, 2));
    if (!luminance)
        return MP_OUTOFMEMORY;
    uint16_t* lum = luminance.as<uint16_t>();

    // A job of its own, because its source is the smoothed copy while the main job must keep the
    // original picture as source.
    MP_OperatorJob lumJob;
    lumJob.width = width;
    lumJob.height = height;
    lumJob.source = buffers.smoothed;
    lumJob.luminancePlane = lum;
    lumJob.rgbPlane =
        MP_LocalContrastPrefilter(buffers.prefilter, params, buffers.smoothed, width, height, sourceBpp, destinationBpp);
    MP_RunTablePass(steps.tables, &job, params, steps.tableBands);
    MP_RunRowPass(MP_PrefilterLuminancePlaneWorker, &lumJob, params, height);
    if (steps.reportProgress)
        MP_ReportOperatorProgress(0.2f);

    steps.buildMask(lum, buffers.mask, width, height, job.strength, params);

    // The window comes before the kernel, since it sets the job.reach that the kernel's columns
    // are sized by.
    MP_SetLocalContrastWindow(&job, size, params, lum);
    MP_FillLocalContrastKernel(&job, size, params, steps.kernelBands);
    if (steps.reportProgress)
        MP_ReportOperatorProgress(0.5f);
    // Has to precede the choice of worker, which reads job.masked. It is also the last step that
    // can fail, so a failure still leaves the destination unwritten.
    if (MP_PrepareOperatorTail(&job, params, steps.blendRow) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (steps.reportProgress) {
        // The offset moves by half of the old scale, so it must change before the scale does.
        // Offset 0 and scale 1 become 0.5 and 0.5; in the other order the offset would be 0.25.
        g_fProgressOffset += 0.5f * g_fProgressScale;
        g_fProgressScale *= 0.5f;
    }
    MP_RunRounds(job.masked ? MP_LocalContrastMaskedWorker : MP_LocalContrastWorker, &job, params, height,
                 MP_ROUND_ROWS_PER_THREAD, steps.reportProgress ? MP_PROGRESS_EVERY_WAVE : MP_PROGRESS_NEVER);
    // The luminance pointer belongs to a plane local to this call, so the hook must not keep it.
    if (steps.afterPasses)
        steps.afterPasses(job, lum);
    return MP_SUCCESS;
}

namespace {

// The detail mask of the plain operator: its gain is the strength, so a
// negative strength inverts it (high in flat areas).
void contrastDetailMask(const uint16_t* luminance, uint16_t* mask, int width, int height, float strength, MP_Params* params)
{
    MP_MT_CalcDetailPlane(0.8f, 0.0f, strength, 1, MP_OperatorBands(), width, height, luminance, mask, params);
    const float blur = params->previewscalingfactor * 20.0f;
    // The blur is 20 pixels at preview scale 1 and is skipped when it comes close to 0. Blurring
    // averages the extremes away, which is why the mask is normalised again afterwards.
    if (blur >= 0.001f) {
        MP_MT_NormalizeMaskPlane(mask, width, height, params);
        MP_BlurMaskPlane(mask, width, height, blur);
    }
    MP_MT_NormalizeMaskPlane(mask, width, height, params);
}

// The operator and the Iter form differ in progress and kernel band count.
MP_LocalContrastSteps localContrastSteps(bool driver)
{
    MP_LocalContrastSteps steps;
    steps.tables = MP_MT_CalcLocalContrastLUTs;
    steps.tableBands = MP_TablePassBands();
    steps.kernelBands = driver ? std::max(1, MP_UI_GetIdealThreadCount()) : MP_TablePassBands();
    steps.blendRow = 3;
    steps.reportProgress = driver;
    steps.buildMask = contrastDetailMask;
    return steps;
}

}  // namespace

// The bytes-per-pixel values are merely passed on to the smoothing and the prefilter; the row
// workers step three 16-bit channels per pixel whatever they say.
int MP_calcPixelLocalContrast(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_OperatorPlane mask(MP_ImageBytes(width, height, 2));
    auto* smoothed = static_cast<uint16_t*>(MP_GetBuffer(MP_ImageBytes(width, height, 6)));
    // A missing prefilter image only switches the prefilter off.
    MP_OperatorPlane prefilter(MP_UI_GetPreFilterFlags() > 0 ? MP_ImageBytes(width, height, 6) : 0);
    if (!mask || !smoothed)
        return MP_OUTOFMEMORY;
    return MP_RunLocalContrastSteps(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                                    params, {mask.as<uint16_t>(), smoothed, prefilter.as<uint16_t>()},
                                    localContrastSteps(true));
}

int MP_calcPixelLocalContrastIter(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                                  unsigned short* maskPlane, unsigned short* prefilterImage,
                                  unsigned short* smoothedCopy)
{
    // Tested before the size, so a null mask or smoothed buffer gives MP_OUTOFMEMORY even for an
    // empty picture. A null prefilterImage is allowed and just means no prefilter.
    if (!maskPlane || !smoothedCopy)
        return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    return MP_RunLocalContrastSteps(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                                    params, {maskPlane, smoothedCopy, prefilterImage}, localContrastSteps(false));
}
