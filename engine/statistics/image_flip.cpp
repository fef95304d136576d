#include "engine/statistics/image_flip.h"

#include "engine/settings.h"
#include "engine/task_runner.h"

#include <algorithm>

namespace {

struct FlipJob {
    uint16_t* data;
    int width;
    int height;
    // One flag a band, set by the band's task; bands the runner did not start
    // are finished by the caller so that no half-flipped image remains.
};

void flipSwapPixels(uint16_t* a, uint16_t* b)
{
    std::swap(a[0], b[0]);
    std::swap(a[1], b[1]);
    std::swap(a[2], b[2]);
}

void flipHorizontalWorker(TaskFuncParams t)
{
    FlipJob* job = static_cast<FlipJob*>(t.job);
    const int w = job->width;
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        uint16_t* row = job->data + (int64_t)y * w * 3;
        for (int x = 0; x < w / 2; ++x)
            flipSwapPixels(row + 3 * x, row + 3 * (w - 1 - x));
    }
}

void flipVerticalWorker(TaskFuncParams t)
{
    FlipJob* job = static_cast<FlipJob*>(t.job);
    const int64_t rowElems = (int64_t)job->width * 3;
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        uint16_t* a = job->data + y * rowElems;
        uint16_t* b = job->data + (int64_t)(job->height - 1 - y) * rowElems;
        std::swap_ranges(a, a + rowElems, b);
    }
}

bool runFlip(TaskFunc worker, uint16_t* data, int width, int height, int rows)
{
    MP_StartTimer();
    if (MP_UI_GetCancelRequest())
        return false;
    if (!data || width <= 0 || height <= 0)
        return true;

    FlipJob record{};
    FlipJob* job = &record;
    job->data = data;
    job->width = width;
    job->height = height;
    // Never half a flip: bands the cancel flag refused run here.
    const int bands = std::clamp(MP_UI_GetIdealThreadCount(), 1, MP_TASK_GROUPS);
    const TaskFuncParams templ{0, width, 0, 0, 0, bands, nullptr, job};
    MP_RunBandsToCompletion(worker, &templ, rows, bands);
    return true;
}

}  // namespace

bool MP_MT_FlipHorizontal(uint16_t* data, int width, int height)
{
    return runFlip(flipHorizontalWorker, data, width, height, height);
}

bool MP_MT_FlipVertical(uint16_t* data, int width, int height)
{
    return runFlip(flipVerticalWorker, data, width, height, height / 2);
}
