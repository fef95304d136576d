/*
 * Chooses black and white levels from histograms or from one spread setting, stretches the picture
 * between them and blends the result over the source. The per-channel driver does its stretch
 * here, with one worker pass per channel into a work image. The two BW drivers store their levels
 * in the caller's block and hand over to a table stretch through stretchAndBlend, so lummin and
 * lummax must be set before that call. The operator tail must be prepared first as well, because
 * job.masked decides whether a work image is needed.
 */
#include "engine/operators/colour/weighed_bw_point.h"

#include "engine/operators/colour/bw_point.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// The three channel passes share one job, so channel, black and scale are rewritten between
// passes. This relies on each pass having finished before the next begins.
struct WeighedRGBJob : MP_BWPointJob {
    uint16_t* work = nullptr;
    int channel = 0;
    float black = 0.0f;
    float scale = 1.0f;
};

// Gives null both when the size is refused and when malloc fails, so callers need one test. The
// block is released with std::free.
void* allocate(uint64_t bytes)
{
    return MP_AllocationAllowed(bytes) ? std::malloc(bytes) : nullptr;
}

// Channel `channel` of the work image: the source stretched from the black level to white.
void weighedChannelWorker(TaskFuncParams task)
{
    const WeighedRGBJob& job = MP_JobOf<WeighedRGBJob>(task);
    // The channel offset goes into the start index and the step is 3, so a pass touches one
    // channel's samples. With width 4, row 2 and channel 1 it starts at 2 x 4 x 3 + 1 = 25.
    const int64_t begin = (int64_t)task.rowBegin * job.width * 3 + job.channel;
    const int64_t end = (int64_t)task.rowEnd * job.width * 3;
    const float black = job.black;
    const float scale = job.scale;
    for (int64_t i = begin; i < end; i += 3)
        job.work[i] = MP_FloatToChannel((MP_ChannelToFloat(job.source[i]) - black) * scale);
}

// The highest level v / 65535 whose running count, times `share`, stays at or
// below `limit`; 0 when even the lowest does not.
float blackLevelOf(const int32_t* counters, float share, float limit)
{
    // With 100 samples, a limit of 0.055 and bins holding 3, 2 and 4, the running shares are 0.03,
    // 0.05 and 0.09, so level 1 is returned. Empty bins advance the level too, so it ends just
    // below the bin that overshoots.
    int64_t count = 0;
    int found = -1;
    for (int v = 0; v < MP_BW_TABLE_SIZE; ++v) {
        count += counters[v];
        // The negated test also stops on a limit that is not a number, which powf gives for a
        // negative clip amount. The level is then 0.
        if (!((float)count * share <= limit))
            break;
        found = v;
    }
    return found < 0 ? 0.0f : (float)found / 65535.0f;
}

bool tailFailed(MP_BWPointJob* job, MP_Params* params, int blendRow)
{
    return MP_PrepareOperatorTail(job, params, blendRow) != MP_SUCCESS;
}

// The common signature of the two stretches in use, so that stretchAndBlend serves both. The 6
// passed for the byte counts is three 16-bit channels.
typedef int (*StretchDriver)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Steps shared by the two BW drivers once the levels are in the block: the
// stretch straight into the destination, or into a work image that is then
// blended (layer method or geometry) or mixed (opacity only) over the source.
// The work image is blended only when the stretch wrote it completely.
int stretchAndBlend(MP_BWPointJob* job, MP_Params* params, StretchDriver stretch)
{
    const int width = job->width;
    const int height = job->height;
    // The stretch signature takes a pointer to non-const, although the job holds the source as
    // const.
    uint16_t* source = const_cast<uint16_t*>(job->source);
    if (!job->masked)
        return stretch(width, height, source, job->destination, 6, 6, params);

    uint16_t* work = static_cast<uint16_t*>(allocate((uint64_t)width * (uint64_t)height * 3 * sizeof(uint16_t)));
    if (!work)
        return MP_OUTOFMEMORY;
    int result = stretch(width, height, source, work, 6, 6, params);
    // Cancellation is asked for separately from the result code, so that a partly written work
    // image is not blended.
    if (result == MP_SUCCESS && !MP_UI_GetCancelRequest()) {
        job->effect = work;
        const bool blend = job->tail.geometryNeeded != 0 || job->tail.method != 0;
        const int threads = MP_UI_GetIdealThreadCount();
        MP_RunMainPass(blend ? MP_BlendEffectImageWorker : MP_MixEffectImageWorker, job, params, height,
                       MP_MainPassWaves(height, (float)(threads * 64)), MP_OperatorBands(), MP_PROGRESS_NEVER);
    }
    // job->effect still holds this address afterwards, so no further blend may run on the job
    // without a new effect image.
    std::free(work);
    return result;
}

}  // namespace

