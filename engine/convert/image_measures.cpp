/*
 * Computes three single-number measures of an image: noise, brightness and sharpness. A measure
 * cuts the rows into bands; a band writes its sum to a slot chosen by its task index, and the
 * calling thread adds the slots and scales the result. Sampling follows one grid for the whole
 * image, so the sampled pixels do not depend on the band count. The task count is capped to the
 * number of slots in the job.
 */
#include "engine/convert/image_measures.h"

#include "engine/settings.h"
#include "engine/task_runner.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kMeasureMaxTasks = 64;

// Unlike a read-only job, this one is written by the workers: a band touches just the slot or
// block of its own task index, so no lock is needed.
struct MeasureJob {
    int width;
    int height;
    const uint16_t* image;
    int step;
    int radius;
    float partial[kMeasureMaxTasks];
    float* shiftSums;  // sharpness: per task, one sum of squares per window shift
};

// The cap keeps the task index inside `partial`: 32 threads with 4 jobs would make 128 tasks and
// are cut to 64.
int measureTasks(bool withJobs)
{
    int threads = MP_UI_GetIdealThreadCount();
    if (threads < 1)
        threads = 1;
    if (withJobs) {
        const int jobs = MP_UI_GetJobsPerThread();
        threads *= jobs > 0 ? jobs : 1;
    }
    return threads < kMeasureMaxTasks ? threads : kMeasureMaxTasks;
}

bool tracing()
{
    return MP_UI_GetDebugOutput() && MP_UI_GetRealtimePreview() != 1;
}

// Slots of tasks that got no band are still 0 from makeJob, so adding them changes nothing. The
// fixed order gives the same rounding for the same split.
float sumPartials(const MeasureJob& job, int tasks)
{
    float sum = 0.0f;
    for (int t = 0; t < tasks; ++t)
        sum += job.partial[t];
    return sum;
}

MeasureJob makeJob(int width, int height, const uint16_t* image, int step)
{
    MeasureJob job{};
    job.width = width;
    job.height = height;
    job.image = image;
    job.step = step;
    return job;
}

// The first sampled row at or after `begin` on the grid origin, origin + step, ...
// Sampling on one grid for the whole image keeps every band's rows where the
// divisors expect them, whatever the band count.
inline int firstOnGrid(int begin, int origin, int step)
{
    if (begin <= origin)
        return origin;
    // Rounds up to the next grid row: begin 10, origin 1 and step 4 give 1 + 12 / 4 * 4 = 13, on
    // the grid 1, 5, 9, 13.
    return origin + (begin - origin + step - 1) / step * step;
}

inline int pixelSum(const uint16_t* image, int width, int y, int x)
{
    const uint16_t* p = image + ((int64_t)y * width + x) * 3;
    return p[0] + p[1] + p[2];
}

// Weighs a pixel's 3 x 3 neighbourhood 1 -2 1 / -2 4 -2 / 1 -2 1. Flat areas and even slopes
// cancel to 0, so what is left comes from noise and fine detail.
void noiseBand(TaskFuncParams band)
{
    MeasureJob& job = *static_cast<MeasureJob*>(band.job);
    const int W = job.width;
    const int s = job.step;
    // The first and last rows are left out because the neighbourhood reads one row above and
    // below. A band may read rows that belong to its neighbours, but the image is not written.
    const int last = band.rowEnd < job.height - 1 ? band.rowEnd : job.height - 1;
    float sum = 0.0f;
    for (int r = firstOnGrid(band.rowBegin, 1, s); r < last; r += s) {
        for (int c = 1; c < W - 1; c += s) {
            // Fits in an int: the weights add up to 8 on either side, and 8 * 196,605 is
            // 1,572,840.
            const int d = 4 * pixelSum(job.image, W, r, c) -
                          2 * (pixelSum(job.image, W, r, c - 1) + pixelSum(job.image, W, r, c + 1) +
                               pixelSum(job.image, W, r - 1, c) + pixelSum(job.image, W, r + 1, c)) +
                          pixelSum(job.image, W, r - 1, c - 1) + pixelSum(job.image, W, r - 1, c + 1) +
                          pixelSum(job.image, W, r + 1, c - 1) + pixelSum(job.image, W, r + 1, c + 1);
            sum += (float)(d < 0 ? -d : d);
        }
    }
    job.partial[band.taskIndex] = sum;
}

void brightnessBand(TaskFuncParams band)
{
    MeasureJob& job = *static_cast<MeasureJob*>(band.job);
    float sum = 0.0f;
    for (int y = firstOnGrid(band.rowBegin, 0, 2); y < band.rowEnd; y += 2)
        for (int x = 0; x < job.width; x += 2)
            sum += (float)pixelSum(job.image, job.width, y, x);
    job.partial[band.taskIndex] = sum;
}

