/*
 * Measures, for each pixel of a prepared picture, which way and how strongly luminance changes
 * around it, and supplies the steps the glow operators share. A pre-pass on an altered parameter
 * copy prepares the picture, a luminance plane is made from it, and the field worker compares each
 * pixel with its neighbours in that plane, using weight tables held in the job. Plane and tables
 * must be complete before that worker starts. The pre-pass also moves the global progress offset
 * and scale, so it has to run before the stages that report progress.
 */
#include "engine/operators/light/glow_field.h"

#include "engine/compute/kernel_shape.h"
#include "engine/filters/box_blur.h"
#include "engine/operators/blur/local_contrast.h"
#include "engine/operators/creative/float_luminance_plane.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

int MP_GlowKernelRadius(const MP_Params* params)
{
    const float r = params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier;
    // Presets may carry any factor; a NaN or huge radius ends at the table reach.
    if (!(r < (float)MP_GLOW_TABLE_REACH))
        return r >= (float)MP_GLOW_TABLE_REACH ? MP_GLOW_TABLE_REACH : 1;
    // Truncates, so a scaling factor of 0.5 with a multiplier of 1 gives 12.5 and then 12.
    // Anything below 1 becomes 1, which keeps at least the direct neighbour rows in the kernel.
    return std::max(1, (int)r);
}

int MP_GlowMaxSteps(float w0, float q, int limit)
{
    int steps = 0;
    float w = w0;
    while (w >= 0.0001f && steps < limit) {
        w *= q;
        ++steps;
    }
    return steps;
}

void MP_GlowTargetColour(const MP_Params* params, int row, float target[3])
{
    const float r = params->p[row][2];
    const float g = params->p[row][3];
    const float b = params->p[row][4];
    // The floor of 0.001 avoids a division by zero for black and keeps very dark colours dark:
    // (0.01, 0.01, 0.01) becomes about 0.32 a channel, where (1, 1, 1) becomes about 0.58.
    const float n = std::sqrt(std::max(r * r + g * g + b * b, 0.001f));
    target[0] = r / n;
    target[1] = g / n;
    target[2] = b / n;
}

void MP_FillGlowWeightTables(MP_GlowFieldJob* job, int r)
{
    for (int i = -MP_GLOW_TABLE_REACH; i <= MP_GLOW_TABLE_REACH; ++i) {
        // The whole reach by the same formula: the kernel shape can reach one
        // offset past r, and that entry must not be left from an earlier run.
        const int a = i < 0 ? -i : i;
        // For r = 25 the offsets 1 and 4 weigh 12.5 and 5, and the negative offsets mirror them
        // with a minus sign. The factor r is in both tables, so it cancels in the worker's
        // quotients and r acts there through the number of rows.
        const float k = MP_SignFloat((float)i) * (float)r / (float)(a + 1);
        job->weight[MP_GLOW_TABLE_REACH + i] = k;
        job->absWeight[MP_GLOW_TABLE_REACH + i] = std::fabs(k);
    }
}

void MP_GlowFieldWorker(TaskFuncParams task)
{
    const MP_GlowFieldJob& job = MP_JobOf<MP_GlowFieldJob>(task);
    const MP_Params* params = task.params;
    const int w = job.width;
    const int h = job.height;
    const int r = job.radius;
    const float k = MP_FLOAT_PIXEL_UNIT;
    // Both pointers sit on the middle entry, so signed offsets from -500 to 500 index them
    // directly.
    const float* K = job.weight + MP_GLOW_TABLE_REACH;
    const float* absK = job.absWeight + MP_GLOW_TABLE_REACH;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        // The kernel is cut at the picture edges instead of repeating border pixels; the weight
        // sums and the count cover just the pixels that were read.
        const int dy0 = std::max(-r, -y);
        const int dy1 = std::min(r, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = job.source + ((int64_t)y * w + x) * 3;
            const float L = (float)c[0] * k * params->lumr + (float)c[1] * k * params->lumg +
                            (float)c[2] * k * params->lumb;
            float sx = 0.0f, wx = 0.0f, sy = 0.0f, wy = 0.0f, sd = 0.0f;
            int count = 0;
            for (int dy = dy0; dy <= dy1; ++dy) {
                // The half width comes from the shape table and also indexes the weights, so it
                // must not exceed their reach.
                const int hw = std::clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_GLOW_TABLE_REACH);
                const int dx0 = std::max(-hw, -x);
                const int dx1 = std::min(hw, w - 1 - x);
                const float* row = job.floatPlane + (int64_t)(y + dy) * w + x;
                float rowSum = 0.0f;
                for (int dx = dx0; dx <= dx1; ++dx) {
                    const float d = L - row[dx];
                    sx += d * K[dx];
                    wx += absK[dx];
                    rowSum += d;
                }
                const int n = dx1 - dx0 + 1;
                // The vertical weight is the same for a whole kernel row, so the row's differences
                // are summed first and weighted once.
                sy += rowSum * K[dy];
                wy += (float)n * absK[dy];
                sd += rowSum;
                count += n;
            }
            // A flat neighbourhood, or one without weight, gives the neutral 0.5. Differences are
            // centre minus neighbour, so a darker right side gives more than 0.5. A weighted mean
            // of 0.02 gives 0.7, and beyond 0.05 either way the channel saturates.
            const float g0 = wx != 0.0f ? 0.5f + 10.0f * sx / wx : 0.5f;
            const float g2 = wy != 0.0f ? 0.5f + 10.0f * sy / wy : 0.5f;
            // The mean difference relative to the pixel's own luminance: at L = 0.5 a mean of 0.1
            // gives about 0.6. The 0.001 keeps a black pixel from dividing by zero.
            const float g1 = (sd / (L + 0.001f)) * (1.0f / (float)std::max(count, 1)) * 0.5f + 0.5f;
            uint16_t* out = job.field + ((int64_t)y * w + x) * 3;
            out[0] = MP_FloatToChannel(g0);
            out[1] = MP_FloatToChannel(g1);
            out[2] = MP_FloatToChannel(g2);
        }
    }
}

