/*
 * Turns the three channels of each pixel into weights that give each channel's share of the
 * pixel's total. The entry point picks a power from the prefilter flags and hands one job to all
 * row bands; the worker only reads that job and writes its own rows.
 */
#include "engine/filters/detail_prefilter.h"

#include "engine/settings.h"
#include "engine/task_runner.h"

namespace {

struct PrefilterJob {
    const uint16_t* source;
    uint16_t* copy;
    int width;
    int power;  // 1, 2 or 3
};

void prefilterWorker(TaskFuncParams task)
{
    const PrefilterJob& job = *static_cast<const PrefilterJob*>(task.job);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * job.width * 3;
        uint16_t* c = job.copy + (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x, s += 3, c += 3) {
            double v[3];
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) {
                const double u = s[k] / 65535.0;
                // With power 2, channels of 1, 0.5 and 0 become 1, 0.25 and 0, sum 1.25, and are
                // stored as 26213, 6553 and 0; truncation keeps the total at or below 32767.
                v[k] = job.power == 1 ? u : (job.power == 2 ? u * u : u * u * u);
                sum += v[k];
            }
            for (int k = 0; k < 3; ++k)
                c[k] = sum > 0.0 ? (uint16_t)(32767.0 * v[k] / sum) : 0;
        }
    }
}

}  // namespace

bool MP_MT_CalcDetailPrefilter(float, const uint16_t* source, uint16_t* copy, int width, int height, int, int)
{
    const int flags = MP_UI_GetPreFilterFlags();
    // The bits are tested in order, so linear wins over squared and squared over cubed when
    // several are set.
    const int power = (flags & MP_PREFILTER_LINEAR) ? 1 : (flags & MP_PREFILTER_SQUARED) ? 2
                                                      : (flags & MP_PREFILTER_CUBED)   ? 3
                                                                                       : 0;
    if (power == 0 || width <= 0 || height <= 0)
        return false;
    PrefilterJob job{source, copy, width, power};
    TaskFuncParams task{};
    task.colEnd = width;
    task.job = &job;
    MP_RunBands(prefilterWorker, &task, height, MP_UI_GetIdealThreadCount());
    return true;
}
