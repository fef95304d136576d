// Time of day and season: Daytime relights the picture for an hour of the
// day (a colour temperature and a daylight level from two hour tables), and
// Yeartime gives it a season's colours as a chain of three steps.

#include "engine/operators/styles/style_chain.h"
#include "engine/operators/styles/style_operators.h"

#include "engine/filters/spline_curve.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/statistics/luminance_stats.h"
#include "engine/statistics/white_value.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Temperature share and daylight level for the hours 0 to 24.
const float kDaytimeTemperature[25] = {0.25f, 0.25f, 0.26f, 0.28f,   0.32f,   0.38f, 0.43f, 0.42f, 0.41f,
                                       0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                       0.35f, 0.31f, 0.28f, 0.26f,   0.25f,   0.25f, 0.25f};
const float kDaytimeLight[25] = {0.0f,  0.08f, 0.15f, 0.3f,  0.55f, 0.7f,  0.8f,  0.86f, 0.92f,
                                 0.95f, 0.98f, 1.01f, 1.0f,  0.98f, 0.95f, 0.91f, 0.86f, 0.8f,
                                 0.7f,  0.55f, 0.3f,  0.15f, 0.08f, 0.0f,  0.0f};

// The tables of a run, Daytime's own, so that a table whose settings have
// not changed since the last run is not built again: the mask (16 bits), the
// light values, the toned values, and for the vector form, for each channel,
// a source value's toned value (low half) beside the light value of its
// shifted toned value (high half): one read where the tables need two, the
// second dependent on the first.
enum { kDaytimeTableEntries = 65536 };
alignas(64) uint16_t g_daytimeMask16[kDaytimeTableEntries];
alignas(64) int32_t g_daytimeLight[kDaytimeTableEntries];
alignas(64) int32_t g_daytimeToned[kDaytimeTableEntries];
alignas(64) uint32_t g_daytimeToneLight[3][kDaytimeTableEntries];

// What the tables were last built for (compared bit for bit).
struct DaytimeTableKeys {
    bool mask = false, light = false, tone = false, toneLight = false;
    float maskCurve[12] = {};
    float lightExponent = 0.0f;
    float toneExponent = 0.0f;
    float toneLightExponents[2] = {};
    int toneLightFactors[3] = {};
};
DaytimeTableKeys g_daytimeKeys;

struct DaytimeJob : MP_OperatorJob {
    int gain16[3] = {};
    int mean16 = 0;
    int weight[3] = {};      // luminance weights, 14-bit fixed point
    float lightExponent = 1.0f;
    float toneExponent = 1.0f;
    float maskX[6] = {};
    float maskY[6] = {};
    // Whether the 32-bit luminance sum of the vector form holds the scalar
    // form's 64-bit one: non-negative weights summing to at most 4.
    bool vectorSums = false;
    // The tables this run builds.
    bool buildMask = false, buildLight = false, buildTone = false, buildToneLight = false;
};

// A position in 0..1 as a table index and fraction over `entries` - 1
// intervals (the position scaled by 0.9999 never reaches the last entry).
void daytimeTablePosition(float position, float intervals, int* index, float* fraction)
{
    if (!(position > 0.0f))
        position = 0.0f;
    if (position > 1.0f)
        position = 1.0f;
    const float x = position * intervals * 0.9999f;
    *index = std::min((int)x, (int)intervals - 1);
    *fraction = x - (float)*index;
}

// The relit channels of a source pixel (16-bit values).
inline void daytimePixel(const DaytimeJob& job, const uint16_t* s, int out[3])
{
    const uint16_t* mask = g_daytimeMask16;
    const int32_t* light = g_daytimeLight;
    int toned[3];
    int shifted[3];
    for (int c = 0; c < 3; ++c) {
        toned[c] = g_daytimeToned[s[c]];
        const int64_t v = ((int64_t)toned[c] * (job.mean16 - job.gain16[c] + 16384)) >> 14;
        shifted[c] = (int)std::clamp<int64_t>(v, 0, 65535);
    }
    // Weights that sum above 1 would reach past the mask table.
    const int64_t sum =
        (int64_t)toned[2] * job.weight[2] + (int64_t)toned[1] * job.weight[1] + (int64_t)toned[0] * job.weight[0];
    const int luminance = (int)std::clamp<int64_t>(sum >> 14, 0, 65535);
    const int u = mask[luminance];
    const int v = 32767 - u;
    for (int c = 0; c < 3; ++c)
        out[c] = (u * light[shifted[c]] + v * toned[c]) >> 15;
}

