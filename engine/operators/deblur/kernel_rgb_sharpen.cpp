/*
 * Removes blur from one colour channel at a time by multiplying each source value with a gain from
 * an estimated kernel. MP_calcPixelKernelRGBSharpen goes through the channels and, within each,
 * the levels: it copies the channel of the current result into a plane, computes its detail,
 * estimates the kernel and runs a deconvolution worker. The passes share one job whose channel,
 * radius and source change only between them. The deconvolution tasks split the columns into
 * interleaved blocks, whereas the plane worker takes whole rows.
 */
#include "engine/operators/deblur/kernel_rgb_sharpen.h"

#include "engine/filters/mask_plane_toolkit.h"
#include "engine/float_to_int.h"
#include "engine/operators/deblur/psf_deconvolve.h"
#include "engine/operators/deblur/psf_driver_start.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <climits>

namespace {

inline void deconvolveChannel(const MP_PsfJob& job, int x, int y)
{
    const int64_t i = ((int64_t)y * job.width + x) * 3 + job.channel;
    const uint16_t s = job.source[i];
    if (s == 0) {
        job.destination[i] = 0;
        return;
    }
    float G;
    // Without a gain the destination value is left as it stands.
    if (MP_PsfPixelGain(job, x, y, &G))
        job.destination[i] = (uint16_t)MP_TruncToU16((float)s * G);
}

// Asks for the lines of block x0 of row y that the block's pass will read:
// the source channel, the detail value and the window's lowest plane row.
// A task's blocks lie a stride of several blocks apart, too far for the
// hardware to fetch ahead on its own. Always inlined: out of line, the
// compiler takes a function of nothing but prefetches for one without effect
// and drops its calls.
template <int BlockWidth>
inline __attribute__((always_inline)) void prefetchBlock(const MP_PsfJob& job, int64_t x0, int y)
{
    const int64_t pixel = (int64_t)y * job.width + x0;
    const char* source = reinterpret_cast<const char*>(job.source + pixel * 3);
    // One request per 64-byte line: a block of 32 pixels takes 192 bytes and asks at 0, 64 and
    // 128. The block need not start on a line boundary, so its last byte is asked for as well.
    for (int line = 0; line < BlockWidth * 6; line += 64)
        __builtin_prefetch(source + line);
    __builtin_prefetch(source + BlockWidth * 6 - 1);
    // Near the bottom the window would end below the picture, so the last row is used instead.
    const int lowest = std::min(job.height - 1, y + job.kernel->lastRow);
    __builtin_prefetch(job.luminancePlane + (int64_t)lowest * job.width + x0);
    __builtin_prefetch(job.detailPlane + pixel);
}

// The plain workers: a zero source value stays 0, whatever the window holds.
template <int BlockWidth>
void deconvolveChannelBlocks(const TaskFuncParams& task)
{
    const MP_PsfJob& job = MP_JobOf<MP_PsfJob>(task);
    // Each task does every taskCount-th block: with 4 tasks of 8-pixel blocks, task 1 does columns
    // 8 to 15, 40 to 47 and so on. The tasks of a wave therefore need the same rows, or columns
    // would be left out.
    const int64_t stride = (int64_t)(task.taskCount > 0 ? task.taskCount : 1) * BlockWidth;
    // A kernel without weight gives no gains; then only the zero pixels are written and the others
    // keep their destination value.
    const bool gains = job.kernel->tapTotal > 0;
    const bool vector = MP_OperatorVectorPath();
    const auto write = [&](int x, int y, float G) {
        const int64_t i = ((int64_t)y * job.width + x) * 3 + job.channel;
        // Zero pixels were already written by the loop over the block, so they are passed over
        // here.
        if (job.source[i] != 0)
            job.destination[i] = (uint16_t)MP_TruncToU16((float)job.source[i] * G);
    };
    const int64_t first = (int64_t)task.taskIndex * BlockWidth;
    for (int y = task.rowBegin; y < task.rowEnd; ++y)
        for (int64_t x0 = first; x0 < job.width; x0 += stride) {
            // Looks ahead to this task's next block in the row or, at the end of the row, to its
            // first block in the next one.
            if (x0 + stride < job.width)
                prefetchBlock<BlockWidth>(job, x0 + stride, y);
            else if (y + 1 < task.rowEnd && first < job.width)
                prefetchBlock<BlockWidth>(job, first, y + 1);
            // The last block of a row may be narrower than BlockWidth.
            const int64_t end = std::min<int64_t>(x0 + BlockWidth, job.width);
            for (int64_t x = x0; x < end; ++x) {
                const int64_t i = ((int64_t)y * job.width + x) * 3 + job.channel;
                if (job.source[i] == 0)
                    job.destination[i] = 0;
            }
            if (gains)
                MP_PsfBlockGains(job, (int)x0, BlockWidth, y, vector, write);
        }
}

// Deconvolution tasks per wave: more on large images.
int channelTasks(int width, int height)
{
    // Counted in double, so a large picture cannot overflow an int. 2000 x 1500 pixels get twice
    // the usual bands, 6000 x 4000 four times.
    const double pixels = (double)width * (double)height;
    const int bands = MP_OperatorBands();
    return pixels < 2000000.0 ? bands : (pixels < 5000000.0 ? 2 * bands : 4 * bands);
}

}  // namespace

