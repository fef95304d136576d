#include "engine/operators/painting/oil_paint.h"

#include "engine/compute/kernel_shape.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>

namespace {

struct OilJob : MP_OperatorJob {
    const MP_Params* block = nullptr;
    int step = 1;
    int panorama = 0;
};

// Sums over the grid samples of pixel (x, y): count, channel sums and the
// number of samples whose channel sum lies below `centreSum`.
struct OilSamples {
    int n = 0;
    int below = 0;
    int64_t sum[3] = {0, 0, 0};
};

inline OilSamples sampleAt(const OilJob& job, int x, int y, int centreSum)
{
    const int width = job.width;
    const int rr = job.radius;
    const int s = job.step;
    OilSamples out;
    int dy = -rr;
    if (job.panorama)
        dy = std::max(-rr, -y);
    else if (y + dy < 0)
        dy += (-(y + dy) + s - 1) / s * s;
    const int bottom = std::min(rr, job.height - 1 - y);
    for (; dy <= bottom; dy += s) {
        const int h = MP_PaintingHalfWidth(job.block, dy);
        const uint16_t* row = job.source + (int64_t)(y + dy) * width * 3;
        auto add = [&](int column) {
            const uint16_t* p = row + 3 * (int64_t)column;
            out.sum[0] += p[0];
            out.sum[1] += p[1];
            out.sum[2] += p[2];
            if ((int)p[0] + p[1] + p[2] < centreSum)
                ++out.below;
            ++out.n;
        };
        if (job.panorama) {
            for (int dx = -h; dx <= h; dx += s)
                add(MP_WrapIndex(x + dx, width));
        } else {
            int dx = -h;
            if (x + dx < 0)
                dx += (-(x + dx) + s - 1) / s * s;
            const int right = std::min(h, width - 1 - x);
            for (; dx <= right; dx += s)
                add(x + dx);
        }
    }
    return out;
}

// Keep the centre unless it lies in the darkest or brightest quarter. A
// grid that misses a tiny image altogether has no mean and keeps it too.
inline bool keepsCentre(const OilSamples& samples)
{
    return samples.n == 0 || (samples.below > (samples.n >> 2) && samples.below < ((3 * samples.n) >> 2));
}

struct OilRow {
    const OilJob& job;
    int y;

    float3 operator()(int x, float3 c) const
    {
        const OilSamples samples = sampleAt(job, x, y, (int)((c.x + c.y + c.z) * 65535.0f));
        if (keepsCentre(samples))
            return c;
        const float n = (float)samples.n;
        return float3{(float)samples.sum[0] * MP_FLOAT_PIXEL_UNIT / n, (float)samples.sum[1] * MP_FLOAT_PIXEL_UNIT / n,
                      (float)samples.sum[2] * MP_FLOAT_PIXEL_UNIT / n};
    }
    void plain(int x, const uint16_t* s, uint16_t* d) const
    {
        const OilSamples samples = sampleAt(job, x, y, (int)s[0] + s[1] + s[2]);
        if (keepsCentre(samples)) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            return;
        }
        const float inverse = 1.0f / (float)samples.n;
        d[0] = (uint16_t)(int)((float)samples.sum[0] * inverse);
        d[1] = (uint16_t)(int)((float)samples.sum[1] * inverse);
        d[2] = (uint16_t)(int)((float)samples.sum[2] * inverse);
    }
};

struct OilRows {
    const OilJob& job;
    OilRow at(int y) const { return OilRow{job, y}; }
};

void oilWorker(TaskFuncParams task)
{
    MP_RunRows(task, OilRows{MP_JobOf<OilJob>(task)});
}

}  // namespace

int MP_calcPixelOilpaint(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->previewscalingfactor, params->unit_kernel_multiplier,
                            params->cpu_loopstep_mulitplier}))
        return MP_KeepInput(width, height, source, destination);
    // lx reaches 500 rows: a larger radius from a preset would read past it.
    int rr = MP_PaintingReach(params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    const int step = std::max(1, MP_calcLoopstep(params->loopstep, rr, params));
    rr = std::max(rr - rr % step, 1);

    const uint64_t bytes = MP_ImageBytes(width, height, 6);
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    OilJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = scratch;
    job.radius = rr;
    job.block = params;
    job.step = step;
    job.panorama = MP_UI_GetPanoramaMode();
    if (MP_PrepareOperatorTail(&job, params, 1) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunPaintingRows(oilWorker, &job, params, height);
    MP_CopyScratchToDestination(scratch, destination, bytes);
    return MP_SUCCESS;
}
