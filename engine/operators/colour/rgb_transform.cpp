/*
 * Stretches and bends the three channels through one lookup table each. The manual operator turns
 * its sliders into points and exponents, fills the tables and then runs the pixels through them,
 * with a separate blend when a mask is in use. The automatic one takes the points from the source
 * histogram and calls the manual operator repeatedly, measuring the medians of each result to
 * correct the gammas. The tables are shared global state, so two transforms must not run at the
 * same time, and the table pass has to finish before the pixel pass.
 */
#include "engine/operators/colour/rgb_transform.h"

#include "engine/float_to_int.h"
#include "engine/operators/colour/colour_pixel_pass.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

int32_t* const kTables[3] = {MP_SharedIntTables[0], MP_SharedIntTables[1], MP_SharedIntTables[2]};

constexpr int kTransformLevels = 65536;

// Turns counts into cumulative counts: entry i = number of values <= i.
void accumulate(int32_t* histogram)
{
    for (int i = 1; i < kTransformLevels; ++i)
        histogram[i] += histogram[i - 1];
}

// The first level whose cumulative count reaches `count`, kTransformLevels when none does.
int firstReaching(const int32_t* cumulative, int64_t count)
{
    // The binary search needs rising entries, so accumulate must have run. A count of 0 gives
    // level 0, even when no pixel has that value.
    return (int)(std::lower_bound(cumulative, cumulative + kTransformLevels, count) - cumulative);
}

// The histograms of a count: each band counts into its own three, which
// are summed afterwards, so the counts do not depend on the bands.
struct CountJob : MP_OperatorJob {
    int step = 1;
    int32_t* bandHistograms = nullptr;  // 3 x 65,536 counters a band
};

void countBandWorker(TaskFuncParams task)
{
    const CountJob& job = MP_JobOf<CountJob>(task);
    int32_t* red = job.bandHistograms + (int64_t)task.taskIndex * 3 * kTransformLevels;
    int32_t* green = red + kTransformLevels;
    int32_t* blue = green + kTransformLevels;
    // Rounds up to the next multiple of step, so the same rows are sampled however the bands are
    // cut: rowBegin 5 with step 2 starts at row 6.
    const int first = (task.rowBegin + job.step - 1) / job.step * job.step;
    for (int y = first; y < task.rowEnd; y += job.step) {
        const uint16_t* row = job.source + (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; x += job.step) {
            const uint16_t* p = row + 3 * (int64_t)x;
            ++red[p[0]];
            ++green[p[1]];
            ++blue[p[2]];
        }
    }
}

// Counts every `step`-th pixel of every `step`-th row into the three
// cumulative histograms; returns the number of pixels counted.
int64_t countChannels(const uint16_t* image, int width, int height, int step, int32_t* bandHistograms, int bands,
                      int32_t* histograms, MP_Params* params)
{
    CountJob job;
    job.width = width;
    job.height = height;
    job.source = image;
    job.step = step;
    job.bandHistograms = bandHistograms;
    // Bands without rows are never started: clear them all here.
    std::memset(bandHistograms, 0, (size_t)bands * 3 * kTransformLevels * sizeof(int32_t));
    const TaskFuncParams task = MP_OperatorTask(&job, params);
    MP_RunBandsToCompletion(countBandWorker, &task, height, bands);
    for (int i = 0; i < 3 * kTransformLevels; ++i) {
        int32_t sum = 0;
        for (int b = 0; b < bands; ++b)
            sum += bandHistograms[(int64_t)b * 3 * kTransformLevels + i];
        histograms[i] = sum;
    }
    for (int c = 0; c < 3; ++c)
        accumulate(histograms + c * kTransformLevels);
    // Rounded up, as row and column 0 are counted too: a height of 5 with step 2 samples rows 0, 2
    // and 4.
    return (int64_t)((height + step - 1) / step) * ((width + step - 1) / step);
}

}  // namespace

