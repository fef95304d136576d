/*
 * Brightens or darkens 16-bit RGB images through a power curve or a gain curve, and searches for
 * the curve parameter that brings a preview to a target luminance. Both curves become a table of
 * 65,536 entries, so applying one costs a lookup per sample. A search shrinks the preview, tries
 * parameters against that copy alone, and then applies the best one to the full image and the
 * preview. A parameter of 0.5 stands for the unchanged curve, so a search that ends there leaves
 * both images as they were.
 */
#include "engine/alignment/latitude_optimisation.h"

#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/resample/region_resample.h"
#include "engine/scratch_buffer.h"
#include "engine/statistics/luminance_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

// The preview reduced to a quarter (at least 2 x 2 pixels) and, with
// buffers 2, a second buffer of its size for the trials. The buffers free
// themselves on every path out of a search.
struct LatitudeSearchCopy {
    int width = 0;
    int height = 0;
    uint64_t bytes = 0;
    std::unique_ptr<uint16_t[]> copy;
    std::unique_ptr<uint16_t[]> trial;

    // False, with nothing held, when a buffer cannot be had.
    bool Build(int previewWidth, int previewHeight, const uint16_t* preview, int buffers)
    {
        // The floor of 2 keeps tiny previews usable: a width of 1000 becomes 250, while 5 / 4 = 1
        // is raised to 2.
        width = std::max(2, previewWidth / 4);
        height = std::max(2, previewHeight / 4);
        // Six bytes are three 16-bit samples, so bytes / 2 below is the sample count: 100 x 50
        // pixels take 30000 bytes, or 15000 samples.
        bytes = uint64_t(width) * uint64_t(height) * 6;
        if (!MP_AllocationAllowed(bytes * uint64_t(buffers)))
            return false;
        copy.reset(new (std::nothrow) uint16_t[bytes / 2]);
        if (buffers > 1)
            trial.reset(new (std::nothrow) uint16_t[bytes / 2]);
        // One allocation may succeed while the other fails, so both are released to leave nothing
        // half built.
        if (!copy || (buffers > 1 && !trial)) {
            copy.reset();
            trial.reset();
            return false;
        }
        MP_ResampleImage(float(width), float(height), float(width), float(previewWidth), float(previewHeight), 0.0f,
                         0.0f, float(previewWidth), float(previewHeight), preview, copy.get());
        return true;
    }
};

// A zeroed record with the reference p[0][0] = 0.5 of both curves.
std::unique_ptr<MP_Params> latitudeParams()
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->p[0][0] = 0.5f;
    return params;
}

// A parameter of 0.5 gives gain 1, 0.6 gives about 3 and 0.4 about 1/3. Over 0..1 the gain runs
// from 1/11 to 11.
void fillGainTable(uint16_t* table, const MP_Params* params)
{
    const float d = (params->p[1][0] - 0.5f) * 2.0f;
    const float g = std::fabs(d) * 10.0f + 1.0f;
    const float gain = d < 0.0f ? 1.0f / g : g;
    for (int i = 0; i < 65536; ++i) {
        const float v = float(i) * gain;
        // The cap comes before the narrowing: index 30000 at gain 3 is 90000, which would
        // otherwise wrap to 24464.
        table[i] = v <= 65535.0f ? uint16_t(int(v)) : uint16_t(65535);
    }
}

}  // namespace

int MP_ApplyGammaCurve(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                       const MP_Params* params)
{
    if (!source || !destination || !params || width <= 0 || height <= 0)
        return 0;
    if (!MP_AllocationAllowed(65536 * sizeof(uint16_t)))
        return -1;
    std::unique_ptr<uint16_t[]> table(new (std::nothrow) uint16_t[65536]);
    if (!table)
        return -1;
    const float a = params->p[0][0];
    const float b = params->p[1][0];
    // With a = 0.5 the divisor is 1. Then b = 1 gives an exponent of about 0.41, which brightens,
    // and b = 0 gives about 1.69, which darkens. Both parameters must stay below 1.5, where the
    // base of the power reaches zero.
    const float e = powf(1.5f - b, 1.3f) / powf(1.5f - a, 1.3f);
    for (int i = 0; i < 65536; ++i)
        table[i] = uint16_t(int(powf(float(i) * (1.0f / 65535.0f), e) * 65535.0f));
    const int64_t samples = int64_t(width) * height * 3;
    // A result depends on nothing but its own sample, which is why source and destination may be
    // the same buffer.
    for (int64_t i = 0; i < samples; ++i)
        destination[i] = table[source[i]];
    return 0;
}

int MP_ApplyGainCurve(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                      const MP_Params* params)
{
    if (!source || !destination || !params || width <= 0 || height <= 0)
        return 0;
    // The table takes 128 KB of the calling thread's stack.
    uint16_t table[65536];
    fillGainTable(table, params);
    const int64_t samples = int64_t(width) * height * 3;
    for (int64_t i = 0; i < samples; ++i)
        destination[i] = table[source[i]];
    return 0;
}

