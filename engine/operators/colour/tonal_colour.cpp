/*
 * Puts each channel, or the luminance, of a 16-bit image through a tone function, for five
 * operators. Every entry point leaves on an empty size, keeps the input when a setting is not
 * finite, fills a job, prepares the tail and runs a worker over the rows. The sepia curve and the
 * three power tables are shared, and a table pass has to fill them before the pixel pass reads
 * them. Two operators differ only in the exponents they pass to one common table path.
 */
#include "engine/operators/colour/tonal_colour.h"

#include "engine/operators/colour/channel_power_luts.h"
#include "engine/operators/colour/colour_params.h"
#include "engine/operators/colour/colour_pixel_pass.h"
#include "engine/operators/colour/table_index.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// ---- Negative -------------------------------------------------------------

struct NegativeRow {
    static constexpr int kReach = 0;
    float3 operator()(int, float3 c) const { return float3{1.0f - c.x, 1.0f - c.y, 1.0f - c.z}; }
    void plain(int, const uint16_t* s, uint16_t* d) const
    {
        // 65,535 - s cannot leave the 16-bit range, and each channel is read before it is written,
        // so s and d may be one pixel.
        d[0] = (uint16_t)(65535 - s[0]);
        d[1] = (uint16_t)(65535 - s[1]);
        d[2] = (uint16_t)(65535 - s[2]);
    }
};

struct NegativeRows {
    NegativeRow at(int) const { return NegativeRow{}; }
};

void negativeWorker(TaskFuncParams task)
{
    MP_RunRows(task, NegativeRows{});
}

// ---- Sepia ----------------------------------------------------------------

struct SepiaJob : MP_OperatorJob {
    float lum[3];
    float tone[3];  // per-channel factors, mean 1
};

struct SepiaRow {
    static constexpr int kReach = 0;
    const SepiaJob& job;
    int64_t w[3];  // luminance weights, 14 fractional bits
    int64_t t[3];  // tone factors, x 16383

    float3 operator()(int, float3 c) const
    {
        const float l = job.lum[0] * c.x + job.lum[1] * c.y + job.lum[2] * c.z;
        // The index wraps here instead of clamping: a luminance of 1.5 gives 98,302, which wraps
        // to entry 32,766.
        const float w = MP_CurveLUT[MP_WrappedTableIndex(l)];
        const float lw = l * w;
        return float3{(1.0f - w) * c.x + lw * job.tone[0], (1.0f - w) * c.y + lw * job.tone[1],
                      (1.0f - w) * c.z + lw * job.tone[2]};
    }

    // Fixed point with 14 fractional bits. The luminance index is held to the
    // table: preset weights may sum above 1 (or below 0).
    void plain(int, const uint16_t* s, uint16_t* d) const
    {
        // Taken from all three channels before the loop writes any of them, which work in place
        // depends on.
        const int64_t v = std::clamp<int64_t>((s[0] * w[0] + s[1] * w[1] + s[2] * w[2]) >> 14, 0, 65535);
        const int64_t k = (int64_t)(MP_CurveLUT[v] * 16384.0f);
        for (int c = 0; c < 3; ++c) {
            // Tone first, then the mix with the source by k, where 16,384 is full strength. For v
            // = 32,768, a factor of 16,383, k = 8,192 and s = 40,000 this is (32,766 x 8,192 +
            // 8,192 x 40,000) >> 14 = 36,383. A tone factor above 1 can push bright pixels past
            // 65,535, hence the clamp.
            const int64_t out = ((((v * t[c]) >> 14) * k) + (16384 - k) * s[c]) >> 14;
            d[c] = (uint16_t)std::clamp<int64_t>(out, 0, 65535);
        }
    }
};

struct SepiaRows {
    const SepiaJob& job;
    SepiaRow at(int) const
    {
        SepiaRow row{job, {}, {}};
        for (int c = 0; c < 3; ++c) {
            row.w[c] = (int64_t)(job.lum[c] * 16384.0f);
            // A tone of 1 becomes 16,383 against a shift of 14 bits, so white toned at full
            // strength comes out as 65,531.
            row.t[c] = (int64_t)(job.tone[c] * 16383.0f);
        }
        return row;
    }
};

void sepiaWorker(TaskFuncParams task)
{
    MP_RunRows(task, SepiaRows{MP_JobOf<SepiaJob>(task)});
}

// ---- GammaColor and ColorBalance -----------------------------------------