// For a shift (dy, dx), sums the squared difference between the pixels and the ones that far away.
// Shifts are visited in the same order in each task, so slot k means the same shift in every
// block.
void sharpnessBand(TaskFuncParams band)
{
    MeasureJob& job = *static_cast<MeasureJob*>(band.job);
    const int r = job.radius;
    const int s = job.step;
    const int W = job.width;
    // A task's block holds (2r + 1) squared sums; with r = 2, task 3 starts at 75.
    float* sums = job.shiftSums + (int64_t)band.taskIndex * (2 * r + 1) * (2 * r + 1);
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            float A = 0.0f;
            // The rows handed out run from r to height - r - 1, so y + dy stays inside the image.
            for (int y = firstOnGrid(band.rowBegin, r, s); y < band.rowEnd; y += s) {
                for (int x = r; x < W - r; x += s) {
                    const float t = (float)(pixelSum(job.image, W, y + dy, x + dx) - pixelSum(job.image, W, y, x)) *
                                    (1.0f / 65535.0f) * 0.333333f;
                    A += t * t;
                }
            }
            *sums++ = A;
        }
    }
}

}  // namespace

float MP_EstimateDeNoise(int width, int height, const uint16_t* image, int step)
{
    const double stamp = MP_GetTimeStamp();
    const int s = step > 1 ? step : 1;
    // The estimate divides by the inner sampled area; without one there is nothing to measure.
    const int64_t across = (int64_t)((width - 2) / s - 2);
    // For a width or height of 100 and a step of 2 this is 98 / 2 - 2 = 47.
    const int64_t down = (int64_t)((height - 2) / s - 2);
    if (!image || width < 3 || height < 3 || across < 1 || down < 1)
        return 0.0f;
    MeasureJob job = makeJob(width, height, image, s);
    const int tasks = measureTasks(true);
    TaskFuncParams templ{};
    templ.job = &job;
    MP_RunBands(noiseBand, &templ, height, tasks);
    const float S = sumPartials(job, tasks);
    // S adds R + G + B on the 16-bit scale; a third and 1 / 65535 bring it to a channel mean in
    // 0..1 before dividing by the area.
    const float sigma = sqrtf(1.5707964f) * (S * 0.33333f * (1.0f / 65535.0f)) / (float)(6 * across * down);
    if (tracing())
        printf("%11.4f ms Estimate DeNoise - %f\r\n", MP_GetElapsedMs(stamp), sigma);
    return 10.0f * sigma;
}

float MP_EstimateGamma(int width, int height, const uint16_t* image)
{
    const double stamp = MP_GetTimeStamp();
    // A 100 x 50 image gives 50 * 50 / 2 = 1,250 samples. A one-pixel-wide image gives 0 and is
    // refused below, before the division.
    const int64_t samples = ((int64_t)(width / 2) * height) / 2;
    if (!image || width < 1 || height < 1 || samples < 1)
        return 0.0f;
    MeasureJob job = makeJob(width, height, image, 2);
    const int tasks = measureTasks(true);
    TaskFuncParams templ{};
    templ.job = &job;
    MP_RunBands(brightnessBand, &templ, height, tasks);
    const float x = sumPartials(job, tasks) * 0.33333f * (1.0f / 65535.0f) / (float)samples;
    if (tracing())
        printf("%11.4f ms Estimate Gamma - %f\r\n", MP_GetElapsedMs(stamp), x);
    return x;
}

float MP_EstimateSharpen(int width, int height, int step, const uint16_t* image, int windowSize)
{
    const double stamp = MP_GetTimeStamp();
    const int N = windowSize;
    const int r = N / 2;
    const int s = step > 1 ? step : 1;
    // With N = 5 the border is 2, so an image needs at least 5 pixels each way to have one
    // position inside.
    if (!image || N < 1 || width <= 2 * r || height <= 2 * r)
        return 0.0f;
    // Rounded up to match the worker's loop: a height of 100 with r = 2 and s = 5 gives (96 + 4) /
    // 5 = 20 rows, from 2 to 97.
    const int64_t rows = (height - 2 * r + s - 1) / s;
    const int64_t columns = (width - 2 * r + s - 1) / s;
    MeasureJob job = makeJob(width, height, image, s);
    job.radius = r;
    const int tasks = measureTasks(false);
    const int shifts = (2 * r + 1) * (2 * r + 1);
    // Bands that no task took keep their sums at 0.
    std::vector<float> shiftSums((size_t)tasks * (size_t)shifts, 0.0f);
    // The job only borrows this memory; the vector has to stay unresized until the bands are done.
    job.shiftSums = shiftSums.data();
    // Bands over the rows inside the border, r .. height - r.
    TaskFuncParams templ{};
    templ.job = &job;
    MP_RunBandsRange(sharpnessBand, &templ, r, height - r, tasks);
    // The root is taken of each shift's whole-image sum, never per band, so
    // the measure does not depend on how many bands the rows were cut into.
    const float K = (float)(rows * columns);
    float sum = 0.0f;
    for (int k = 0; k < shifts; ++k) {
        float A = 0.0f;
        for (int t = 0; t < tasks; ++t)
            A += shiftSums[(size_t)t * shifts + k];
        sum += sqrtf(A) / K;
    }
    const float x = sum / (float)(N * N) * 10000.0f;
    if (tracing())
        printf("%11.4f ms Estimate Sharpen ImageCompare (NxN:%d) - %f\r\n", MP_GetElapsedMs(stamp), N, x);
    return x;
}
