/*
 * Builds the half-size images that the learning reads. A create call makes sure the buffers of
 * three levels exist, then fills the first one by an area average that runs in row bands, with an
 * optional denoise at the end. The two smaller levels are only allocated here. Image, base and
 * material sets keep their buffers and grow when needed, while a training slot is allocated anew
 * on each call. Failures are not reported, so callers have to look at the level pointers.
 */
#include "engine/superresolution/scaled_images.h"

#include "engine/operators/denoise/patch_denoise.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Shared by all bands and read only. It lives on the stack of MP_SR_MT_AreaDownscale and borrows
// its pointers, so no band may outlive that call.
struct DownscaleJob {
    const uint16_t* source;
    uint16_t* target;
    const int32_t* columns;  // first and end source column of each target column
    float targetWidth;
    float targetHeight;
    float targetRowLength;
    float sourceWidth;
    float sourceHeight;
    float y0;
    float y1;
};

void MP_SR_taskAreaDownscale(TaskFuncParams band)
{
    const DownscaleJob& job = *static_cast<const DownscaleJob*>(band.job);
    const float sy = (job.y1 - job.y0) / job.targetHeight;
    const int hy = (int)(sy * 0.5f);
    const int width = (int)job.targetWidth;
    const int rowLength = (int)job.targetRowLength;
    const int sourceWidth = (int)job.sourceWidth;
    const int sourceHeight = (int)job.sourceHeight;
    for (int d = band.rowBegin; d < band.rowEnd; ++d) {
        // The window reaches hy rows to either side of the centre, with the end row left out. At
        // scale 2, hy is 1 and target row 3 averages source rows 5 and 6; row 0 is clipped to
        // source row 0 alone.
        const int centre = (int)job.y0 + (int)((float)d * sy);
        const int firstRow = std::max(0, centre - hy);
        const int endRow = std::min(sourceHeight, centre + hy);
        uint16_t* out = job.target + (int64_t)d * rowLength * 3;
        for (int i = 0; i < width; ++i, out += 3) {
            const int first = job.columns[2 * i];
            const int end = job.columns[2 * i + 1];
            const int64_t area = (int64_t)(end - first) * (endRow - firstRow);
            // A scale below 2 makes the half window 0 and the pixel black, so the target may be at
            // most half the source window on each axis. The test also keeps an area of 0 away from
            // the reciprocal.
            if (end <= first || endRow <= firstRow) {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            int64_t sum[3] = {0, 0, 0};
            for (int y = firstRow; y < endRow; ++y) {
                const uint16_t* p = job.source + ((int64_t)y * sourceWidth + first) * 3;
                for (int x = first; x < end; ++x, p += 3) {
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                }
            }
            // The area is that of the clipped window, so border pixels are not darkened. The
            // result is cut, not rounded: 10, 10, 10, 13 average to 10.75 and give 10.
            const float reciprocal = 1.0f / (float)area;
            for (int c = 0; c < 3; ++c)
                out[c] = (uint16_t)(int)((float)sum[c] * reciprocal);
        }
    }
}

// The denoise of the learning images: strength SRpdn, quality 0.223.
void learningDenoise(uint16_t* image, int width, int height)
{
    static const float kMix[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
    auto params = std::make_unique<MP_Params>();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = 1.0f;
    params->p[0][0] = MP_SR_values.SRpdn;
    params->p[1][0] = 0.223f;
    std::copy(kMix, kMix + 12, params->p[2]);
    params->p[3][0] = 0.0f;
    params->p[3][1] = 100.0f;
    MP_calcPixelDeNoiseHD(width, height, image, image, 6, 6, params.get());
}

int downscaleTasks(int64_t sourcePixels)
{
    // Small sources get fewer tasks, and the first matching limit wins: with 40 threads, 900,000
    // pixels give 8 tasks, 1,500,000 give 16 and 5,000,000 all 40. The result is at least 1, as
    // the caller divides by it.
    int k = std::max(1, MP_UI_GetIdealThreadCount());
    if (k > 8 && sourcePixels < 1000000)
        k = 8;
    else if (k > 16 && sourcePixels < 2000000)
        k = 16;
    else if (k > 24 && sourcePixels < 3000000)
        k = 24;
    else if (k > 32 && sourcePixels < 4000000)
        k = 32;
    return k;
}

// The set only grows: a request that fits keeps buffers and contents, a larger one frees all
// levels first and loses what they held. If level 0 cannot be had, the capacity returns to 0 and
// the next call tries again.
void ensureSet(MP_SR_ScaledSet& set, int64_t bytes)
{
    if (bytes <= 0 || (set.level[0] && (int64_t)set.capacity >= bytes))
        return;
    for (uint16_t*& level : set.level) {
        free(level);
        level = nullptr;
    }
    set.level[0] = (uint16_t*)MP_SR_Alloc((uint64_t)bytes);
    set.level[1] = (uint16_t*)MP_SR_Alloc((uint64_t)bytes / 4);
    set.level[2] = (uint16_t*)MP_SR_Alloc((uint64_t)bytes / 16);
    set.capacity = set.level[0] ? (uint64_t)bytes : 0;
}

// Six bytes per pixel, three 16-bit channels: 1920 x 1080 needs 12,441,600 bytes.
int64_t halfBytes(int W2, int H2)
{
    return W2 > 0 && H2 > 0 ? (int64_t)W2 * H2 * 6 : 0;
}

void halveInto(uint16_t* level1, int W, int H, int W2, int H2, const uint16_t* source)
{
    // Returning here leaves the level as it was, so a buffer that exists is not proof of a fresh
    // image. The work image must exist even though it is not read here.
    if (!source || !level1 || !MP_SR_SRimage.data || W2 <= 0 || H2 <= 0)
        return;
    MP_SR_MT_AreaDownscale((float)W2, (float)H2, (float)W2, (float)W, (float)H, 0.0f, 0.0f, (float)W, (float)H,
                           source, level1);
}

// total is the index of the timing entry. The time is added to it and includes the allocation.
void createScaled(MP_SR_ScaledSet& set, int total, int W, int H, int W2, int H2, const uint16_t* source)
{
    const double stamp = MP_GetTimeStamp();
    ensureSet(set, halfBytes(W2, H2));
    halveInto(set.level[0], W, H, W2, H2, source);
    MP_SR_timing[total] += MP_GetElapsedMs(stamp);
}

}  // namespace

void MP_SR_MT_AreaDownscale(float targetWidth, float targetHeight, float targetRowLength, float sourceWidth,
                            float sourceHeight, float x0, float y0, float x1, float y1, const uint16_t* source,
                            uint16_t* target)
{
    const int n = (int)targetWidth;
    if (!source || !target || n <= 0 || (int)targetHeight <= 0)
        return;
    int32_t* columns = (int32_t*)MP_SR_Alloc((uint64_t)n * 2 * sizeof(int32_t));
    if (!columns)
        return;
    const float sx = (x1 - x0) / targetWidth;
    const int hx = (int)(sx * 0.5f);
    // The column bounds are the same for every row, so they are worked out once. Going from 8 to 4
    // columns, sx is 2 and hx is 1: target column 3 takes source columns 5 and 6, and column 0
    // only source column 0.
    for (int i = 0; i < n; ++i) {
        const int offset = (int)((float)i * sx);
        columns[2 * i] = std::max(0, (int)x0 - hx + offset);
        columns[2 * i + 1] = std::min((int)sourceWidth, offset + (int)x0 + hx);
    }
    DownscaleJob job{source,          target,       columns, targetWidth, targetHeight,
                     targetRowLength, sourceWidth, sourceHeight, y0, y1};
    TaskFuncParams templ{};
    templ.job = &job;
    const int tasks = downscaleTasks((int64_t)(int)sourceWidth * (int)sourceHeight);
    int begin = 0;
    for (int k = 0; k < tasks; ++k) {
        // The bands join without gaps: 10 rows in 4 tasks end at 2, 5, 7 and 10. With fewer rows
        // than tasks some bands are empty.
        const int end = std::min((int)targetHeight, (int)((float)(k + 1) * targetHeight / (float)tasks));
        templ.rowBegin = begin;
        templ.rowEnd = end;
        templ.taskIndex = k;
        templ.taskCount = tasks;
        runTask(MP_SR_taskAreaDownscale, &templ);
        begin = std::max(begin, end);
    }
    // The wait has to come before the denoise, which needs all rows, and before columns is freed
    // and job goes out of scope.
    waitForTasks();
    if (MP_SR_values.SRpdn >= 0.001f && (double)targetWidth * (double)targetHeight < 715827881.0)
        learningDenoise(target, n, (int)targetHeight);
    free(columns);
}

// The size is that of level 0; the other levels follow from it. Reserving the largest size first
// spares later create calls a new allocation.
void MP_SR_EnsureImagePyramid(int64_t bytes)
{
    ensureSet(MP_SR_scaledImage, bytes);
}

void MP_SR_EnsureBasePyramid(int64_t bytes)
{
    ensureSet(MP_SR_scaledBase, bytes);
}

void MP_SR_EnsureMaterialPyramid(int64_t bytes)
{
    ensureSet(MP_SR_scaledMaterial, bytes);
}

// Its time goes into the same entry as that of CreateScaledBaseImage.
void CreateScaledImage(int W, int H, int W2, int H2, const uint16_t* source)
{
    createScaled(MP_SR_scaledImage, MP_SR_T_CREATE_SCALED_BASE, W, H, W2, H2, source);
}

void CreateScaledBaseImage(int W, int H, int W2, int H2, const uint16_t* source)
{
    createScaled(MP_SR_scaledBase, MP_SR_T_CREATE_SCALED_BASE, W, H, W2, H2, source);
}

void CreateScaledMaterialImage(int W, int H, int W2, int H2, const uint16_t* source)
{
    createScaled(MP_SR_scaledMaterial, MP_SR_T_CREATE_SCALED_MATERIALS, W, H, W2, H2, source);
}

void CreateScaledTrainImage(int t, int W, int H, int W2, int H2, const uint16_t* source)
{
    if (t < 0 || t >= MP_SR_TRAIN_SLOTS)
        return;
    const double stamp = MP_GetTimeStamp();
    const int64_t bytes = halfBytes(W2, H2);
    uint16_t* levels[MP_SR_SCALED_LEVELS];
    // The old levels go before anything else is tested, so a call with an empty size clears the
    // slot.
    for (int l = 0; l < MP_SR_SCALED_LEVELS; ++l) {
        free(MP_SR_scaledTrain[l][t]);
        MP_SR_scaledTrain[l][t] = nullptr;
    }
    // The shift by 2 * l divides by 1, 4 and 16, as each level halves both sides.
    for (int l = 0; l < MP_SR_SCALED_LEVELS; ++l)
        levels[l] = MP_SR_scaledTrain[l][t] = bytes > 0 ? (uint16_t*)MP_SR_Alloc((uint64_t)bytes >> (2 * l)) : nullptr;
    // Unlike createScaled, this fills the first level only when all three could be had.
    if (levels[0] && levels[1] && levels[2])
        halveInto(levels[0], W, H, W2, H2, source);
    MP_SR_timing[MP_SR_T_CREATE_SCALED_TRAINIMAGES] += MP_GetElapsedMs(stamp);
}
