/*
 * Maps an image through a gamma table in place, and sums images into 32-bit totals that are later
 * divided back into 16 bits. The public functions check their arguments and fill a StackJob, whose
 * address reaches the band functions through MP_RunBands; each band works on its own rows. The
 * totals are only ever added to here, so the caller must hand over a zeroed stack before the first
 * AddToSRstack. Elapsed times are added to MP_SR_timing.
 */
#include "engine/superresolution/sr_stack.h"

#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "engine/superresolution/sr_tables.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cstdio>

namespace {

struct StackJob {
    uint16_t* image;
    uint32_t* stack;
    const uint16_t* table;
    int width;
    uint32_t divisor;
};

int stackThreads()
{
    return std::max(1, MP_UI_GetIdealThreadCount());
}

// Small images get fewer bands than there are threads. With 16 threads, 200000 pixels give 8
// bands, 360000 give 12, and 1000000 pass every test and give 16.
int gammaBands(int64_t pixels)
{
    const int t = stackThreads();
    if (t >= 9 && pixels <= 249999)
        return 8;
    if (t >= 13 && pixels <= 499999)
        return 12;
    if (t >= 17 && pixels <= 999999)
        return 16;
    if (t >= 33 && pixels < 1500000)
        return 32;
    return t;
}

void MP_SR_taskGammaImage(TaskFuncParams band)
{
    const StackJob& job = *static_cast<const StackJob*>(band.job);
    // The offset is widened before multiplying: 30000 rows of 30000 pixels are 2.7 billion values,
    // too many for 32 bits.
    uint16_t* p = job.image + (int64_t)band.rowBegin * job.width * 3;
    uint16_t* const end = job.image + (int64_t)band.rowEnd * job.width * 3;
    for (; p < end; ++p)
        *p = job.table[*p];
}

void MP_SR_taskAddToSRstack(TaskFuncParams band)
{
    if (MP_UI_GetCancelRequest())
        return;
    const StackJob& job = *static_cast<const StackJob*>(band.job);
    const int64_t first = (int64_t)band.rowBegin * job.width * 3;
    const int64_t end = (int64_t)band.rowEnd * job.width * 3;
    for (int64_t i = first; i < end; ++i) {
        // A 32-bit total holds 65537 full-scale passes (65537 x 65535 = 2^32 - 1) before it wraps.
        job.stack[i] += job.image[i];
        job.image[i] = 0;
    }
}

void MP_SR_taskStackToFinalImage(TaskFuncParams band)
{
    if (MP_UI_GetCancelRequest())
        return;
    const StackJob& job = *static_cast<const StackJob*>(band.job);
    const int64_t first = (int64_t)band.rowBegin * job.width * 3;
    const int64_t end = (int64_t)band.rowEnd * job.width * 3;
    // The division truncates and the clamp comes before the narrowing: a total of 200000 over 3 is
    // 66666 and becomes 65535, over 4 it is 50000.
    for (int64_t i = first; i < end; ++i)
        job.image[i] = (uint16_t)std::min<uint32_t>(65535, job.stack[i] / job.divisor);
}

// The tasks read this function's own copy of `job`, so the bands must be finished before it
// returns. `format` must take exactly one double.
void runStackPass(TaskFunc worker, StackJob job, int height, const char* format)
{
    const double stamp = MP_GetTimeStamp();
    TaskFuncParams templ{};
    templ.job = &job;
    MP_RunBands(worker, &templ, height, stackThreads());
    const double ms = MP_GetElapsedMs(stamp);
    MP_SR_timing[MP_SR_T_STACKING] += ms;
    if (MP_UI_GetDebugOutput())
        printf(format, ms);
}

}  // namespace

void MP_SR_MT_GammaImage(uint16_t* image, int width, int height, int index)
{
    if (!image || width <= 0 || height <= 0 || index < 0 || index >= MP_SR_GAMMA_TABLES || MP_UI_GetCancelRequest())
        return;
    const double stamp = MP_GetTimeStamp();
    StackJob job{image, nullptr, MP_SR_gammaTables[index], width, 0};
    TaskFuncParams templ{};
    templ.job = &job;
    const int bands = gammaBands((int64_t)width * height);
    MP_RunBands(MP_SR_taskGammaImage, &templ, height, bands);
    const double ms = MP_GetElapsedMs(stamp);
    MP_SR_timing[MP_SR_T_GAMMA_IMAGES] += ms;
    if (MP_UI_GetDebugOutput())
        printf("%11.4f ms Gamma Image (Idx: %d) (Thr: %d) \r\n", ms, index, bands);
}

void AddToSRstack(uint16_t* image, uint32_t* stack, int width, int height)
{
    if (!image || !stack || width <= 0 || height <= 0)
        return;
    runStackPass(MP_SR_taskAddToSRstack, StackJob{image, stack, nullptr, width, 0}, height, "%11.4f ms AddToSRstack \r\n");
}

void SRstackToFinalImage(uint16_t* image, const uint32_t* stack, int divisor, int width, int height)
{
    if (!image || !stack || divisor <= 0 || width <= 0 || height <= 0)
        return;
    runStackPass(MP_SR_taskStackToFinalImage, StackJob{image, const_cast<uint32_t*>(stack), nullptr, width, (uint32_t)divisor}, height, "%11.4f ms SRstackToFinalImage \r\n");
}