struct PowerTableRow {
    static constexpr int kReach = 0;
    const uint16_t* s;
    float3 operator()(int x, float3) const
    {
        // The float pixel passed in is ignored, because the tables are indexed by the stored
        // 16-bit values. When source and destination are one buffer, the pixel at x must not have
        // been written yet.
        const uint16_t* p = s + 3 * (int64_t)x;
        return float3{MP_RedPowerLUT[p[0]], MP_GreenPowerLUT[p[1]], MP_BluePowerLUT[p[2]]};
    }
    void plain(int, const uint16_t* p, uint16_t* d) const
    {
        d[0] = MP_FloatToChannel(MP_RedPowerLUT[p[0]]);
        d[1] = MP_FloatToChannel(MP_GreenPowerLUT[p[1]]);
        d[2] = MP_FloatToChannel(MP_BluePowerLUT[p[2]]);
    }
    // Eight pixels: three gathers and the store of the float convention.
    MP_AVX2 static void effect(const mp_avx2::Channels8& v, __m256 out[3])
    {
        // Each index is a widened 16-bit value, so tables of 65,536 entries need no clamp. The
        // scale of 4 is the size of a float.
        out[0] = _mm256_i32gather_ps(MP_RedPowerLUT, v.r, 4);
        out[1] = _mm256_i32gather_ps(MP_GreenPowerLUT, v.g, 4);
        out[2] = _mm256_i32gather_ps(MP_BluePowerLUT, v.b, 4);
    }
    MP_AVX2 void effect8(int, const uint16_t* p, __m256 out[3]) const { effect(mp_avx2::loadPixels8(p), out); }
    MP_AVX2 void vector16(int, const uint16_t* p, uint16_t* d) const { mp_avx2::effectPixels16(*this, p, d); }
};

struct PowerTableRows {
    const MP_OperatorJob& job;
    PowerTableRow at(int y) const { return PowerTableRow{job.source + (int64_t)y * job.width * 3}; }
};

void powerTableWorker(TaskFuncParams task)
{
    MP_RunRows(task, PowerTableRows{MP_JobOf(task)});
}

// A setting of 0 gives an exponent of 1.995, 0.5 gives 1.0 (no change) and 1 gives 0.005, so a
// higher setting brightens.
float gammaOf(float setting)
{
    return (1.0f - setting) * 1.99f + 0.005f;
}

int runPowerTables(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
                   const float exponents[3])
{
    auto job = MP_ColourJobFor<MP_ChannelPowerJob>(width, height, source, destination);
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The exponents have to be in the job before the table pass, which builds the three tables
    // from them.
    for (int c = 0; c < 3; ++c)
        job.channelExponent[c] = exponents[c];
    MP_RunTablePass(MP_MT_CalcChannelPowerLUTs, &job, params, MP_TablePassBands());
    MP_RunColourPixelPass(powerTableWorker, &job, params, 8);
    return MP_SUCCESS;
}

// ---- SigmoidColor ---------------------------------------------------------

struct SigmoidJob : MP_OperatorJob {
    float gamma[3];
    float steepness[3];
};

struct SigmoidPixel {
    float gamma[3], k[3], s0[3], s1[3];

    float channel(int c, float x) const
    {
        const float y = std::pow(x, gamma[c]);
        const float s = 1.0f / (1.0f + std::exp(-(2.0f * y - 1.0f) * k[c]));
        // Rescaled so that 0 maps to 0 and 1 to 1, which the bare logistic only comes near. For k
        // = 4, s0 is 0.018 and s1 is 0.982, so y = 0.75 with s = 0.881 gives 0.895.
        return (s - s0[c]) / (s1[c] - s0[c]);
    }
    float3 operator()(float3 c) const { return float3{channel(0, c.x), channel(1, c.y), channel(2, c.z)}; }
};

void sigmoidWorker(TaskFuncParams task)
{
    const SigmoidJob& job = MP_JobOf<SigmoidJob>(task);
    SigmoidPixel pixel;
    for (int c = 0; c < 3; ++c) {
        pixel.gamma[c] = job.gamma[c];
        pixel.k[c] = job.steepness[c];
        // The logistic at y = 0 and y = 1, worked out once per task because it depends on the
        // steepness alone. At the least steepness, 1, the two are 0.269 and 0.731, so the divisor
        // in channel() stays well above 0.
        pixel.s0[c] = 1.0f / (1.0f + std::exp(job.steepness[c]));
        pixel.s1[c] = 1.0f / (1.0f + std::exp(-job.steepness[c]));
    }
    MP_RunPixelRows(task, pixel);
}

}  // namespace