int MP_calcPixelWeighedRGB(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0]}))
        return MP_KeepInput(width, height, source, destination);

    const int64_t pixels = (int64_t)width * height;
    const uint64_t imageBytes = (uint64_t)pixels * 3 * sizeof(uint16_t);
    uint16_t* work = static_cast<uint16_t*>(allocate(imageBytes));
    int32_t* counters = static_cast<int32_t*>(allocate(MP_BW_TABLE_SIZE * sizeof(int32_t)));
    // One of the two may have been allocated. Freeing a null pointer does nothing, so both can be
    // released here.
    if (!work || !counters) {
        std::free(work);
        std::free(counters);
        return MP_OUTOFMEMORY;
    }

    WeighedRGBJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.work = work;
    const float share = 1.0f / (float)pixels;
    const int threads = MP_UI_GetIdealThreadCount();
    const TaskFuncParams task = MP_OperatorTask(&job, params);
    for (int c = 0; c < 3; ++c) {
        // The share of samples that may fall to black: amount 0 gives 0.0001, 0.25 gives about
        // 0.0314 and 1 gives 0.2501. The small constant lets a few stray dark samples be passed
        // over even at amount 0.
        const float clip = powf(params->p[c][0], 1.5f) * 0.25f + 0.0001f;
        // One table serves the three channels in turn, so the previous channel's counts must be
        // cleared.
        std::memset(counters, 0, MP_BW_TABLE_SIZE * sizeof(int32_t));
        for (int64_t i = c; i < pixels * 3; i += 3)
            ++counters[source[i]];
        job.channel = c;
        job.black = blackLevelOf(counters, share, clip);
        // A black level of 0.2 gives the scale 1.25, which takes 0.6 to 0.5 and leaves 1 at 1. The
        // fallback avoids a division by zero when the black level reaches 1.
        job.scale = 1.0f - job.black > 0.0f ? 1.0f / (1.0f - job.black) : 1.0f;
        MP_RunBands(weighedChannelWorker, &task, height, threads);
    }
    std::free(counters);
    MP_ReportOperatorProgress(0.5f);

    int result = MP_SUCCESS;
    // The destination has not been touched yet, so a failure here leaves it as it was, and the
    // work image is still freed at the common exit.
    if (tailFailed(&job, params, 3)) {
        result = MP_OUTOFMEMORY;
    } else if (!MP_UI_GetCancelRequest()) {
        if (job.masked) {
            job.effect = work;
            MP_RunMainPass(MP_BlendEffectImageWorker, &job, params, height,
                           MP_MainPassWaves(height, (float)(threads * 64)), MP_OperatorBands(), MP_PROGRESS_NEVER);
        } else {
            std::memcpy(destination, work, imageBytes);
        }
        MP_ReportOperatorProgress(1.0f);
    }
    std::free(work);
    return result;
}