void MP_RunGlowRounds(TaskFunc worker, TaskFuncParams task, int lines, int rounds, int bands, int indexStep)
{
    int start = 0;
    for (int i = 1; i <= rounds; ++i) {
        // Ends are computed from the total, so rounding does not pile up: 100 lines in 3 rounds
        // end at 33, 66 and 100. With more rounds than lines some slices are empty and are
        // skipped.
        const int end = std::min(lines, (int)((float)i / (float)rounds * (float)lines));
        if (end > start) {
            task.rowBegin = start;
            task.rowEnd = end;
            for (int j = 0; j < bands; ++j) {
                task.taskIndex = j * indexStep;
                runTask(worker, &task);
            }
            waitForTasks();
            MP_ReportOperatorProgress((float)end / (float)lines);
        }
        start = end;
    }
}

void MP_RunGlowFieldStage(int width, int height, const uint16_t* image, float* plane, uint16_t* field, int r,
                          MP_Params* params)
{
    MP_GlowFieldJob job;
    job.width = width;
    job.height = height;
    job.source = image;
    job.floatPlane = plane;
    job.field = field;
    // The worker indexes the weight tables by row offset up to this radius, so it must stay within
    // their reach.
    job.radius = std::clamp(r, 1, MP_GLOW_TABLE_REACH);
    // A field row reads plane rows up to the radius above and below it, also outside its own band,
    // so the whole plane has to exist first.
    MP_RunRowPass(MP_MT_CalcFloatLuminancePlane, &job, params, height);
    MP_FillGlowWeightTables(&job, job.radius);
    const int bands = MP_OperatorBands();
    MP_RunMainPass(MP_GlowFieldWorker, &job, params, height, MP_MainPassWaves(height, (float)bands * 64.0f), bands,
                   MP_PROGRESS_NEVER);
}

void MP_BlurGlowSlopes(int width, int height, uint16_t* field, int blurRadius)
{
    // Without its working buffer the blur leaves the slopes as they are.
    if (blurRadius > 0)
        MP_MT_BoxBlurRB48(5 * blurRadius, 5, width, height, field, field, 6, 6);
}

void MP_GlowPrePassBlock(const MP_Params* params, MP_Params* copy, float radiusFactor, float strength,
                         float shapeRadius)
{
    *copy = *params;
    copy->p[0][0] = radiusFactor;
    copy->p[1][0] = strength;
    for (int i = 0; i < 6; ++i) {
        copy->p[2][2 * i] = 0.2f * (float)i;
        copy->p[2][2 * i + 1] = 1.0f;
    }
    // Puts the last curve point at exactly 1, whatever 0.2 times 5 rounds to.
    copy->p[2][10] = 1.0f;
    copy->p[3][0] = 0.0f;
    copy->p[3][1] = 100.0f;
    std::memset(copy->p[4], 0, sizeof copy->p[4]);
    const float radius = params->previewscalingfactor * shapeRadius * params->unit_kernel_multiplier;
    // The shape is made for the copy because its radius differs from the one the caller's block
    // serves. A NaN or too large radius takes the largest kernel, a negative one takes 0.
    MP_CalcKernelShapeTable(radius < (float)MP_MAX_KERNEL_HEIGHT ? std::max(0, (int)radius) : MP_MAX_KERNEL_HEIGHT,
                            copy);
}

int MP_RunGlowPrePass(MP_GlowPrePass pass, int width, int height, unsigned short* source, uint16_t* image,
                      int sourceBytes, int destinationBytes, MP_Params* copy)
{
    // The pass may leave the stage narrowed to its own last step (the local
    // contrast does): the nine tenths follow from the values before it.
    const float offset = g_fProgressOffset;
    const float tenth = g_fProgressScale * 0.1f;
    g_fProgressScale = tenth;
    const int result = pass(width, height, source, image, sourceBytes, destinationBytes, copy);
    // With offset 0.2 and scale 0.5 the pass runs at scale 0.05, and the later stages get offset
    // 0.25 and scale 0.45, still ending at 0.7. This happens on failure too.
    g_fProgressOffset = offset + tenth;
    g_fProgressScale = tenth * 9.0f;
    return result;
}

int MP_RunContrastGlowField(int width, int height, unsigned short* source, int sourceBytes, int destinationBytes,
                            MP_Params* params, uint16_t* field)
{
    MP_OperatorPlane contrast(MP_ImageBytes(width, height, 6));
    if (!contrast)
        return MP_OUTOFMEMORY;
    auto copy = std::make_unique<MP_Params>();
    MP_GlowPrePassBlock(params, copy.get(), 0.2f, 0.0f, 100.0f);
    if (MP_RunGlowPrePass(MP_calcPixelLocalContrast, width, height, source, contrast.as<uint16_t>(), sourceBytes,
                          destinationBytes, copy.get()) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Requested after the pre-pass, since the scratch block is shared and a later request may take
    // it over. The plane is needed just until the field is finished.
    float* plane = static_cast<float*>(MP_GetBuffer((uint64_t)width * (uint64_t)height * 4));
    if (!plane)
        return MP_OUTOFMEMORY;
    // Takes the caller's block, not the copy, because the field's footprint comes from the
    // caller's own kernel shape.
    MP_RunGlowFieldStage(width, height, contrast.as<uint16_t>(), plane, field, MP_GlowKernelRadius(params), params);
    return MP_SUCCESS;
}