int MP_calcPixelNegative(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // The layer row is its only setting: a damaged one has no effect.
    if (!MP_SettingsFinite({params->p[0][0], params->p[0][1]}))
        return MP_KeepInput(width, height, source, destination);
    auto job = MP_ColourJobFor<MP_OperatorJob>(width, height, source, destination);
    if (MP_PrepareOperatorTail(&job, params, 0) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunColourPixelPass(negativeWorker, &job, params, 8);
    return MP_SUCCESS;
}

int MP_calcPixelSepia(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float* tone = params->p[1] + 2;
    if (!MP_SettingsFinite({tone[0], tone[1], tone[2], params->lumr, params->lumg, params->lumb}) ||
        !MP_CurveRowFinite(params, 0))
        return MP_KeepInput(width, height, source, destination);

    auto job = MP_ColourJobFor<SepiaJob>(width, height, source, destination);
    job.lum[0] = params->lumr;
    job.lum[1] = params->lumg;
    job.lum[2] = params->lumb;
    // Tone components are held to 0 .. 1, so each factor lies in 1/3 .. 5/3.
    float t[3];
    for (int c = 0; c < 3; ++c)
        t[c] = std::clamp(tone[c], 0.0f, 1.0f);
    const float mean = (t[0] + t[1] + t[2]) / 3.0f;
    // Taking off the mean leaves only the tint: a grey tone gives a factor of 1 for each channel.
    // A tone of 1, 0.5, 0 has the mean 0.5 and gives 1.5, 1, 0.5.
    for (int c = 0; c < 3; ++c)
        job.tone[c] = t[c] - mean + 1.0f;
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunTablePass(MP_MT_CalcSplineLUTRow0, &job, params, MP_TablePassBands());
    MP_RunColourPixelPass(sepiaWorker, &job, params, 8);
    return MP_SUCCESS;
}

int MP_calcPixelGammaColor(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float* p[3] = {params->p[0], params->p[1], params->p[2]};
    if (!MP_SettingsFinite({p[0][0], p[1][0], p[2][0]}))
        return MP_KeepInput(width, height, source, destination);
    // Settings are held to 0 .. 1: an exponent below 0 would send black to
    // infinity.
    float exponents[3];
    for (int c = 0; c < 3; ++c)
        exponents[c] = gammaOf(std::clamp(p[c][0], 0.0f, 1.0f));
    return runPowerTables(width, height, source, destination, params, exponents);
}

int MP_calcPixelColorBalance(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float* p[3] = {params->p[0], params->p[1], params->p[2]};
    if (!MP_SettingsFinite({p[0][0], p[1][0], p[2][0]}))
        return MP_KeepInput(width, height, source, destination);
    float g[3], d[3], exponents[3];
    for (int c = 0; c < 3; ++c) {
        g[c] = gammaOf(p[c][0]);
        d[c] = std::fabs(1.0f - g[c]);
    }
    // d has no sign, so moving a slider either way from 0.5 lowers the other two exponents. Red at
    // 0.25 with the others at 0.5 gives g = 1.4975 and d = 0.4975, so the exponents are 1.4975,
    // 0.75125 and 0.75125. The lower bound keeps them from going negative: three settings of 1
    // would give 0.005 - 0.995 = -0.99.
    exponents[0] = std::clamp(g[0] - (d[1] + d[2]) / 2.0f, 0.0f, 4.0f);
    exponents[1] = std::clamp(g[1] - (d[0] + d[2]) / 2.0f, 0.0f, 4.0f);
    exponents[2] = std::clamp(g[2] - (d[0] + d[1]) / 2.0f, 0.0f, 4.0f);
    return runPowerTables(width, height, source, destination, params, exponents);
}

int MP_calcPixelSigmoidColor(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    for (int r = 0; r < 6; ++r)
        if (!MP_SettingsFinite({params->p[r][0]}))
            return MP_KeepInput(width, height, source, destination);
    auto job = MP_ColourJobFor<SigmoidJob>(width, height, source, destination);
    // Settings come in pairs, gamma in row 2c and steepness in row 2c + 1. A 0.5 in both gives a
    // gamma of 1 and a steepness of 2.5; the full ranges are 0.5 .. 1.5 and 1 .. 4.
    for (int c = 0; c < 3; ++c) {
        // Held to the slider range: a steepness of 0 would divide by zero.
        job.gamma[c] = 1.5f - std::clamp(params->p[2 * c][0], 0.0f, 1.0f);
        job.steepness[c] = 3.0f * std::clamp(params->p[2 * c + 1][0], 0.0f, 1.0f) + 1.0f;
    }
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunColourPixelPass(sigmoidWorker, &job, params, 8);
    return MP_SUCCESS;
}
