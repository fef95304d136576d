/*
 * Copies an image by giving each row band a single memcpy over its whole rows.
 */
#include "engine/resample/image_copy.h"

#include "engine/settings.h"
#include "engine/task_runner.h"

#include <cstring>

namespace {

struct ImageCopyJob {
    int width;
    int height;
    const uint16_t* src;
    uint16_t* dst;
};

void copyBand(TaskFuncParams band)
{
    const ImageCopyJob& job = *static_cast<const ImageCopyJob*>(band.job);
    const int64_t rowValues = (int64_t)job.width * 3;
    const int64_t offset = (int64_t)band.rowBegin * rowValues;
    // Rows lie back to back without a stride, so one call covers the band; x 2 turns values into
    // bytes. Source and destination must not overlap, as memcpy requires.
    memcpy(job.dst + offset, job.src + offset, (size_t)((band.rowEnd - band.rowBegin) * rowValues) * 2);
}

}  // namespace

void MP_MT_CopyImage(const uint16_t* src, uint16_t* dst, int width, int height)
{
    if (!src || !dst || width < 1 || height < 1)
        return;
    ImageCopyJob job{width, height, src, dst};
    TaskFuncParams templ{};
    templ.job = &job;
    const int threads = MP_UI_GetIdealThreadCount();
    // A thread count below 1 is taken as 1.
    const int bands = MP_BandCountRuleA(threads > 0 ? threads : 1, (int64_t)width * height);
    MP_RunBands(copyBand, &templ, height, bands);
}
