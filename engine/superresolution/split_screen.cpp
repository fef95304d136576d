/*
 * Paints parts of the unenlarged base image over SRimage in place, so that source and result can
 * be compared in one picture. An entry point fills a job from the engine state with
 * prepareSplitJob and gives it with a band worker to runSplitJob, which spreads the rows over
 * threads. A worker writes inside the rows of its own band, so bands need no locking. When an
 * image is missing or empty, SRimage is left as it is.
 */
#include "engine/superresolution/split_screen.h"

#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct SplitScreenJob {
    uint16_t* result;
    const uint16_t* source;
    int W, H;  // result
    int w, h;  // source
    int flags;
    int split;  // half overlay's split column
};

// A light divider that keeps a trace of the picture.
inline void brighten(uint16_t* p)
{
    // Halving first keeps the sum in 16 bits: 0 becomes 32767 and 65535 becomes 32767 + 32767 =
    // 65534.
    for (int c = 0; c < 3; ++c)
        p[c] = (uint16_t)(p[c] / 2 + 32767);
}

void sampleSource(const SplitScreenJob& job, float x, float y, uint16_t* to)
{
    if (job.flags & 8) {
        const float3 v = MP_getPixelBilinearRGBF(x, y, job.w, job.h, job.source);
        to[0] = (uint16_t)(int)(v.x * 65535.0f);
        to[1] = (uint16_t)(int)(v.y * 65535.0f);
        to[2] = (uint16_t)(int)(v.z * 65535.0f);
        return;
    }
    // Without flag 8 the position is cut to the pixel it falls in; the clamp catches a product
    // that rounds up to the width or height.
    const int col = std::clamp((int)x, 0, job.w - 1);
    const int row = std::clamp((int)y, 0, job.h - 1);
    memcpy(to, job.source + ((int64_t)row * job.w + col) * 3, 6);
}

void MP_SR_taskSplitScreenHalf(TaskFuncParams band)
{
    const SplitScreenJob& job = *static_cast<const SplitScreenJob*>(band.job);
    for (int i = band.rowBegin; i < band.rowEnd; ++i) {
        uint16_t* row = job.result + (int64_t)i * job.W * 3;
        const float ys = (float)job.h * ((float)i / (float)job.H);
        for (int j = 0; j < job.split; ++j)
            sampleSource(job, (float)j / (float)job.W * (float)job.w, ys, row + (int64_t)j * 3);
        // The divider is the last two columns of the source part. With split 0 or 1 some of these
        // columns are negative, hence the test on j.
        for (int j = job.split - 2; j < job.split; ++j)
            if (j >= 0 && j < job.W)
                brighten(row + (int64_t)j * 3);
    }
}

void MP_SR_taskSplitScreenSideBySide(TaskFuncParams band)
{
    const SplitScreenJob& job = *static_cast<const SplitScreenJob*>(band.job);
    // Columns f to e - 1 are the central half. For W = 1000 they are 250..749: the result's pixels
    // move to 500..999, then the source's are painted into 0..499.
    const int e = (int)(0.75 * job.W);
    const int f = (int)(0.25 * job.W);
    for (int i = band.rowBegin; i < band.rowEnd; ++i) {
        uint16_t* row = job.result + (int64_t)i * job.W * 3;
        const float ys = (float)i / (float)job.H * (float)job.h;
        // The result's centre must move before the source is painted, which would overwrite its
        // left part. The two ranges overlap, so memcpy would not do.
        if (e - 1 >= f)
            memmove(row + (int64_t)(job.W - (e - f)) * 3, row + (int64_t)f * 3, (size_t)(e - f) * 6);
        for (int j = f; j < e; ++j) {
            sampleSource(job, (float)j / (float)job.W * (float)job.w, ys, row + (int64_t)(j - f) * 3);
            if (j == (f + e) / 2)
                brighten(row + (int64_t)j * 3);
        }
    }
}

void MP_SR_taskSplitScreenInset(TaskFuncParams band)
{
    const SplitScreenJob& job = *static_cast<const SplitScreenJob*>(band.job);
    for (int i = band.rowBegin; i < band.rowEnd; ++i) {
        // Row i of the source lands in the lowest job.h rows of the result. The row start stays
        // inside the image because the caller has checked that the source fits.
        uint16_t* row = job.result + ((int64_t)(job.H - job.h + i) * job.W) * 3;
        memcpy(row, job.source + (int64_t)i * job.w * 3, (size_t)job.w * 6);
        // Just the top row and the right column get the divider, as the other two sides lie on the
        // picture's edge.
        if (i == 0) {
            for (int j = 0; j < job.w; ++j)
                brighten(row + (int64_t)j * 3);
        } else {
            brighten(row + (int64_t)(job.w - 1) * 3);
        }
    }
}

