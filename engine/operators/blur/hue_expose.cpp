#include "engine/operators/blur/hue_operators.h"
#include "engine/operators/blur/hue_sectors.h"

#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <cmath>

namespace {

struct HueExposeJob : MP_OperatorJob {
    float amounts[6] = {};
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

struct HueExposePixel {
    const HueExposeJob& job;

    float3 operator()(float3 c) const
    {
        const float Y = job.lumr * c.x + job.lumg * c.y + job.lumb * c.z;
        const MP_SquaredHsv hsv = MP_HsvOfSquares(c.x * c.x, c.y * c.y, c.z * c.z);
        // This operator's 1/30 is the float 0.0333333, a little below 1/30.
        const MP_HueSector sector = MP_HueSectorOf(hsv.h, 0.0333333f);
        const float w = std::max(0.0f, sector.tent);
        const float F = ((std::sqrt(w) * hsv.s * job.amounts[sector.index] + 1.0f) * Y) / (Y + 0.001f);
        return float3{std::clamp(c.x * F, 0.0f, 1.0f), std::clamp(c.y * F, 0.0f, 1.0f),
                      std::clamp(c.z * F, 0.0f, 1.0f)};
    }
};

}  // namespace

void MP_HueExposeWorker(TaskFuncParams task)
{
    const HueExposePixel pixel{MP_JobOf<HueExposeJob>(task)};
    MP_PlainRows(task, mp_rows::PixelRows<HueExposePixel>{pixel});
}

void MP_HueExposeMaskedWorker(TaskFuncParams task)
{
    const HueExposePixel pixel{MP_JobOf<HueExposeJob>(task)};
    MP_MaskedRows(task, mp_rows::PixelRows<HueExposePixel>{pixel});
}

int MP_calcPixelHueExpose(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    HueExposeJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    for (int i = 0; i < 6; ++i) {
        const float amount = params->p[i][0] * 2.0f - 1.0f;
        job.amounts[i] = std::isfinite(amount) ? amount : 0.0f;
    }
    job.lumr = params->lumr;
    job.lumg = params->lumg;
    job.lumb = params->lumb;
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunEffectRounds(job.masked ? MP_HueExposeMaskedWorker : MP_HueExposeWorker, &job, params);
    return MP_SUCCESS;
}