int MP_calcPixelWeighedBW(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float spread = params->p[0][0];
    if (!MP_SettingsFinite({spread}))
        return MP_KeepInput(width, height, source, destination);

    MP_ReportOperatorProgress(0.5f);
    MP_BWPointJob job = MP_BWPointJobFor(width, height, source, destination);
    if (tailFailed(&job, params, 1))
        return MP_OUTOFMEMORY;
    // The levels move in evenly from both ends: a spread of 0.2 gives 0.09 and 0.91, and 0 gives
    // the full range.
    params->lummin = spread * 0.45f;
    params->lummax = 1.0f - spread * 0.45f;
    const int result = stretchAndBlend(&job, params, MP_calcPixelbwpoint);
    MP_ReportOperatorProgress(1.0f);
    return result;
}

int MP_calcPixelHalfWeighedBW(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float spread = params->p[0][0];
    if (!MP_SettingsFinite({spread}))
        return MP_KeepInput(width, height, source, destination);
    // The square gives fine control at small spreads: 0.4 gives a clip share of 0.04005. The
    // constant keeps it above 0 at spread 0.
    float o = spread * spread * 0.25f + 0.00005f;
    o = o < 0.0f ? 0.0f : (o > 1.0f ? 1.0f : o);

    // Eight tables in one block, one for each band, so that tasks count without sharing bins.
    int32_t* histograms = static_cast<int32_t*>(allocate(8 * MP_BW_TABLE_SIZE * sizeof(int32_t)));
    if (!histograms)
        return MP_OUTOFMEMORY;
    MP_BWPointJob job = MP_BWPointJobFor(width, height, source, destination);
    job.histograms = histograms;
    // Eight bands whatever the thread count: every histogram is cleared by its task.
    TaskFuncParams task = MP_OperatorTask(&job, params);
    task.taskCount = 8;
    int begin = 0;
    for (int k = 1; k <= 8; ++k) {
        const int end = std::min(height, (int)((float)k * 0.125f * (float)height));
        task.rowBegin = begin;
        // The last band ends at the height itself, so float rounding cannot drop rows. With height
        // 5 the ends are 0, 1, 1, 2, 3, 3, 4 and 5, and the empty bands still run.
        task.rowEnd = k == 8 ? height : end;
        task.taskIndex = k - 1;
        runTask(MP_HistogramBandWorker, &task);
        begin = task.rowEnd;
    }
    waitForTasks();
    // A cancelled pass leaves histograms uncounted.
    if (MP_UI_GetCancelRequest()) {
        std::free(histograms);
        return MP_SUCCESS;
    }
    // Adds the other seven tables into the first, which the level searches below read.
    for (int k = 1; k < 8; ++k) {
        const int32_t* band = histograms + (int64_t)k * MP_BW_TABLE_SIZE;
        for (int v = 0; v < MP_BW_TABLE_SIZE; ++v)
            histograms[v] += band[v];
    }

    const float share = 1.0f / (float)(3 * (int64_t)width * height);
    const float black = blackLevelOf(histograms, share, o);
    // The bright end is clipped by a quarter of the dark share: o = 0.04 allows 4 % below black
    // but 1 % above white.
    const float whiteLimit = 1.0f - o * 0.25f;
    float white = 1.0f;
    int64_t count = 0;
    for (int v = 0; v < MP_BW_TABLE_SIZE; ++v) {
        count += histograms[v];
        // White is the first level whose running share passes the limit. If none does, it stays at
        // 1.
        if ((float)count * share > whiteLimit) {
            white = (float)v / 65535.0f;
            break;
        }
    }
    std::free(histograms);

    MP_ReportOperatorProgress(0.5f);
    if (tailFailed(&job, params, 1))
        return MP_OUTOFMEMORY;
    // Stored after the tail has succeeded, so a failure there leaves the caller's levels
    // unchanged.
    params->lummin = black;
    params->lummax = white;
    const int result = stretchAndBlend(&job, params, MP_calcHalfBWPoint);
    MP_ReportOperatorProgress(1.0f);
    return result;
}