struct DaytimeRow {
    static constexpr int kReach = 0;
    const DaytimeJob& job;
    const uint16_t* source;
    void plain(int, const uint16_t* s, uint16_t* d) const
    {
        int out[3];
        daytimePixel(job, s, out);
        d[0] = (uint16_t)out[0];
        d[1] = (uint16_t)out[1];
        d[2] = (uint16_t)out[2];
    }
    float3 operator()(int x, float3) const
    {
        int out[3];
        daytimePixel(job, source + 3 * (int64_t)x, out);
        return float3{(float)out[0] * MP_FLOAT_PIXEL_UNIT, (float)out[1] * MP_FLOAT_PIXEL_UNIT,
                      (float)out[2] * MP_FLOAT_PIXEL_UNIT};
    }
};

// The relit channels of eight pixels. Toned and light values lie in
// 0..65535 and mask values in 0..32767, so with job.vectorSums the 32-bit
// products and sums are those of daytimePixel (the luminance sum unsigned).
// The tables are read by plain loads: on the AMD processor measured, about a
// tenth faster than gathers here.
MP_AVX2 inline void daytimePixels8(const DaytimeJob& job, const uint16_t* s, __m256i out[3])
{
    const mp_avx2::Channels8 p = mp_avx2::loadPixels8(s);
    const __m256i source[3] = {p.r, p.g, p.b};
    const __m256i low = _mm256_set1_epi32(0xFFFF);
    __m256i toned[3];
    __m256i lit[3];
    __m256i sum = _mm256_setzero_si256();
#pragma GCC unroll 3
    for (int c = 0; c < 3; ++c) {
        const __m256i both = mp_avx2::readIntTable8(g_daytimeToneLight[c], source[c]);
        toned[c] = _mm256_and_si256(both, low);
        lit[c] = _mm256_srli_epi32(both, 16);
        sum = _mm256_add_epi32(sum, _mm256_mullo_epi32(toned[c], _mm256_set1_epi32(job.weight[c])));
    }
    const __m256i luminance = _mm256_min_epu32(_mm256_srli_epi32(sum, 14), low);
    const __m256i u = mp_avx2::readIntTable8(g_daytimeMask16, luminance);
    const __m256i v = _mm256_sub_epi32(_mm256_set1_epi32(32767), u);
#pragma GCC unroll 3
    for (int c = 0; c < 3; ++c)
        out[c] = _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(u, lit[c]), _mm256_mullo_epi32(v, toned[c])), 15);
}

struct DaytimeVectorRow : DaytimeRow {
    MP_AVX2 void vector16(int, const uint16_t* s, uint16_t* d) const
    {
        __m256i first[3], second[3];
        daytimePixels8(job, s, first);
        daytimePixels8(job, s + 24, second);
        mp_avx2::storePixels16(d, first, second);
    }
    MP_AVX2 void vector8(int, const uint16_t* s, uint16_t* d) const
    {
        __m256i out[3];
        daytimePixels8(job, s, out);
        mp_avx2::storePixels8(d, out[0], out[1], out[2]);
    }
    MP_AVX2 void effect8(int, const uint16_t* s, __m256 out[3]) const
    {
        __m256i relit[3];
        daytimePixels8(job, s, relit);
#pragma GCC unroll 3
        for (int c = 0; c < 3; ++c)
            out[c] = _mm256_mul_ps(_mm256_cvtepi32_ps(relit[c]), _mm256_set1_ps(MP_FLOAT_PIXEL_UNIT));
    }
};

struct DaytimeRows {
    const DaytimeJob& job;
    DaytimeRow at(int y) const { return DaytimeRow{job, job.source + (int64_t)y * job.width * 3}; }
};

struct DaytimeVectorRows {
    const DaytimeJob& job;
    DaytimeVectorRow at(int y) const { return DaytimeVectorRow{{job, job.source + (int64_t)y * job.width * 3}}; }
};

}  // namespace

namespace {

// The toned value's pair for each channel (the light table finished).
inline void daytimeToneLightEntry(const DaytimeJob& job, int j)
{
    const int toned = g_daytimeToned[j];
    for (int c = 0; c < 3; ++c) {
        const int64_t v = ((int64_t)toned * (job.mean16 - job.gain16[c] + 16384)) >> 14;
        const int32_t light = g_daytimeLight[std::clamp<int64_t>(v, 0, 65535)];
        g_daytimeToneLight[c][j] = (uint32_t)toned | (uint32_t)light << 16;
    }
}

}  // namespace