// Fills the job from the engine state; false when an image is missing.
bool prepareSplitJob(int flags, SplitScreenJob& job)
{
    const MP_SR_Image& result = MP_SR_SRimage;
    const MP_SR_BaseImage& base = MP_SR_base;
    if (!result.data || !base.SRbaseImage || result.width <= 0 || result.height <= 0 || base.SRbaseWidth <= 0 ||
        base.SRbaseHeight <= 0)
        return false;
    job = SplitScreenJob{result.data, base.SRbaseImage, result.width, result.height, base.SRbaseWidth,
                     base.SRbaseHeight, flags, 0};
    return true;
}

void runSplitJob(TaskFunc worker, SplitScreenJob& job, int rows)
{
    // The workers read the job through this pointer into the caller's stack frame, so the bands
    // must be done before the frame ends.
    TaskFuncParams templ{};
    templ.job = &job;
    MP_RunBands(worker, &templ, rows, std::max(1, MP_UI_GetIdealThreadCount()));
}

}  // namespace

float3 MP_getPixelBilinearRGBF(float x, float y, int width, int height, const uint16_t* image)
{
    const int x0 = (int)x;
    const int y0 = (int)y;
    // A coordinate outside the image, negative ones included, reads the last column; r0 does the
    // same for rows.
    const int c0 = x0 >= 0 && x0 < width ? x0 : width - 1;
    const int r0 = y0 >= 0 && y0 < height ? y0 : height - 1;
    const int c1 = std::min(c0 + 1, width - 1);
    const int r1 = std::min(r0 + 1, height - 1);
    const int64_t fx = (int64_t)((x - (float)x0) * 16384.0f);
    const int64_t fy = (int64_t)((y - (float)y0) * 16384.0f);
    const uint16_t* p00 = image + ((int64_t)r0 * width + c0) * 3;
    const uint16_t* p01 = image + ((int64_t)r1 * width + c0) * 3;
    const uint16_t* p10 = image + ((int64_t)r0 * width + c1) * 3;
    const uint16_t* p11 = image + ((int64_t)r1 * width + c1) * 3;
    float v[3];
    for (int c = 0; c < 3; ++c) {
        // Blends down the two columns first, then across. A weight of 4096 (a quarter) between 100
        // and 200 gives (100 x 12288 + 200 x 4096) >> 14 = 125.
        const int64_t left = (p00[c] * (16384 - fy) + p01[c] * fy) >> 14;
        const int64_t right = (p10[c] * (16384 - fy) + p11[c] * fy) >> 14;
        v[c] = (float)((left * (16384 - fx) + right * fx) >> 14) / 65535.0f;
    }
    return float3{v[0], v[1], v[2]};
}

void MP_SR_MT_SplitScreenHalf(int flags)
{
    SplitScreenJob job;
    if (!prepareSplitJob(flags, job))
        return;
    job.split = (int)(job.W * 0.5);
    if ((flags & 16) != 0) {
        // The sine moves the split between 0.2 and 0.8 of the width. The lower bound on the frame
        // rate prevents a division by zero.
        const float frame = (float)MP_UI_GetVideoFrameNumber();
        const float sine = sinf(frame / std::max(0.001f, MP_UI_GetVideoFPS()) * 1.5f / 6.2831855f);
        job.split = (int)((0.3 * (double)sine + 0.5) * job.W);
    }
    job.split = std::clamp(job.split, 0, job.W);
    runSplitJob(MP_SR_taskSplitScreenHalf, job, job.H);
}

void MP_SR_MT_SplitScreenSideBySide(int flags)
{
    SplitScreenJob job;
    if (prepareSplitJob(flags, job))
        runSplitJob(MP_SR_taskSplitScreenSideBySide, job, job.H);
}

void MP_SR_MT_SplitScreenInset(int flags)
{
    SplitScreenJob job;
    if (prepareSplitJob(flags, job) && job.w <= job.W && job.h <= job.H)
        runSplitJob(MP_SR_taskSplitScreenInset, job, job.h);
}
