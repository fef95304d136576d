/*
 * Averages, over a grid that grows coarser with image size, the eighth root of a local contrast
 * sum times the pixel's weight. The entry function picks the grid step, hands bands of rows to the
 * worker, then adds up the per-task sums and sample counts. Tasks share one job record but write
 * only the slots of their own index, so no lock is needed. A worker starts its grid at its own
 * first row and scales by its own largest contrast, so the result depends on how the rows are
 * split.
 */
#include "engine/statistics/exposure_significance.h"

#include "engine/settings.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct SignificanceJob {
    const uint16_t* data;
    const uint16_t* weights;
    int width;
    int height;
    int step;
    double results[MP_TASK_GROUPS];
    int64_t counts[MP_TASK_GROUPS];
};

inline int32_t significanceSum3(const uint16_t* row, int i)
{
    return (int32_t)row[i - 1] + row[i] + row[i + 1];
}

inline float eighthRoot(float v)
{
    return std::sqrt(std::sqrt(std::sqrt(v)));
}

void significanceWorker(TaskFuncParams t)
{
    SignificanceJob* job = static_cast<SignificanceJob*>(t.job);
    const int w = job->width;
    const int g = job->step;
    const int64_t rowElems = (int64_t)w * 3;

    double sum = 0.0;
    int32_t largest = 0;
    int64_t count = 0;
    for (int y = t.rowBegin; y < t.rowEnd; y += g) {
        // At the top and bottom the edge row stands in for the missing neighbour; x runs from 1 to
        // w - 2 so that b - 1 and b + 3 stay inside the row.
        const uint16_t* prev = job->data + std::max(y - 1, 0) * rowElems;
        const uint16_t* cur = job->data + y * rowElems;
        const uint16_t* next = job->data + std::min(y + 1, job->height - 1) * rowElems;
        const uint16_t* weightRow = job->weights + (int64_t)y * w;
        for (int x = 1; x < w - 1; x += g) {
            const int b = 3 * x;
            const int32_t k = significanceSum3(prev, b + 1);
            // Seven differences of at most 3 x 65,535 = 196,605 add up to 1,376,235 at most, which
            // int32_t holds.
            const int32_t d = std::abs(significanceSum3(cur, b) - k) + std::abs(significanceSum3(cur, b + 2) - k) +
                              std::abs(significanceSum3(prev, b) - k) + std::abs(significanceSum3(prev, b + 2) - k) +
                              std::abs(significanceSum3(next, b) - k) + std::abs(significanceSum3(next, b + 1) - k) +
                              std::abs(significanceSum3(next, b + 2) - k);
            sum += eighthRoot((float)d) * (float)weightRow[x];
            largest = std::max(largest, d);
            ++count;
        }
    }
    // The floor keeps a band without contrast from dividing 0 by 0; such a band gives 0.
    job->results[t.taskIndex] = sum / eighthRoot(std::max((float)largest, 0.001f));
    job->counts[t.taskIndex] = count;
}

}  // namespace

double MP_MT_CalcExposureSignificance(const uint16_t* data, const uint16_t* weights, int width, int height)
{
    if (!data || !weights || width <= 0 || height <= 0)
        return 0.0;

    const int64_t pixels = (int64_t)width * height;
    // 2000 x 1500 is 3,000,000 pixels and gets step 2, about one pixel in four.
    int step = 5;
    if (pixels < 1000000)
        step = 1;
    else if (pixels < 4000000)
        step = 2;
    else if (pixels < 9000000)
        step = 3;
    else if (pixels < 16000000)
        step = 4;

    SignificanceJob record{};
    SignificanceJob* job = &record;
    job->data = data;
    job->weights = weights;
    job->width = width;
    job->height = height;
    job->step = step;
    std::fill(std::begin(job->results), std::end(job->results), 0.0);
    std::fill(std::begin(job->counts), std::end(job->counts), 0);

    const int tasks = std::clamp(MP_UI_GetIdealThreadCount(), 1, MP_TASK_GROUPS);
    const TaskFuncParams templ{0, width, 0, 0, 0, tasks, nullptr, job};
    MP_RunBands(significanceWorker, &templ, height, tasks);

    double resultSum = 0.0;
    int64_t countSum = 0;
    for (int i = 0; i < tasks; ++i) {
        resultSum += job->results[i];
        countSum += job->counts[i];
    }
    // With no samples, as in an image under 3 pixels wide, the divisor of 1 makes the result 0.
    return resultSum / (countSum < 2 ? 1.0 : (double)countSum);
}