void MP_PSFChannelPlaneWorker(TaskFuncParams task)
{
    const MP_PsfJob& job = MP_JobOf<MP_PsfJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t first = (int64_t)y * job.width;
        // Starts at the wanted channel and takes every third value. The caller points job.source
        // at the image to be estimated before this runs.
        const uint16_t* image = job.source + first * 3 + job.channel;
        uint16_t* plane = job.luminancePlane + first;
        for (int x = 0; x < job.width; ++x)
            plane[x] = image[3 * (int64_t)x];
    }
}

void MP_PSFChannelDeconvolveWorker(TaskFuncParams task)
{
    deconvolveChannelBlocks<8>(task);
}

void MP_PSFChannelDeconvolveWideWorker(TaskFuncParams task)
{
    deconvolveChannelBlocks<32>(task);
}

void MP_PSFChannelDeconvolveMaskedWorker(TaskFuncParams task)
{
    const MP_PsfJob& job = MP_JobOf<MP_PsfJob>(task);
    MP_PsfForTaskPixels<1>(task, job.width, [&](int x, int y) {
        if (MP_PsfGeometrySkips(job, task.params, x, y)) {
            const int64_t i = ((int64_t)y * job.width + x) * 3 + job.channel;
            // A pixel left out must still be written, because the destination may be another
            // buffer or hold the result of an earlier level.
            job.destination[i] = job.source[i];
        } else {
            deconvolveChannel(job, x, y);
        }
    });
}

int MP_calcPixelKernelRGBSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    const int threads = std::max(1, MP_UI_GetIdealThreadCount());
    MP_PsfDriverStart start;
    const int result = MP_StartPsfDriver(width, height, source, destination, params, {threads, false}, &start);
    if (result != MP_SUCCESS || !start.ran)
        return result;
    const MP_PsfSettings& settings = start.settings;
    MP_PsfJob& job = start.job;
    const int tasks = channelTasks(width, height);
    const float L = (float)std::max(1, settings.levels.distinct);
    const TaskFunc worker =
        job.tail.geometryNeeded ? MP_PSFChannelDeconvolveMaskedWorker : MP_PSFChannelDeconvolveWorker;
    // Always 1 or an even number: 8 threads and a height of 4,000 give 7.8, cut to 7, so 14 waves.
    // A height below 64 rows per thread gives 1.
    const int waves = std::max(1, 2 * (int)((float)height / (float)(threads * 64)));
    // Stays true for the first detail pass of the whole run only; it is not set again for the next
    // channel.
    bool firstDetail = true;
    for (int c = 0; c < 3; ++c) {
        job.channel = c;
        int previous = INT_MIN;
        int level = 0;
        for (float X : settings.levels.values) {
            const int r = MP_TruncToInt(X);
            // Levels with the same whole part run once. Unlike the loop in MP_SR_DeBlurLocal, this
            // one also lets a level of 1 through.
            if (r == previous)
                continue;
            previous = r;
            ++level;
            job.radius = MP_PsfLevelRadius(X, width, height);
            if (job.radius < 1)
                continue;
            // Each level estimates from the current result.
            job.source = destination;
            TaskFuncParams task = MP_OperatorTask(&job, params);
            MP_RunBands(MP_PSFChannelPlaneWorker, &task, height, threads);
            MP_MT_CalcDetailPlane(0.5f, 0.0f, 1.0f, firstDetail ? 1 : 0, threads, width, height,
                                  job.luminancePlane, job.detailPlane, params);
            firstDetail = false;
            const int kept = MP_PsfEstimateKernel(&job, params, settings.exponent, settings.keptShare);
            // Gains are applied to the source, not to the image the kernel was estimated from.
            // When both are one buffer, the levels build on each other.
            job.source = source;
            if (kept > 1 || destination != source)
                MP_RunPsfDeconvolution(worker, &job, params, waves, tasks, ((float)c + (float)(level - 1) / L) / 3.0f,
                                       1.0f / (3.0f * L));
        }
    }

    // Runs once, after all channels are finished. The deconvolution passes already divide the full
    // progress range among them, so this pass reports none.
    if (job.masked)
        MP_RunMainPass(MP_PSFBlendWorker, &job, params, height, MP_MainPassWaves(height, (float)(threads * 64)),
                       tasks, MP_PROGRESS_NEVER);
    return MP_PsfFinish(job);
}
