/*
 * Darkens each pixel by a factor per channel that depends on its row alone. The entry function
 * fills a job, MP_PrepareOperatorTail completes it, and the plain or the masked worker then runs
 * over bands of rows. UnderWaterRows works out the three factors once per row, and UnderWaterRow
 * applies them to the pixels with an integer multiply and shift.
 */
#include "engine/operators/creative/under_water.h"

#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"

#include <cstdint>

namespace {

struct UnderWaterJob : MP_OperatorJob {
    float depth = 0.0f;  // at the top row
};

// 14-bit factor of an absorption clamped to [0, 1]; a depth that is not a
// number absorbs nothing.
inline int keptFactor(float absorption)
{
    const float a = MP_ClampFloat(absorption, 0.0f, 1.0f);
    return a >= 0.0f ? 16384 - (int)(a * 16384.0f) : 16384;
}

// One row: each channel keeps (c x f) >> 14 of its 16-bit value.
struct UnderWaterRow {
    static constexpr int kReach = 0;
    const uint16_t* s;  // the row's source pixels
    int f[3];
    // The product fits an int: 65,535 x 16,384 is about 1.07 billion. A factor of 16,384 returns
    // the value unchanged.
    int kept(int x, int c) const { return ((int)s[3 * (int64_t)x + c] * f[c]) >> 14; }
    void plain(int x, const uint16_t*, uint16_t* d) const
    {
        d[0] = (uint16_t)kept(x, 0);
        d[1] = (uint16_t)kept(x, 1);
        d[2] = (uint16_t)kept(x, 2);
    }
    float3 operator()(int x, float3) const
    {
        return {MP_ChannelToFloat((uint16_t)kept(x, 0)), MP_ChannelToFloat((uint16_t)kept(x, 1)),
                MP_ChannelToFloat((uint16_t)kept(x, 2))};
    }
};

struct UnderWaterRows {
    const UnderWaterJob& job;
    UnderWaterRow at(int y) const
    {
        // With depth 0, the middle row has g = 0.1: red absorbs 0.15 and gets the factor 13,927,
        // while green and blue are still negative, clamp to 0 and keep 16,384.
        const float g = (float)y / (float)job.height * 0.2f + job.depth;
        return {job.source + (int64_t)y * job.width * 3,
                {keptFactor(g * 1.5f), keptFactor((g - 0.25f) * 1.5f), keptFactor((g - 0.5f) * 1.5f)}};
    }
};

void MP_UnderWaterWorker(TaskFuncParams band)
{
    MP_PlainRows(band, UnderWaterRows{MP_JobOf<UnderWaterJob>(band)});
}

void MP_UnderWaterMaskedWorker(TaskFuncParams band)
{
    MP_MaskedRows(band, UnderWaterRows{MP_JobOf<UnderWaterJob>(band)});
}

}  // namespace

int MP_calcPixelUnderWater(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    // An empty picture leaves here, before params is read and before a row could divide by height.
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    UnderWaterJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.depth = params->p[0][0];
    if (MP_PrepareOperatorTail(&job, params, 1) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunEffectRounds(job.masked ? MP_UnderWaterMaskedWorker : MP_UnderWaterWorker, &job, params);
    return MP_SUCCESS;
}
