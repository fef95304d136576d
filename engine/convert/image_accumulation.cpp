#include "engine/convert/image_accumulation.h"

#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

namespace {

struct AccumulateJob {
    int width;
    int32_t* sum;
    const uint16_t* image;
};

void accumulateBand(TaskFuncParams band)
{
    const AccumulateJob& job = *static_cast<const AccumulateJob*>(band.job);
    const int64_t begin = (int64_t)band.rowBegin * job.width * 3;
    const int64_t end = (int64_t)band.rowEnd * job.width * 3;
    for (int64_t v = begin; v < end; ++v)
        job.sum[v] = (int32_t)((uint32_t)job.sum[v] + job.image[v]);
}

}  // namespace

int MP_MT_AccumulateRGB48(int width, int height, int32_t* sum, const uint16_t* image)
{
    if (!sum || !image || width < 1 || height < 1)
        return MP_SUCCESS;
    AccumulateJob job{width, sum, image};
    TaskFuncParams templ{};
    templ.job = &job;
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunBands(accumulateBand, &templ, height, threads > 0 ? threads : 1);
    return MP_SUCCESS;
}
