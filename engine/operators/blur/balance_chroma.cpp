#include "engine/operators/blur/balance_chroma.h"

#include "engine/operators/blur/hue_sectors.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace {

struct BalanceChromaJob : MP_OperatorJob {
    float strength = 0.0f;  // s
    int iterations = 1;     // n
    float exponent = 1.25f; // e
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

struct BalanceChromaPixel {
    const BalanceChromaJob& job;

    float3 operator()(float3 c) const
    {
        const float lr = job.lumr, lg = job.lumg, lb = job.lumb;
        const float Y0 = c.x * lr + c.y * lg + c.z * lb;
        const float g = std::min(1.0f, 15.0f * Y0);
        const float o = 1.0f - g;
        float r = c.x, gr = c.y, b = c.z;
        for (int i = 0; i < job.iterations; ++i) {
            const float Y = r * lr + gr * lg + b * lb;
            const float qr = r * r + 0.001f, qg = gr * gr + 0.001f, qb = b * b + 0.001f;
            // Weights from a preset may put Y above 1; no shave then rather than a NaN.
            const float D = std::sqrt(std::max(0.0f, 1.0f - Y) / (qr * qr + qg * qg + qb * qb)) * job.strength;
            const float r1 = std::max(0.001f, r - D * qr);
            const float g1 = std::max(0.001f, gr - D * qg);
            const float b1 = std::max(0.001f, b - D * qb);
            const float t = Y * g / (r1 * lr + g1 * lg + b1 * lb);
            r = std::min(1.0f, o * r + r1 * t);
            gr = std::min(1.0f, o * gr + g1 * t);
            b = std::min(1.0f, o * b + b1 * t);
        }
        const float Tr = MP_PowerLUT[MP_UnitTableIndex(r)];
        const float Tg = MP_PowerLUT[MP_UnitTableIndex(gr)];
        const float Tb = MP_PowerLUT[MP_UnitTableIndex(b)];
        const float S = Tr + Tg + Tb;
        const float q = S > 0.0f ? (r + gr + b) / S : 1.0f;
        const float A = MP_CurveLUT[MP_UnitTableIndex(Y0)];
        return float3{(1.0f - A) * c.x + A * std::min(1.0f, Tr * q), (1.0f - A) * c.y + A * std::min(1.0f, Tg * q),
                      (1.0f - A) * c.z + A * std::min(1.0f, Tb * q)};
    }
};

}  // namespace

void MP_MT_CalcBalanceChromaLUTs(TaskFuncParams task)
{
    const float e = MP_JobOf<BalanceChromaJob>(task).exponent;
    const float factor = 1.0f / powf(logf(2.0f), e);
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_PowerLUT[i] = powf(logf((float)i * (1.0f / 65535.0f) + 1.0f), e) * factor;
    MP_MT_CalcSplineLUTRow2(task);
}

void MP_BalanceChromaWorker(TaskFuncParams task)
{
    const BalanceChromaPixel pixel{MP_JobOf<BalanceChromaJob>(task)};
    MP_PlainRows(task, mp_rows::PixelRows<BalanceChromaPixel>{pixel});
}

void MP_BalanceChromaMaskedWorker(TaskFuncParams task)
{
    const BalanceChromaPixel pixel{MP_JobOf<BalanceChromaJob>(task)};
    MP_MaskedRows(task, mp_rows::PixelRows<BalanceChromaPixel>{pixel});
}

int MP_calcPixelBalanceChroma(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0]}))
        return MP_KeepInput(width, height, source, destination);
    BalanceChromaJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Values from a preset beyond the slider would overflow the table's 1 / ln(2)^e.
    job.strength = std::clamp(params->p[0][0], 0.0f, 1.0f) * 0.1f;
    // 1 .. 20 iterations, whatever a preset holds.
    job.iterations = std::clamp((int)(std::clamp(params->p[1][0], 0.0f, 1.0f) * 19.0f + 0.1f) + 1, 1, 20);
    job.exponent = ((job.strength * 1.5f * (float)job.iterations) / 20.0f + 0.5f - 0.375f) * 10.0f;
    job.lumr = params->lumr;
    job.lumg = params->lumg;
    job.lumb = params->lumb;
    MP_RunTablePass(MP_MT_CalcBalanceChromaLUTs, &job, params, std::max(1, MP_UI_GetIdealThreadCount()));
    MP_RunRounds(job.masked ? MP_BalanceChromaMaskedWorker : MP_BalanceChromaWorker, &job, params, height,
                 MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_WAVE);
    return MP_SUCCESS;
}
