/*
 * Computes average and extreme luminance of a 16-bit RGB image, in serial and threaded versions.
 * The exact averages use float weights, while the sampled estimate and the min/max scan use
 * fixed-point weights of 8 and 14 bits. A threaded version fills a job record on its own stack,
 * lets the tasks write to separate slots, and combines the slots after the bands have finished.
 * The threaded estimate falls back to the serial one for small images, and the threaded min/max
 * uses the serial one for an image without pixels.
 */
#include "engine/statistics/luminance_stats.h"

#include "engine/pixel_math.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <vector>

namespace {

// Rows narrower than this sum their channels in integers first; 29,999 x 65,535
// still fits in 31 bits.
const int kIntegerRowLimit = 30000;

const float kMinMaxScale = 1073725440.0f;  // 65,535 x 16,384
// Larger than 65,535 x 16,384 = 1,073,725,440, the luminance of white under weights that add up to
// 1, so the first pixel replaces it.
const int64_t kMinStart = 2147483647;

// Weighted sum of one row, without the 1 / 65,535 factor.
float weightedRowSum(const uint16_t* row, int width, float wR, float wG, float wB)
{
    // Integer sums are exact and are rounded only when converted at the end of the row; the float
    // path for wider rows rounds at every pixel.
    if (width < kIntegerRowLimit) {
        int32_t r = 0, g = 0, b = 0;
        for (int x = 0; x < width; ++x, row += 3) {
            r += row[0];
            g += row[1];
            b += row[2];
        }
        return (float)r * wR + (float)g * wG + (float)b * wB;
    }
    float sum = 0.0f;
    for (int x = 0; x < width; ++x, row += 3)
        sum += (float)row[0] * wR + (float)row[1] * wG + (float)row[2] * wB;
    return sum;
}

float clampUnit(float v)
{
    // The negated test also sends NaN to 0.
    if (!(v > 0.0f))
        return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

// The engine's luminance weights in fixed point, `one` standing for 1.
struct FixedWeights {
    int64_t r, g, b;
};

FixedWeights fixedWeights(float one)
{
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    // The casts truncate: a weight of 0.3 becomes 76 of 256 or 4915 of 16,384, so the three may
    // add up to slightly less than `one`.
    return {(int64_t)(one * r), (int64_t)(one * g), (int64_t)(one * b)};
}

FixedWeights minMaxWeights()
{
    return fixedWeights(16384.0f);
}

void scanMinMax(const uint16_t* p, int64_t pixels, FixedWeights w, int64_t* lo, int64_t* hi)
{
    int64_t mn = kMinStart, mx = 0;
    for (int64_t i = 0; i < pixels; ++i, p += 3) {
        const int64_t l = (int64_t)p[0] * w.r + (int64_t)p[1] * w.g + (int64_t)p[2] * w.b;
        mn = std::min(mn, l);
        mx = std::max(mx, l);
    }
    *lo = mn;
    *hi = mx;
}

// One record serves both workers: the average reads the float weights and writes `sums`, the
// min/max scan reads `fixed` and writes the extremes and `ran`. A task writes only at its own
// index.
struct LuminanceJob {
    const uint16_t* data;
    int width;
    float wR, wG, wB;
    FixedWeights fixed;
    float sums[MP_TASK_GROUPS];
    float minima[MP_TASK_GROUPS];
    float maxima[MP_TASK_GROUPS];
    bool ran[MP_TASK_GROUPS];
};

void luminanceAverageWorker(TaskFuncParams t)
{
    LuminanceJob* job = static_cast<LuminanceJob*>(t.job);
    const int64_t rowElems = (int64_t)job->width * 3;
    float sum = 0.0f;
    for (int y = t.rowBegin; y < t.rowEnd; ++y)
        sum += weightedRowSum(job->data + y * rowElems, job->width, job->wR, job->wG, job->wB);
    job->sums[t.taskIndex] = sum;
}

void luminanceMinMaxWorker(TaskFuncParams t)
{
    LuminanceJob* job = static_cast<LuminanceJob*>(t.job);
    int64_t lo, hi;
    // Because rows have no padding, the whole band can be scanned as a single run of pixels.
    scanMinMax(job->data + (int64_t)t.rowBegin * job->width * 3, (int64_t)(t.rowEnd - t.rowBegin) * job->width,
               job->fixed, &lo, &hi);
    job->minima[t.taskIndex] = (float)lo / kMinMaxScale;
    job->maxima[t.taskIndex] = (float)hi / kMinMaxScale;
    job->ran[t.taskIndex] = true;
}

// Submits one task a band (empty bands skipped) and waits.
void runLuminanceBands(TaskFunc worker, LuminanceJob* job, int rows, int bands)
{
    const TaskFuncParams templ{0, job->width, 0, 0, 0, bands, nullptr, job};
    MP_RunBands(worker, &templ, rows, bands);
}

int luminanceStatsThreads()
{
    return std::clamp(MP_UI_GetIdealThreadCount(), 1, MP_TASK_GROUPS);
}

// The fast estimate's weights, 8-bit fixed point.
FixedWeights sampleWeights()
{
    return fixedWeights(256.0f);
}

// Sum of every fourth pixel of a row, in integers.
int64_t sampledRowSum(const uint16_t* row, int width, FixedWeights w)
{
    int64_t sum = 0;
    for (int x = 0; x < width; x += 4) {
        const uint16_t* p = row + 3 * x;
        // The shift removes the 8 fraction bits of the weights pixel by pixel, so the row sum is
        // in 16-bit luminance units.
        sum += (p[0] * w.r + p[1] * w.g + p[2] * w.b) >> 8;
    }
    return sum;
}

// Below this many sampled pixels the estimate is not worth a launch.
const int64_t kSampledParallelFrom = 65536;

struct SampledRowsJob {
    const uint16_t* data;
    int width;
    FixedWeights weights;
    int64_t* sums;  // one a sampled row (rows 0, 4, 8, ...)
};

// Bands count sampled rows, not image rows: i = 3 reads image row 12 and writes sums[3]. Separate
// bands therefore write separate slots.
void sampledRowsWorker(TaskFuncParams t)
{
    const SampledRowsJob* job = static_cast<const SampledRowsJob*>(t.job);
    for (int i = t.rowBegin; i < t.rowEnd; ++i)
        job->sums[i] = sampledRowSum(job->data + (int64_t)i * 4 * job->width * 3, job->width, job->weights);
}

}  // namespace

float MP_UI_GetAverageLuminance(float width, float height, const uint16_t* data)
{
    if (!data)
        return 0.0f;
    const int w = (int)width;
    const int h = (int)height;
    // The divisor is the product of the quartered sides; an image with fewer
    // than 4 rows or columns has none and counts as black.
    const int divisor = (h >> 2) * (w >> 2);
    if (divisor <= 0)
        return 0.0f;

    const FixedWeights weights = sampleWeights();
    float total = 0.0f;
    for (int y = 0; y < h; y += 4)
        total += (float)sampledRowSum(data + (int64_t)y * w * 3, w, weights) * (1.0f / 65536.0f);
    // The clamp is needed because samples can outnumber the divisor: a 7 x 7 image has 2 x 2
    // samples but a divisor of 1, so a mid-grey total near 2 is cut to 1.
    return clampUnit(total / (float)divisor);
}

float MP_MT_UI_GetAverageLuminance(float width, float height, const uint16_t* data)
{
    if (!data)
        return 0.0f;
    const int w = (int)width;
    const int h = (int)height;
    const int divisor = (h >> 2) * (w >> 2);
    if (divisor <= 0)
        return 0.0f;
    const int rows = (h + 3) / 4;
    const int threads = luminanceStatsThreads();
    // The size test takes sampled rows times the full width: 512 x 512 gives 128 x 512 = 65,536
    // and goes to the threads, 512 x 508 stays serial.
    if (threads < 2 || (int64_t)rows * w < kSampledParallelFrom)
        return MP_UI_GetAverageLuminance(width, height, data);

    // Keeping a sum for each row instead of each band makes the float rounding independent of the
    // thread count, so the result equals the serial one.
    std::vector<int64_t> sums((size_t)rows);
    SampledRowsJob job{data, w, sampleWeights(), sums.data()};
    TaskFuncParams templ{};
    templ.colEnd = w;
    templ.job = &job;
    // Every row sum is needed, so a band that a cancel kept from starting
    // runs here; the float total then adds them in row order as above.
    MP_RunBandsToCompletion(sampledRowsWorker, &templ, rows, threads);
    float total = 0.0f;
    for (int i = 0; i < rows; ++i)
        total += (float)sums[(size_t)i] * (1.0f / 65536.0f);
    return clampUnit(total / (float)divisor);
}

float MP_CalcAverageLuminance(float width, float height, const uint16_t* data)
{
    const int w = (int)width;
    const int h = (int)height;
    if (!data || w <= 0 || h <= 0)
        return 0.0f;
    float wR, wG, wB;
    MP_UI_GetLuminanceWeights(&wR, &wG, &wB);

    // Rows are scaled one by one here, while the threaded version scales the finished total once,
    // so the two can differ in the last digits.
    float total = 0.0f;
    for (int y = 0; y < h; ++y)
        total += weightedRowSum(data + (int64_t)y * w * 3, w, wR, wG, wB) * (1.0f / 65535.0f);
    return clampUnit(total / ((float)w * (float)h));
}

float MP_MT_CalcAverageLuminance(float width, float height, const uint16_t* data)
{
    const int w = (int)width;
    const int h = (int)height;
    if (!data || w <= 0 || h <= 0)
        return 0.0f;

    LuminanceJob record{};
    LuminanceJob* job = &record;
    job->data = data;
    job->width = w;
    MP_UI_GetLuminanceWeights(&job->wR, &job->wG, &job->wB);
    std::fill(std::begin(job->sums), std::end(job->sums), 0.0f);

    const int tasks = luminanceStatsThreads();
    runLuminanceBands(luminanceAverageWorker, job, h, tasks);

    // The band sums were rounded separately, so the last digits can also change with the number of
    // tasks.
    float total = 0.0f;
    for (int i = 0; i < tasks; ++i)
        total += job->sums[i];
    return clampUnit(total * (1.0f / 65535.0f) / ((float)w * (float)h));
}

void MP_GetMinMaxLuminance(float width, float height, const uint16_t* data, float* minimum, float* maximum)
{
    const int w = (int)width;
    const int h = (int)height;
    int64_t lo = kMinStart, hi = 0;
    if (data && w > 0 && h > 0)
        scanMinMax(data, (int64_t)w * h, minMaxWeights(), &lo, &hi);
    if (minimum)
        *minimum = (float)lo / kMinMaxScale;
    if (maximum)
        *maximum = (float)hi / kMinMaxScale;
}

void MP_MT_GetMinMaxLuminance(float width, float height, const uint16_t* data, float* minimum, float* maximum)
{
    const int w = (int)width;
    const int h = (int)height;
    if (!data || w <= 0 || h <= 0) {
        // Passing null reuses the serial version's values for an image without pixels, so both
        // report the same.
        MP_GetMinMaxLuminance(width, height, nullptr, minimum, maximum);
        return;
    }

    // Small images are not worth many tasks.
    const int threads = luminanceStatsThreads();
    const float pixels = width * height;
    int tasks = threads;
    if (pixels < 125000.0f)
        tasks = 1;
    else if (pixels < 250000.0f)
        tasks = 2;
    else if (pixels < 500000.0f)
        tasks = 4;
    else if (pixels < 1000000.0f)
        tasks = 8;
    // 600 x 400 is 240,000 pixels and asks for 2 tasks, but never gets more than the thread count
    // allows.
    tasks = std::min(tasks, threads);

    LuminanceJob record{};
    LuminanceJob* job = &record;
    job->data = data;
    job->width = w;
    job->fixed = minMaxWeights();
    std::fill(std::begin(job->ran), std::end(job->ran), false);
    runLuminanceBands(luminanceMinMaxWorker, job, h, tasks);

    float lo = 1000000000.0f, hi = 0.0f;
    for (int i = 0; i < tasks; ++i) {
        // A slot no task wrote still holds the 0 it was initialised with, which would wrongly win
        // as the minimum.
        if (!job->ran[i])
            continue;
        lo = std::min(lo, job->minima[i]);
        hi = std::max(hi, job->maxima[i]);
    }
    if (minimum)
        *minimum = lo;
    if (maximum)
        *maximum = hi;
}
