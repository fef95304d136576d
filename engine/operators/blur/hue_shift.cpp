#include "engine/operators/blur/hue_operators.h"
#include "engine/operators/blur/hue_sectors.h"

#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <cmath>

namespace {

float* const kPow01 = MP_CurveLUT;
float* const kPow06 = MP_DiffPowerLUT;
float* const kPow08 = MP_DiffPowerLUT + MP_OPERATOR_LUT_SIZE;
float* const kRoot = MP_RangeWeightLUT;

struct HueShiftJob : MP_OperatorJob {
    float angles[6] = {};
};

// The plain worker reads the blue sector's tent^0.5 from the root table, the
// masked one takes the square root exactly.
template <bool ExactBlueRoot>
struct HueShiftPixel {
    const HueShiftJob& job;

    float3 operator()(float3 c) const
    {
        const MP_SquaredHsv hsv = MP_HsvOfSquares(c.x * c.x, c.y * c.y, c.z * c.z);
        const MP_HueSector sector = MP_HueSectorOf(hsv.h, 1.0f / 30.0f);
        float w = sector.tent;
        switch (sector.index) {
        case 2: w = kPow08[MP_UnitTableIndex(w)]; break;
        case 3:
        case 5: w = kPow06[MP_UnitTableIndex(w)]; break;
        case 4: w = ExactBlueRoot ? std::sqrt(std::max(0.0f, w)) : kRoot[MP_UnitTableIndex(w)]; break;
        default: break;
        }
        float h = hsv.h + job.angles[sector.index];
        if (h < 0.0f)
            h += 360.0f;
        if (h >= 360.0f)
            h -= 360.0f;
        const float S = std::clamp(hsv.s, 0.001f, 1.0f);
        const float k = w * kPow01[MP_UnitTableIndex(S)];

        const float V = hsv.v;
        const float sixth = h / 60.0f;
        const int i = std::min(5, (int)std::floor(sixth));
        const float f = sixth - (float)i;
        const float P = V * (1.0f - S), Q = V * (1.0f - f * S), U = V * (1.0f - (1.0f - f) * S);
        float r2 = V, g2 = P, b2 = Q;
        switch (i) {
        case 0: r2 = V; g2 = U; b2 = P; break;
        case 1: r2 = Q; g2 = V; b2 = P; break;
        case 2: r2 = P; g2 = V; b2 = U; break;
        case 3: r2 = P; g2 = Q; b2 = V; break;
        case 4: r2 = U; g2 = P; b2 = V; break;
        default: break;
        }
        const float r = kRoot[MP_UnitTableIndex(r2)], g = kRoot[MP_UnitTableIndex(g2)],
                    b = kRoot[MP_UnitTableIndex(b2)];
        return float3{k * r + (1.0f - k) * c.x, k * g + (1.0f - k) * c.y, k * b + (1.0f - k) * c.z};
    }
};

}  // namespace

void MP_MT_CalcHueShiftLUTs(TaskFuncParams task)
{
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float x = (float)i * (1.0f / 65535.0f);
        kPow01[i] = powf(x, 0.1f);
        kPow06[i] = powf(x, 0.6f);
        kPow08[i] = powf(x, 0.8f);
        kRoot[i] = sqrtf(x);
    }
}

void MP_HueShiftWorker(TaskFuncParams task)
{
    const HueShiftPixel<false> pixel{MP_JobOf<HueShiftJob>(task)};
    MP_PlainRows(task, mp_rows::PixelRows<HueShiftPixel<false>>{pixel});
}

void MP_HueShiftMaskedWorker(TaskFuncParams task)
{
    const HueShiftPixel<true> pixel{MP_JobOf<HueShiftJob>(task)};
    MP_MaskedRows(task, mp_rows::PixelRows<HueShiftPixel<true>>{pixel});
}

int MP_calcPixelHueShift(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    HueShiftJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    for (int i = 0; i < 6; ++i) {
        // A preset's NaN or infinite slider turns nothing.
        const float angle = params->p[i][0] * 360.0f - 180.0f;
        job.angles[i] = std::isfinite(angle) ? std::clamp(angle, -180.0f, 180.0f) : 0.0f;
    }
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunTablePass(MP_MT_CalcHueShiftLUTs, &job, params, MP_TablePassBands());
    MP_RunEffectRounds(job.masked ? MP_HueShiftMaskedWorker : MP_HueShiftWorker, &job, params);
    return MP_SUCCESS;
}