void MP_RGBTransformChannel(float blackSlider, float gammaSlider, float whiteSlider, float* black, float* white,
                            float* exponent)
{
    const float w = whiteSlider * 0.999f + 0.001f;
    // b can equal w but not stay above it. The tables start at 0.975 b, so even then the span is
    // 0.025 w and the division is defined.
    float b = blackSlider * 0.999f;
    if (b > w)
        b = w - 0.001f;
    // A gamma slider of 0.5 gives m = 0 and the exponent 1; 0.25 gives about 1.35 (darker), 0.75
    // about 0.65 (brighter). Over 0..1 the exponent falls from 1.99 to 0.01, so it stays positive.
    const float m = 1.0f - 2.0f * gammaSlider;
    *white = w;
    *black = b;
    *exponent = 1.0f + 0.99f * MP_SignFloat(m) * powf(std::fabs(m), 1.5f);
}

void MP_MT_CalcRGBTransformLUTs(TaskFuncParams task)
{
    const MP_RGBTransformJob& job = MP_JobOf<MP_RGBTransformJob>(task);
    for (int c = 0; c < 3; ++c) {
        const float low = 0.975f * job.black[c];
        const float span = job.white[c] - low;
        const float e = job.gamma[c];
        for (int i = task.rowBegin; i < task.rowEnd; ++i) {
            // With black 0.1 and white 0.9, low is 0.0975 and span 0.8025, so an input of 0.5
            // becomes about 0.502. The clamp also keeps a negative base away from powf.
            const float x = mp_blend::clamp01(((float)i * MP_FLOAT_PIXEL_UNIT - low) / span);
            kTables[c][i] = MP_FloatToChannel(powf(x, e));
        }
    }
}

void MP_RGBTransformWorker(TaskFuncParams task)
{
    const MP_RGBTransformJob& job = MP_JobOf<MP_RGBTransformJob>(task);
    // Counted in channel values, not pixels, and widened before multiplying so that large pictures
    // do not overflow an int.
    const int64_t begin = (int64_t)task.rowBegin * job.width * 3;
    const int64_t end = (int64_t)task.rowEnd * job.width * 3;
    MP_ApplyChannelTables(job.source, job.destination, begin, end, kTables[0], kTables[1], kTables[2]);
}

