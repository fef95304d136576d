/*
 * Averages the colour of a window around each pixel, favouring neighbours of similar luminance,
 * and rescales that mean to the pixel's own luminance, so colour noise is smoothed while
 * brightness is largely kept. The entry point derives radius and step, prepares the luminance
 * plane, tables and scratch image, and runs the plain or masked worker over waves of rows cut into
 * column strips. Workers read the shared global tables, which must be filled beforehand, and the
 * scratch is copied to the destination after the last wave.
 */
#include "engine/operators/denoise/colour_denoise.h"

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

// Range-weighted window sums of the channels, in 16-bit units.
struct ColourSums {
    float W = 0.0f, R = 0.0f, G = 0.0f, B = 0.0f;
};

template <bool Interior>
inline ColourSums colourSums(const MP_KernelWindowJob& job, int x, int y, int L0)
{
    ColourSums s;
    const uint16_t* plane = job.luminancePlane;
    const uint16_t* src = job.source;
    // Shifts the table so that a neighbour's luminance indexes it directly, with no absolute value
    // needed. For L0 = 1000 a neighbour of 1200 reads entry 65536 + 200. Luminances of 0..65535
    // stay within entries 1..131071.
    const float* range = MP_DiffReciprocalLUT + 65536 - L0;
    MP_ForKernelWindow<Interior>(job.window, x, y, [&](int kx, int ky, int64_t i) {
        const float w = MP_KernelWeightCentre[ky * MP_KERNEL_TABLE_SIDE + kx] * range[plane[i]];
        const uint16_t* n = src + 3 * i;
        s.W += w;
        s.R += (float)n[0] * w;
        s.G += (float)n[1] * w;
        s.B += (float)n[2] * w;
    });
    return s;
}

template <bool Interior>
inline void colourDenoisePixel(const MP_KernelWindowJob& job, const MP_Params* params, int x, int y, uint16_t* out)
{
    const int64_t i = (int64_t)y * job.width + x;
    const uint16_t* c = job.source + 3 * i;
    const int L0 = job.luminancePlane[i];
    const ColourSums s = colourSums<Interior>(job, x, y, L0);
    // Without a positive weight there is no mean to divide out; the negated form catches NaN too.
    if (!(s.W > 0.0f)) {
        MP_KeepPixel(c, out);
        return;
    }
    const float v = MP_CurveLUT[L0];
    const float a = job.strength;
    const float mr = s.R / s.W, mg = s.G / s.W, mb = s.B / s.W;
    // Luminance of the mean colour, needed to bring that colour to the pixel's level.
    const float lm = params->lumr * mr + params->lumg * mg + params->lumb * mb;
    // With L0 = 10000, lm = 8000 and a = v = 1 the gain is 1.25, so a mean red of 12000 becomes
    // 15000. The small constant avoids a division by zero when the mean is black.
    const float g = (float)L0 / (lm + 0.001f) * a * v;
    // Share of the original pixel. Where the curve or the strength is 0 this is 1 and the gain is
    // 0, so the pixel comes back unchanged.
    const float keep = 1.0f - v * a;
    // The gain can lift a strong channel past full scale, 60000 x 1.25 = 75000 for instance, hence
    // the limit before the conversion to 16 bits.
    out[0] = (uint16_t)MP_TruncToU16(std::min(65535.0f, (float)c[0] * keep + mr * g));
    out[1] = (uint16_t)MP_TruncToU16(std::min(65535.0f, (float)c[1] * keep + mg * g));
    out[2] = (uint16_t)MP_TruncToU16(std::min(65535.0f, (float)c[2] * keep + mb * g));
}

// Waves of rows, each cut into column strips: wave k of R covers the rows
// [k / R x height, (k + 1) / R x height), strip l of n the columns
// [l / n x width, (l + 1) / n x width); empty strips are not started.
// Progress after the waves k with k mod 4 = 0.
void runStripWaves(TaskFunc worker, MP_KernelWindowJob* job, MP_Params* params)
{
    const int width = job->width;
    const int height = job->height;
    const int n = MP_OperatorBands();
    // A height of 2160 with 16 threads gives 2160 / 1024, so two waves of 1080 rows. Images
    // shorter than one wave still get one.
    const int R = std::max(1, (int)((float)height / (float)(MP_UI_GetIdealThreadCount() * 64)));
    TaskFuncParams task = MP_OperatorTask(job, params);
    task.taskCount = n;
    for (int k = 0; k < R; ++k) {
        task.rowBegin = std::max(0, (int)((float)k / (float)R * (float)height));
        // Uses the same expression as the next wave's start, so waves meet without gap or overlap.
        // The last one ends at height itself, so float rounding cannot drop a row; the strips
        // treat width the same way.
        task.rowEnd = k == R - 1 ? height : std::min(height, (int)((float)(k + 1) / (float)R * (float)height));
        for (int l = 0; l < n; ++l) {
            task.colBegin = std::max(0, (int)((float)l / (float)n * (float)width));
            task.colEnd = l == n - 1 ? width : std::min(width, (int)((float)(l + 1) / (float)n * (float)width));
            task.taskIndex = l;
            // Narrow images leave some strips empty: width 10 cut into 16 gives strip 0 the
            // columns 0 to 0.
            if (task.colEnd > task.colBegin && task.rowEnd > task.rowBegin)
                runTask(worker, &task);
        }
        // Finishes the wave before its progress is reported and the next one starts. The job is a
        // local of the caller, so no strip may still be running on return.
        waitForTasks();
        if (k % 4 == 0)
            MP_ReportOperatorProgress((float)task.rowEnd / (float)height);
    }
}

}  // namespace

