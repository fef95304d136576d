/*
 * Levels a picture from statistics of its own samples. Both drivers end in runBalance, which
 * derives a black and a white level per channel, fills the shared integer tables from them and
 * then runs the rows. Unmasked rows go through the vector stretch, where it is on, and the tables;
 * masked rows use the float formula of BalancePixel. The tables are global state that a run
 * overwrites, so they must be filled before its row pass starts.
 */
#include "engine/operators/colour/balance_shadow_light.h"

#include "engine/float_to_int.h"
#include "engine/operators/colour/bw_point.h"
#include "engine/operators/colour/bw_point_avx2.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>

namespace {

struct BalanceJob : MP_OperatorJob {
    MP_BalanceLevels levels;
};

// The unclamped stretch of the masked pass.
struct BalancePixel {
    float black[3];
    float range[3];

    explicit BalancePixel(const MP_BalanceLevels& levels)
    {
        for (int c = 0; c < 3; ++c) {
            black[c] = levels.black[c];
            range[c] = levels.white[c] - levels.black[c];
        }
    }

    // The range is above 0 because MP_CalcBalanceLevels puts white above black. Values outside the
    // levels leave 0..1 here: with levels 0.1 and 0.9, an input of 0 gives -0.125.
    float3 operator()(float3 v) const
    {
        return float3{(v.x - black[0]) / range[0], (v.y - black[1]) / range[1], (v.z - black[2]) / range[2]};
    }
};

void balanceTableWorker(TaskFuncParams task)
{
    const BalanceJob& job = MP_JobOf<BalanceJob>(task);
    for (int c = 0; c < 3; ++c) {
        const float black = job.levels.black[c];
        const float range = job.levels.white[c] - black;
        int32_t* table = MP_SharedIntTables[c];
        // The row range of this task counts table entries, not picture rows.
        for (int i = task.rowBegin; i < task.rowEnd; ++i)
            table[i] = MP_FloatToChannel(((float)i * MP_FLOAT_PIXEL_UNIT - black) / range);
    }
}

void balanceWorker(TaskFuncParams task)
{
    const BalanceJob& job = MP_JobOf<BalanceJob>(task);
    if (job.masked) {
        MP_MaskedRows(task, mp_rows::PixelRows<BalancePixel>{BalancePixel(job.levels)});
        return;
    }
    // Positions count 16-bit values, three a pixel, so i starts on a red value.
    int64_t i = (int64_t)task.rowBegin * job.width * 3;
    const int64_t end = (int64_t)task.rowEnd * job.width * 3;
    if (MP_OperatorVectorPath()) {
        const BalancePixel stretch(job.levels);
        // The span returns how many values it has done, and the table loop takes over from there.
        // That count has to be a multiple of three, or the loop would put red values through the
        // wrong table.
        i += bw_avx2::stretchSpan<true, false>(job.source + i, job.destination + i, end - i, stretch.black,
                                               stretch.range);
    }
    MP_ApplyChannelTables(job.source, job.destination, i, end, MP_SharedIntTables[0], MP_SharedIntTables[1],
                          MP_SharedIntTables[2]);
}

float balanceClamp(float v, float lo, float hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

int runBalance(int width, int height, uint16_t* source, uint16_t* destination, MP_Params* params, bool perChannel)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Only the sliders this driver reads are tested, so a bad number in a later row does not stop
    // the two-slider form.
    const int sliders = perChannel ? 6 : 2;
    for (int row = 0; row < sliders; ++row)
        if (!MP_SettingsFinite({params->p[row][0]}))
            return MP_KeepInput(width, height, source, destination);

    BalanceJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    // The statistics must be finished before the row pass, which overwrites the samples when
    // source and destination are one buffer.
    job.levels = MP_CalcBalanceLevels(width, height, source, params, perChannel);
    MP_RunTablePass(balanceTableWorker, &job, params, MP_TablePassBands());
    if (MP_PrepareOperatorTail(&job, params, perChannel ? 6 : 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunMainPass(balanceWorker, &job, params, height, MP_MainPassWaves(height, (float)(threads * 64)),
                   MP_OperatorBands(), 8);
    return MP_SUCCESS;
}

}  // namespace

int MP_BalanceSampleStep(int width, int height)
{
    // The shorter side decides: 4000 x 900 gives step 2, though its long side alone would give 4.
    const int m = std::min(width, height);
    return m <= 500 ? 1 : (m <= 1000 ? 2 : (m <= 1500 ? 3 : 4));
}

MP_BalanceLevels MP_CalcBalanceLevels(int width, int height, const uint16_t* source, const MP_Params* params,
                                      bool perChannel)
{
    MP_BalanceLevels levels;
    const int g = MP_BalanceSampleStep(width, height);
    levels.step = g;
    // Rounded up because sampling starts at 0: five pixels at step 2 are read at 0, 2 and 4.
    levels.samples = (int64_t)((height + g - 1) / g) * ((width + g - 1) / g);

    // Amounts: one pair for all channels, or each channel's own pair.
    float shadow[3], highlight[3];
    for (int c = 0; c < 3; ++c) {
        const int row = perChannel ? 2 * c : 0;
        shadow[c] = 2.0f * params->p[row][0];
        highlight[c] = 2.0f * params->p[row + 1][0];
    }
    // The thresholds are common to all channels, so the largest amount sets them. Each channel's
    // own amount acts at the end, when its levels are mixed.
    const float as = std::max({shadow[0], shadow[1], shadow[2]});
    const float ah = std::max({highlight[0], highlight[1], highlight[2]});

    int32_t counters[MP_BW_TABLE_SIZE] = {};
    for (int y = 0; y < height; y += g) {
        const uint16_t* row = source + (int64_t)y * width * 3;
        for (int x = 0; x < width; x += g) {
            const uint16_t* p = row + 3 * (int64_t)x;
            // The factor lies just under a third, so a grey of 100 counts at level 99 and a full
            // white at 65534, inside the table.
            const unsigned mean = MP_TruncToU16((float)(p[0] + p[1] + p[2]) * 0.33333f);
            ++counters[mean];
        }
    }
    const float n = (float)levels.samples;
    const int64_t nb = MP_TruncToInt(as * 0.0025f * n);
    const int64_t nw = MP_TruncToInt((1.0f - ah * 0.0025f) * n);
    // These starting values survive only when extreme amounts push nb above the sample count or nw
    // below 0.
    int kb = 65535;
    int kw = 0;
    int64_t below = 0;
    bool blackFound = false;
    // kb is the first level whose running count reaches nb, kw the last with at most nw samples
    // below it. Take 1,000 samples at amount 1, so nb = 2 and nw = 997, with 5 at level 100, 990
    // at 200 and 5 at 300: kb becomes 100, and kw becomes 300, as 995 samples lie below it.
    for (int k = 0; k < MP_BW_TABLE_SIZE; ++k) {
        if (below <= nw)
            kw = k;
        below += counters[k];
        if (!blackFound && below >= nb) {
            kb = k;
            blackFound = true;
        }
    }
    const float lb = (float)kb / 65535.0f;
    const float lw = (float)kw / 65535.0f;

    // Sums in double, since adding millions of small values in float would lose their low digits.
    double darkSum[3] = {0.0, 0.0, 0.0}, brightSum[3] = {0.0, 0.0, 0.0};
    int64_t dark = 0, bright = 0;
    for (int y = 0; y < height; y += g) {
        const uint16_t* row = source + (int64_t)y * width * 3;
        for (int x = 0; x < width; x += g) {
            const float3 v = MP_PixelToFloat(row + 3 * (int64_t)x);
            const float q = (v.x + v.y + v.z) * 0.33333f;
            const float c[3] = {v.x, v.y, v.z};
            // A sample can be both dark and bright.
            if (q <= lb) {
                for (int k = 0; k < 3; ++k)
                    darkSum[k] += c[k];
                ++dark;
            }
            if (q >= lw) {
                for (int k = 0; k < 3; ++k)
                    brightSum[k] += c[k];
                ++bright;
            }
        }
    }
    float d[3], b[3];
    for (int c = 0; c < 3; ++c) {
        // An empty dark set is possible even when kb was found, because the level drops the
        // fraction of the mean. In a uniform grey of 100, q is about 99.999 / 65535 and lb is 99 /
        // 65535, so no sample is dark. The fallbacks 0 and 1 leave their end of the scale
        // unstretched.
        d[c] = dark > 0 ? (float)(darkSum[c] / (double)dark) : 0.0f;
        b[c] = bright > 0 ? (float)(brightSum[c] / (double)bright) : 1.0f;
    }

    float darkTarget[3], brightTarget[3];
    if (perChannel) {
        std::copy(d, d + 3, darkTarget);
        std::copy(b, b + 3, brightTarget);
    } else {
        // Both exponents stay between 0 and 1, which moves the targets outwards and softens the
        // stretch. With all dark averages at 0.2, E is 0.2 and the target is 1 - 0.8^0.8, about
        // 0.16; bright averages of 0.8 rise to about 0.84.
        const float E = balanceClamp(std::max({d[0], d[1], d[2]}), 0.001f, 0.999f);
        const float P = balanceClamp(std::min({b[0], b[1], b[2]}), 0.001f, 0.999f);
        for (int c = 0; c < 3; ++c) {
            darkTarget[c] = 1.0f - powf(1.0f - d[c], 1.0f - E);
            brightTarget[c] = powf(b[c], P);
        }
    }
    for (int c = 0; c < 3; ++c) {
        // Amounts above 1 only widen the sampled fraction; the mix stops at the full target.
        // Amount 0 gives the levels 0 and 1.
        const float ks = std::min(1.0f, shadow[c]);
        const float kh = std::min(1.0f, highlight[c]);
        levels.black[c] = ks * darkTarget[c];
        levels.white[c] = kh * brightTarget[c] + (1.0f - kh);
        // Equal or crossed levels would make the range 0 or negative. The small gap keeps the
        // division valid and turns the channel into nearly a hard threshold at black.
        if (levels.black[c] >= levels.white[c])
            levels.white[c] = levels.black[c] + 0.001f;
    }
    return levels;
}

int MP_calcPixelBalanceShadowLight(int width, int height, unsigned short* source, unsigned short* destination, int,
                                   int, MP_Params* params)
{
    return runBalance(width, height, source, destination, params, false);
}

int MP_calcPixelBalanceRGBShadowLight(int width, int height, unsigned short* source, unsigned short* destination,
                                      int, int, MP_Params* params)
{
    return runBalance(width, height, source, destination, params, true);
}