float MP_CalcGainedLuminance(int width, int height, const uint16_t* image, const MP_Params* params)
{
    if (!image || !params || width <= 0 || height <= 0)
        return 0.0f;
    uint16_t table[65536];
    fillGainTable(table, params);
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    // Factors are cut to whole 4096ths, so white can measure just under 1: 0.2126, 0.7152 and
    // 0.0722 become 870, 2929 and 295, which add up to 4094.
    const int wr = int(r * 4096.0f), wg = int(g * 4096.0f), wb = int(b * 4096.0f);
    auto pixel = [&](const uint16_t* p) {
        return int64_t(wr) * table[p[0]] + int64_t(wg) * table[p[1]] + int64_t(wb) * table[p[2]];
    };
    const int64_t pixels = int64_t(width) * height;
    float sum = 0.0f;
    int64_t i = 0;
    for (; i + 4 <= pixels; i += 4) {
        const uint16_t* p = image + i * 3;
        // Four pixels are added exactly as integers before the float sum is touched, which means
        // fewer roundings on large images.
        sum += float(pixel(p) + pixel(p + 3) + pixel(p + 6) + pixel(p + 9));
    }
    for (; i < pixels; ++i)
        sum += float(pixel(image + i * 3));
    return sum / float(pixels) * (1.0f / 65535.0f) * (1.0f / 4096.0f);
}

int MP_OptimizeLatitudeGamma(int width, int height, int previewWidth, int previewHeight, float luminance,
                             float target, uint16_t* image, uint16_t* preview)
{
    if (!preview || previewWidth <= 0 || previewHeight <= 0)
        return 0;
    LatitudeSearchCopy search;
    if (!search.Build(previewWidth, previewHeight, preview, 2))
        return -1;

    auto params = latitudeParams();
    float best = luminance;
    float bestU = 0.5f;
    float measured = luminance;
    // h is the distance from 0.5 in 1024ths and d the step, halved after each trial. For a
    // brightening search the first trial is u = 1.0; if that is too bright, h drops to 256 and u
    // to 0.75. The steps add up to at most 1023, so u stays below the curve's limit of 1.5.
    int h = 512;
    int d = 512;
    while (std::fabs(measured - target) > 0.0001f && d != 0) {
        // The curve is applied in place, so the trial buffer is refilled each time; otherwise the
        // curves would pile up.
        std::memcpy(search.trial.get(), search.copy.get(), search.bytes);
        float u = 0.5f;
        if (target > luminance)
            u = 0.5f + float(h) / 1024.0f;
        else if (luminance > target)
            u = 0.5f - float(h) / 1024.0f;
        params->p[1][0] = u;
        if (MP_ApplyGammaCurve(search.width, search.height, search.trial.get(), search.trial.get(), 6, 6,
                               params.get()) != 0)
            return -1;
        measured = MP_CalcAverageLuminance(float(search.width), float(search.height), search.trial.get());
        // The bisection's last trial need not be its closest, so the best is kept apart. It starts
        // from the unmodified luminance, so a trial has to beat doing nothing.
        if (std::fabs(measured - target) < std::fabs(best - target)) {
            best = measured;
            bestU = u;
        }
        d = std::abs(d) == 1 ? 0 : std::abs(d) / 2;
        if (measured >= target)
            d = -d;
        // When darkening, a larger h means a darker result, so the step is applied with the
        // opposite sign.
        h = luminance > target ? h - d : h + d;
    }
    if (bestU != 0.5f) {
        params->p[1][0] = bestU;
        // The full image goes first, so a failure here returns before the preview has been
        // changed. A null image is allowed and skipped.
        if (image && MP_ApplyGammaCurve(width, height, image, image, 6, 6, params.get()) != 0)
            return -1;
        MP_ApplyGammaCurve(previewWidth, previewHeight, preview, preview, 6, 6, params.get());
    }
    return 0;
}

int MP_OptimizeLatitudeGain(int width, int height, int previewWidth, int previewHeight, float luminance, float target,
                            uint16_t* image, uint16_t* preview)
{
    if (std::fabs(luminance - target) <= 0.001f)
        return 0;
    if (!preview || previewWidth <= 0 || previewHeight <= 0)
        return 0;
    LatitudeSearchCopy search;
    // One buffer is enough, because MP_CalcGainedLuminance measures through the table without
    // changing the pixels.
    if (!search.Build(previewWidth, previewHeight, preview, 1))
        return -1;

    auto params = latitudeParams();
    float bestError = 1.0f;
    float bestValue = 0.5f;
    int bestK = 1000;
    auto tryK = [&](int k) {
        const float value = std::clamp(float(k) / 10000.0f, 0.0f, 1.0f);
        params->p[1][0] = value;
        const float error =
            std::fabs(MP_CalcGainedLuminance(search.width, search.height, search.copy.get(), params.get()) - target);
        // The strict comparison keeps the first of several equal errors.
        if (error < bestError) {
            bestError = error;
            bestValue = value;
            bestK = k;
        }
    };
    for (int k = 0; k <= 10000; k += 1000)
        tryK(k);
    // Each finer walk spans the neighbours of the coarser best.
    for (int step = 100; step >= 1; step /= 10) {
        // The centre is fixed before the walk, because tryK moves bestK as it goes.
        const int centre = bestK;
        // Nine steps stop just short of the coarser neighbours, which were already tried: a best
        // of 3000 is refined over 2100 to 3900 in steps of 100. The whole search takes at most 11
        // + 3 x 19 = 68 trials.
        const int reach = step * 9;
        for (int k = std::max(0, centre - reach); k <= std::min(10000, centre + reach); k += step)
            tryK(k);
    }
    if (bestValue != 0.5f) {
        params->p[1][0] = bestValue;
        if (image)
            MP_ApplyGainCurve(width, height, image, image, 6, 6, params.get());
        MP_ApplyGainCurve(previewWidth, previewHeight, preview, preview, 6, 6, params.get());
    }
    return 0;
}