int MP_calcPixelRGBTransform(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    auto job = MP_ColourJobFor<MP_RGBTransformJob>(width, height, source, destination);
    for (int c = 0; c < 3; ++c) {
        const float black = params->p[3 * c][0], gamma = params->p[3 * c + 1][0], white = params->p[3 * c + 2][0];
        if (!MP_SettingsFinite({black, gamma, white}))
            return MP_KeepInput(width, height, source, destination);
        MP_RGBTransformChannel(black, gamma, white, &job.black[c], &job.white[c], &job.gamma[c]);
    }
    // Has to come before the work image is requested, since job.masked decides whether one is
    // needed.
    if (MP_PrepareOperatorTail(&job, params, 9) != MP_SUCCESS) {
        MP_ReportOperatorProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    // Only the masked pass needs the transformed picture apart from the destination.
    const uint64_t bytes = MP_ImageBytes(width, height, 6);
    MP_OperatorPlane work(job.masked ? bytes : 0);
    if (job.masked && !work) {
        MP_ReportOperatorProgress(1.0f);
        return MP_OUTOFMEMORY;
    }

    MP_RunTablePass(MP_MT_CalcRGBTransformLUTs, &job, params, MP_TablePassBands());
    // Writing the transform elsewhere keeps the original pixels for the blend, even when source
    // and destination are one buffer.
    if (job.masked)
        job.destination = work.as<uint16_t>();
    MP_RunColourPixelPass(MP_RGBTransformWorker, &job, params, 8);
    // After a cancel the work image may be incomplete, so it is not blended and the destination
    // stays as it was.
    if (job.masked && !MP_UI_GetCancelRequest()) {
        job.effect = work.as<uint16_t>();
        job.destination = destination;
        MP_RunColourPixelPass(MP_BlendEffectImageWorker, &job, params, MP_PROGRESS_NEVER);
    }
    MP_ReportOperatorProgress(1.0f);
    return MP_SUCCESS;
}

int MP_calcPixelAutoRGBTransform(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float target = params->p[0][0];
    if (!MP_SettingsFinite({target, params->p[1][0]}))
        return MP_KeepInput(width, height, source, destination);

    const uint64_t bytes = MP_ImageBytes(width, height, 6);
    // Every bisection step starts again from the source, so the trial pictures need a buffer of
    // their own.
    MP_OperatorPlane result(bytes);
    const int bands = MP_OperatorBands();
    // The first three histograms hold the sums, the others are three for each band.
    MP_OperatorPlane counters((uint64_t)(bands + 1) * 3 * kTransformLevels * sizeof(int32_t));
    if (!result || !counters)
        return MP_OUTOFMEMORY;
    uint16_t* image = result.as<uint16_t>();
    int32_t* histograms = counters.as<int32_t>();
    int32_t* bandHistograms = histograms + 3 * kTransformLevels;

    MP_Params inner = *params;
    countChannels(source, width, height, 1, bandHistograms, bands, histograms, params);
    // For 1000 x 1000 pixels lo is about 2500 and hi about 999,990. Below 400 pixels lo is cut to
    // 0, and the black point becomes 0.
    const int64_t lo = (int64_t)((float)width * 0.0025f * (float)height);
    const int64_t hi = (int64_t)((float)width * 0.99999f * (float)height);
    float black[3], white[3];
    for (int c = 0; c < 3; ++c) {
        black[c] = (float)firstReaching(histograms + c * kTransformLevels, lo) / 65535.0f;
        white[c] = (float)firstReaching(histograms + c * kTransformLevels, hi) / 65535.0f;
    }

    const int S = MP_TruncToInt(target * 65536.0f);
    const int steps = 5 + (int)(6.0f * std::clamp(params->p[1][0], 0.0f, 1.0f));
    // Each trial gets an equal slice of the progress; the offset moves on by one slice after it.
    g_fProgressScale /= (float)steps;
    float gamma[3] = {0.5f, 0.5f, 0.5f};
    float step = 0.25f;
    for (int k = 0; k < steps && !MP_UI_GetCancelRequest(); ++k) {
        for (int c = 0; c < 3; ++c) {
            // These rows overlap the caller's blend and geometry rows 2 and 3, which is why a copy
            // is changed and the final blend reads params.
            inner.p[3 * c][0] = black[c];
            inner.p[3 * c + 1][0] = gamma[c];
            inner.p[3 * c + 2][0] = white[c];
        }
        // The trials run at full opacity with an empty geometry row, so the medians measure the
        // transform alone.
        inner.p[9][0] = 0.0f;
        inner.p[9][1] = 100.0f;
        std::memset(inner.p[10], 0, sizeof(inner.p[10]));
        MP_calcPixelRGBTransform(width, height, source, image, 6, 6, &inner);

        // Every second pixel of every second row, about a quarter of the picture, is enough for a
        // median.
        const int64_t n = countChannels(image, width, height, 2, bandHistograms, bands, histograms, &inner);
        g_fProgressOffset += g_fProgressScale;
        for (int c = 0; c < 3; ++c) {
            const int median = firstReaching(histograms + c * kTransformLevels, n / 2);
            // A higher gamma slider brightens, so a median above the target lowers it. Too dark,
            // then too bright goes 0.5, 0.75, 0.625. The steps add up to less than 0.5, so gamma
            // stays between 0 and 1. The picture kept is the last trial's, made before that
            // trial's own correction.
            gamma[c] += median > S ? -step : step;
        }
        step *= 0.5f;
    }
    // Nothing has been written to the destination up to here, so a cancelled search leaves it
    // unchanged.
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;

    auto job = MP_ColourJobFor<MP_BWPointJob>(width, height, source, destination);
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (job.masked) {
        job.effect = image;
        MP_RunColourPixelPass(MP_BlendEffectImageWorker, &job, params, MP_PROGRESS_NEVER);
    } else {
        std::memcpy(destination, image, bytes);
    }
    return MP_SUCCESS;
}