void MP_DaytimeTableWorker(TaskFuncParams task)
{
    const DaytimeJob& job = MP_JobOf<DaytimeJob>(task);
    const float* x = job.maskX;
    const float* y = job.maskY;
    // The pairs read light values anywhere in the table: here only when that
    // table was finished before this pass.
    const bool pairs = job.buildToneLight && !job.buildLight;
    for (int j = task.rowBegin; j < task.rowEnd; ++j) {
        const float v = (float)j * MP_FLOAT_PIXEL_UNIT;
        if (job.buildMask) {
            const float m =
                MP_evalSpline(v, x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4], y[5], 1);
            g_daytimeMask16[j] = (uint16_t)(int32_t)(std::clamp(m, 0.0f, 1.0f) * 32767.0f);
        }
        if (job.buildLight)
            g_daytimeLight[j] = (int32_t)(std::pow(v, job.lightExponent) * 65535.0f);
        if (job.buildTone)
            g_daytimeToned[j] = (int)(std::pow(v, job.toneExponent) * 65535.0f);
        if (pairs)
            daytimeToneLightEntry(job, j);
    }
}

// The vector form's tone and light pairs, from the finished tables.
void MP_DaytimeToneLightWorker(TaskFuncParams task)
{
    const DaytimeJob& job = MP_JobOf<DaytimeJob>(task);
    for (int j = task.rowBegin; j < task.rowEnd; ++j)
        daytimeToneLightEntry(job, j);
}

namespace {

// Builds the tables whose settings changed since they were last built. A
// table pass runs to its end even under a cancel request, so a remembered
// key never stands for a half-built table.
void daytimeBuildTables(DaytimeJob& job, MP_Params* params, bool pairs)
{
    DaytimeTableKeys& keys = g_daytimeKeys;
    float curve[12];
    for (int j = 0; j < 6; ++j) {
        curve[2 * j] = job.maskX[j];
        curve[2 * j + 1] = job.maskY[j];
    }
    const float exponents[2] = {job.toneExponent, job.lightExponent};
    const int factors[3] = {job.mean16 - job.gain16[0], job.mean16 - job.gain16[1], job.mean16 - job.gain16[2]};
    job.buildMask = !keys.mask || std::memcmp(keys.maskCurve, curve, sizeof curve) != 0;
    job.buildLight = !keys.light || std::memcmp(&keys.lightExponent, &job.lightExponent, sizeof(float)) != 0;
    job.buildTone = !keys.tone || std::memcmp(&keys.toneExponent, &job.toneExponent, sizeof(float)) != 0;
    job.buildToneLight = pairs && (!keys.toneLight || job.buildLight || job.buildTone ||
                                   std::memcmp(keys.toneLightExponents, exponents, sizeof exponents) != 0 ||
                                   std::memcmp(keys.toneLightFactors, factors, sizeof factors) != 0);
    const int threads = MP_UI_GetIdealThreadCount();
    TaskFuncParams templ = MP_OperatorTask(&job, params);
    if (job.buildMask || job.buildLight || job.buildTone || job.buildToneLight) {
        // Forget first: an exception in a pass leaves no key behind.
        keys.mask = keys.mask && !job.buildMask;
        keys.light = keys.light && !job.buildLight;
        keys.tone = keys.tone && !job.buildTone;
        keys.toneLight = keys.toneLight && !job.buildToneLight;
        MP_RunBandsToCompletion(MP_DaytimeTableWorker, &templ, kDaytimeTableEntries, threads);
    }
    if (job.buildToneLight && job.buildLight)
        MP_RunBandsToCompletion(MP_DaytimeToneLightWorker, &templ, kDaytimeTableEntries, threads);
    if (job.buildMask) {
        std::memcpy(keys.maskCurve, curve, sizeof curve);
        keys.mask = true;
    }
    if (job.buildLight) {
        keys.lightExponent = job.lightExponent;
        keys.light = true;
    }
    if (job.buildTone) {
        keys.toneExponent = job.toneExponent;
        keys.tone = true;
    }
    if (job.buildToneLight) {
        std::memcpy(keys.toneLightExponents, exponents, sizeof exponents);
        std::memcpy(keys.toneLightFactors, factors, sizeof factors);
        keys.toneLight = true;
    }
}

}  // namespace

void MP_DaytimeWorker(TaskFuncParams task)
{
    const DaytimeJob& job = MP_JobOf<DaytimeJob>(task);
    if (job.vectorSums)
        MP_PlainRows(task, DaytimeVectorRows{job});
    else
        MP_PlainRows(task, DaytimeRows{job});
}

void MP_DaytimeMaskedWorker(TaskFuncParams task)
{
    const DaytimeJob& job = MP_JobOf<DaytimeJob>(task);
    if (job.vectorSums)
        MP_MaskedRows(task, DaytimeVectorRows{job});
    else
        MP_MaskedRows(task, DaytimeRows{job});
}

