/*
 * Supplies the numeric steps around a region fill: a depth limit, colour sums and pixel counts per
 * region, and a pass that paints each pixel with its region's mean. The sums must be complete
 * before the mean pass, which divides them by the counts through the labels.
 */
#include "engine/operators/painting/region_fill.h"

#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/params.h"

#include <cmath>

int MP_RegionDepthLimit(float size, float previewScale)
{
    // A scale that is not finite becomes 0, which leaves a limit of 1. At size 1, scale 1 gives
    // 1001 and scale 0.5 gives 251, as the limit follows the picture's area.
    const float scale = std::isfinite(previewScale) ? previewScale : 0.0f;
    const double limit = (double)(powf(MP_PaintingUnit(size), 1.2f) * 1000.0f * powf(scale, 2.0f) + 1.0f);
    // The negated test also catches NaN and infinity before the conversion to int.
    if (!(limit < 2.0e9))
        return 2000000000;
    return limit < 1.0 ? 1 : (int)limit;
}

void MP_SumRegions(int width, int height, const uint16_t* source, const int32_t* labels, int regions,
                   float* sums, int32_t* counts)
{
    for (int r = 0; r < regions; ++r) {
        sums[3 * (int64_t)r] = sums[3 * (int64_t)r + 1] = sums[3 * (int64_t)r + 2] = 0.0f;
        counts[r] = 0;
    }
    const int64_t pixels = (int64_t)width * height;
    // Each label must lie in 0 to regions - 1, since it indexes both arrays directly; a leftover
    // -1 would write in front of them.
    for (int64_t i = 0; i < pixels; ++i) {
        float* s = sums + 3 * (int64_t)labels[i];
        s[0] += (float)source[3 * i];
        s[1] += (float)source[3 * i + 1];
        s[2] += (float)source[3 * i + 2];
        ++counts[labels[i]];
    }
}

void MP_ReportRegionProgress(float done)
{
    MP_ReportOperatorProgress(done);
}

namespace {

struct MeanRow {
    static constexpr int kReach = 0;
    const MP_RegionMeanJob& job;
    const int32_t* labels;

    float3 operator()(int x, float3 c) const
    {
        (void)c;
        const int32_t r = labels[x];
        const float* s = job.sums + 3 * (int64_t)r;
        // Both forms are the same factor except for float rounding, so swapping them can change
        // the last bits of the result.
        const float k = job.unitFirst ? (1.0f / (float)job.counts[r]) * MP_FLOAT_PIXEL_UNIT
                                      : MP_FLOAT_PIXEL_UNIT / (float)job.counts[r];
        return float3{s[0] * k, s[1] * k, s[2] * k};
    }
    void plain(int x, const uint16_t* s, uint16_t* d) const
    {
        (void)s;
        const int32_t r = labels[x];
        const float* sum = job.sums + 3 * (int64_t)r;
        // The count is at least 1 here, because the pixel being painted was itself counted in its
        // region.
        const float k = 1.0f / (float)job.counts[r];
        d[0] = (uint16_t)(int)(sum[0] * k);
        d[1] = (uint16_t)(int)(sum[1] * k);
        d[2] = (uint16_t)(int)(sum[2] * k);
    }
};

struct MeanRows {
    const MP_RegionMeanJob& job;
    MeanRow at(int y) const { return MeanRow{job, job.labels + (int64_t)y * job.width}; }
};

void meanWorker(TaskFuncParams task)
{
    const MP_RegionMeanJob& job = MP_JobOf<MP_RegionMeanJob>(task);
    MP_RunRows(task, MeanRows{job});
}

}  // namespace

void MP_RunRegionMeanPass(MP_RegionMeanJob* job, MP_Params* params)
{
    MP_RunPaintingRows(meanWorker, job, params, job->height, MP_PROGRESS_NEVER);
}