void MP_DeNoiseColorRadius(MP_Params* params, int* radius, int* step)
{
    int r0 = MP_TruncToInt(params->p[0][0] * (float)MP_MAX_DN_KERNELSIZE / 3.0f * params->previewscalingfactor *
                           params->unit_kernel_multiplier);
    // Rounds down to a multiple of the step 4, so offsets counted from the centre in steps end
    // exactly on the radius. 27 becomes 24; 3 becomes 0 and falls back to radius 1 with step 1, as
    // do zero and negative values.
    r0 -= r0 % 4;
    if (r0 < 1) {
        *radius = 1;
        *step = 1;
    } else {
        *radius = r0;
        *step = 4;
    }
}

void MP_MT_CalcDeNoiseColorLUTs(TaskFuncParams task)
{
    MP_MT_CalcSplineLUTRow2(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float w = 1.0f / ((float)i * MP_FLOAT_PIXEL_UNIT + 0.001f);
        // Writes the table as a mirror image around entry 65536, so the sign of a difference does
        // not matter. Tasks with separate index ranges write separate entries. The weight falls
        // from 1000 at no difference to about 500 at 0.1% of full scale.
        MP_DiffReciprocalLUT[65536 + i] = w;
        MP_DiffReciprocalLUT[65536 - i] = w;
    }
}

void MP_DeNoiseColorWorker(TaskFuncParams task)
{
    const MP_KernelWindowJob& job = MP_JobOf<MP_KernelWindowJob>(task);
    MP_ForKernelWindowRows(job, task, task.colBegin, task.colEnd, [&](int x, int y, uint16_t* out, auto interior) {
        colourDenoisePixel<decltype(interior)::value>(job, task.params, x, y, out);
    });
}

void MP_DeNoiseColorMaskedWorker(TaskFuncParams task)
{
    const MP_KernelWindowJob& job = MP_JobOf<MP_KernelWindowJob>(task);
    const MP_Params* params = task.params;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float a = job.strength;
    const float k = MP_FLOAT_PIXEL_UNIT;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        // Offset of the strip's first channel value. The row pointers start at colBegin, but the
        // callback's x counts from the left image edge, as the plane lookup needs.
        const int64_t first = ((int64_t)y * job.width + task.colBegin) * 3;
        MP_MaskedRow(job.tail, y, task.colBegin, task.colEnd, job.source + first, 3, job.destination + first, 3,
                     [&](int x, float3 o) {
                         const int L0 = job.luminancePlane[(int64_t)y * job.width + x];
                         const ColourSums s = colourSums<false>(job, x, y, L0);
                         if (!(s.W > 0.0f))
                             return o;
                         const float v = MP_CurveLUT[L0];
                         const float3 m{s.R / s.W * k, s.G / s.W * k, s.B / s.W * k};
                         const float lm = lr * m.x + lg * m.y + lb * m.z;
                         // L0 is scaled to match the float means. The curve value is left out of
                         // this gain and applied as a separate mix below.
                         const float g = ((float)L0 * k) / (lm + 0.001f) * a;
                         // Limited to full scale before the curve mix, so that mix starts from a
                         // value no greater than 1.
                         float3 e{std::min(1.0f, m.x * g + (1.0f - a) * o.x),
                                  std::min(1.0f, m.y * g + (1.0f - a) * o.y),
                                  std::min(1.0f, m.z * g + (1.0f - a) * o.z)};
                         // At v = 1 the mix would return e itself, so it is skipped.
                         if (v < 1.0f)
                             e = float3{v * e.x + (1.0f - v) * o.x, v * e.y + (1.0f - v) * o.y,
                                        v * e.z + (1.0f - v) * o.z};
                         return e;
                     });
    }
}

int MP_calcPixelDeNoiseColor(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Non-finite settings leave the image as it is; the radius calculation below converts to an
    // integer and needs finite input.
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->previewscalingfactor,
                            params->unit_kernel_multiplier}))
        return MP_KeepInput(width, height, source, destination);
    int radius = 1, step = 1;
    MP_DeNoiseColorRadius(params, &radius, &step);

    // Two bytes per pixel for the 16-bit luminance. Workers read it through the job, so it has to
    // live until the strips are done.
    MP_OperatorPlane plane(MP_ImageBytes(width, height, 2));
    MP_KernelWindowJob job;
    job.strength = params->p[1][0];
    // A null scratch ends the call before any pixel is processed or copied.
    uint16_t* scratch = MP_StartWeightedWindow(&job, plane, width, height, source, destinationBytesPerPixel, params,
                                               radius, step, MP_MT_CalcDeNoiseColorLUTs);
    if (!scratch)
        return MP_OUTOFMEMORY;
    runStripWaves(job.masked ? MP_DeNoiseColorMaskedWorker : MP_DeNoiseColorWorker, &job, params);
    // Copied only once all waves are done, because windows reach into rows and columns that belong
    // to other strips and must see unprocessed pixels.
    MP_CopyScratchToDestination(scratch, destination, MP_ImageBytes(width, height, destinationBytesPerPixel));
    return MP_SUCCESS;
}