int MP_calcPixelDaytime(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    int i = 0;
    float t = 0.0f;
    daytimeTablePosition(params->p[0][0], 24.0f, &i, &t);
    const float daylight = t * kDaytimeLight[i + 1] + (1.0f - t) * kDaytimeLight[i];
    float g = (1.0f - daylight * 0.5f) * 1.99f + 0.005f;
    if (g >= 1.0f)
        g = g * g;
    const float kelvin = (t * kDaytimeTemperature[i + 1] + (1.0f - t) * kDaytimeTemperature[i]) * 15500.0f + 1000.0f;
    float gain[3];
    MP_CalcColorTemperatureRGB(kelvin, &gain[0], &gain[1], &gain[2]);

    DaytimeJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const float mean = MP_MT_UI_GetAverageLuminance((float)width, (float)height, source);
    job.toneExponent = (mean - 0.5f) * 1.7f + 1.0f;
    job.lightExponent = g;
    for (int c = 0; c < 3; ++c)
        job.gain16[c] = (int)(gain[c] * 16384.0f);
    job.mean16 = (int)((gain[0] + gain[1] + gain[2]) / 3.0f * 16384.0f);
    job.weight[0] = (int)(params->lumr * 16384.0f);
    job.weight[1] = (int)(params->lumg * 16384.0f);
    job.weight[2] = (int)(params->lumb * 16384.0f);
    job.vectorSums = job.weight[0] >= 0 && job.weight[1] >= 0 && job.weight[2] >= 0 &&
                     (int64_t)job.weight[0] + job.weight[1] + job.weight[2] <= 65536;
    for (int j = 0; j < 6; ++j) {
        job.maskX[j] = params->p[1][2 * j];
        job.maskY[j] = params->p[1][2 * j + 1];
    }
    daytimeBuildTables(job, params, job.vectorSums && MP_OperatorVectorPath());
    MP_RunEffectRounds(job.masked ? MP_DaytimeMaskedWorker : MP_DaytimeWorker, &job, params);
    return MP_SUCCESS;
}

// Yeartime.

namespace mp_style {
namespace {

// Keyframes at season positions 0, 0.25, 0.5, 0.75 and 1: the eight palette
// ranges, the colour temperature and the highlights.
const float kSeasonKeys[10][5] = {
    {0.25f, 0.5f, 0.5f, 0.95f, 0.25f},  {0.28f, 0.55f, 0.57f, 0.92f, 0.28f}, {0.3f, 0.8f, 0.62f, 0.8f, 0.3f},
    {0.4f, 0.85f, 0.58f, 0.65f, 0.4f},  {0.5f, 0.55f, 0.5f, 0.43f, 0.5f},    {0.5f, 0.5f, 0.5f, 0.42f, 0.5f},
    {0.46f, 0.5f, 0.5f, 0.47f, 0.46f}, {0.4f, 0.5f, 0.5f, 0.5f, 0.4f},      {0.28f, 0.4f, 0.5f, 0.39f, 0.28f},
    {0.1f, 0.45f, 0.5f, 0.25f, 0.1f},
};
enum { kSeasonTemperatureKey = 8, kSeasonHighlightsKey = 9 };

float seasonValue(const MP_StyleValues& s, int key)
{
    int i = 0;
    float t = 0.0f;
    daytimeTablePosition(s.s[0][0], 4.0f, &i, &t);
    return t * kSeasonKeys[key][i + 1] + (1.0f - t) * kSeasonKeys[key][i];
}

const MP_StyleStep kSeasonSteps[] = {
    {&kColorPalette, 0,
     [](MP_Params* p, const MP_StyleValues& s) {
         for (int r = 0; r < 8; ++r)
             set(p, r, seasonValue(s, r));
         blend(p, 8, 0.0f, 100.0f);
     }},
    {&kColorTemperature, 0,
     [](MP_Params* p, const MP_StyleValues& s) {
         set(p, 0, seasonValue(s, kSeasonTemperatureKey));
         flatCurve(p, 1);
         blend(p, 2, 0.0f, 100.0f);
     }},
    {&kLightShadow, 0,
     [](MP_Params* p, const MP_StyleValues& s) {
         set(p, 0, 1.0f);
         set(p, 1, 0.0f);
         set(p, 2, seasonValue(s, kSeasonHighlightsKey));
         set(p, 3, 0.5f);
         blend(p, 4, 0.0f, 100.0f);
     }},
};

}  // namespace
}  // namespace mp_style

int MP_calcPixelYeartime(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    MP_StyleChain chain{mp_style::kSeasonSteps, 3, 2};
    chain.stepsKeepRegion = true;
    return MP_RunStyleChain(chain, width, height, source, destination, sourceBytesPerPixel,
                            destinationBytesPerPixel, params);
}
