#include "engine/operators/sharpen/highlight_operators.h"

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
#include <cstring>

namespace {

struct ProtectJob : MP_OperatorJob {
    float midtones = 0.0f;  // b
    int runs = 1;           // passes over each row
    float lum[3] = {};
};

// The log-power curve of the last exponent and factor, kept between calls:
// a preview or a video asks for the same curve frame after frame, and its
// 65,536 logarithms and powers are a twentieth of a 4K pass's work and a
// wait for every thread. One operator runs at a time, so the tables are the
// call's while it runs.
// byIndex[i] is the curve at entry i; byValue[v] is the entry that a
// channel v reads, (int)(v x MP_FLOAT_PIXEL_UNIT x 65535), which the vector
// form reads directly instead of converting.
struct ProtectCurve {
    uint32_t exponentBits = 0, factorBits = 0;
    bool valid = false;
    alignas(64) float byIndex[MP_OPERATOR_LUT_SIZE];
    alignas(64) float byValue[MP_OPERATOR_LUT_SIZE];
};

ProtectCurve g_protectCurve;

uint32_t protectBitsOf(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

float protectCurveAt(const MP_OperatorJob& job, int i)
{
    return powf(logf((float)i * MP_FLOAT_PIXEL_UNIT + 1.0f), job.exponent) * job.factor;
}

void MP_ProtectCurveWorker(TaskFuncParams task)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const int entry = (int)(MP_ChannelToFloat((uint16_t)i) * 65535.0f);
        g_protectCurve.byIndex[i] = protectCurveAt(job, i);
        g_protectCurve.byValue[i] = entry == i ? g_protectCurve.byIndex[i] : protectCurveAt(job, entry);
    }
}

// The curve of the job's exponent and factor, built unless it is the last one.
void prepareProtectCurve(MP_OperatorJob* job, MP_Params* params)
{
    const uint32_t e = protectBitsOf(job->exponent), f = protectBitsOf(job->factor);
    if (g_protectCurve.valid && g_protectCurve.exponentBits == e && g_protectCurve.factorBits == f)
        return;
    g_protectCurve.valid = false;
    // Every band runs, even after a cancel: the key below promises the whole table.
    TaskFuncParams task = MP_OperatorTask(job, params);
    MP_RunBandsToCompletion(MP_ProtectCurveWorker, &task, MP_OPERATOR_LUT_SIZE,
                            std::max(1, MP_UI_GetIdealThreadCount()));
    g_protectCurve.exponentBits = e;
    g_protectCurve.factorBits = f;
    g_protectCurve.valid = true;
}

// The operator's pixel: compresses a bright pixel towards the log-power
// curve of itself by the cube of its luminance.
struct Protect {
    float midtones;
    float lum[3];
    const float* curve;    // byIndex
    const float* byValue;  // the curve entry of each channel value

    float3 operator()(float3 c) const
    {
        const float Y = c.x * lum[0] + c.y * lum[1] + c.z * lum[2];
        if (Y <= 0.0f || Y >= 1.0f)
            return c;
        const float S = (1.0f - c.x) + (1.0f - c.y) + (1.0f - c.z);
        // Luminance weights summing below 1 let white through the test above.
        if (!(S > 0.0f))
            return c;
        const float Y3 = Y * Y * Y;
        const float I = midtones * Y3;
        const float gain =
            (c.x * (1.0f - c.x) / S + c.y * (1.0f - c.y) / S + c.z * (1.0f - c.z) / S) * I / Y + (1.0f - I);
        const float t[3] = {curve[(int)(c.x * 65535.0f)], curve[(int)(c.y * 65535.0f)], curve[(int)(c.z * 65535.0f)]};
        const float sum = t[0] + t[1] + t[2];
        const float L = sum > 0.0f ? (c.x + c.y + c.z) / sum : 1.0f;
        return float3{(1.0f - Y3) * gain * c.x + Y3 * std::min(1.0f, t[0] * L),
                      (1.0f - Y3) * gain * c.y + Y3 * std::min(1.0f, t[1] * L),
                      (1.0f - Y3) * gain * c.z + Y3 * std::min(1.0f, t[2] * L)};
    }

    // The same steps eight pixels at a time; the early returns become selects.
    MP_AVX2 void effect(const mp_avx2::Channels8& p, __m256 out[3]) const
    {
        const __m256 c[3] = {mp_avx2::channelToFloat(p.r), mp_avx2::channelToFloat(p.g),
                             mp_avx2::channelToFloat(p.b)};
        const __m256 zero = _mm256_setzero_ps();
        const __m256 one = _mm256_set1_ps(1.0f);
        const __m256 Y = _mm256_add_ps(
            _mm256_add_ps(_mm256_mul_ps(c[0], _mm256_set1_ps(lum[0])), _mm256_mul_ps(c[1], _mm256_set1_ps(lum[1]))),
            _mm256_mul_ps(c[2], _mm256_set1_ps(lum[2])));
        const __m256 rest[3] = {_mm256_sub_ps(one, c[0]), _mm256_sub_ps(one, c[1]), _mm256_sub_ps(one, c[2])};
        const __m256 S = _mm256_add_ps(_mm256_add_ps(rest[0], rest[1]), rest[2]);
        const __m256 unchanged =
            _mm256_or_ps(_mm256_or_ps(_mm256_cmp_ps(Y, zero, _CMP_LE_OQ), _mm256_cmp_ps(Y, one, _CMP_GE_OQ)),
                         _mm256_cmp_ps(S, zero, _CMP_NGT_UQ));
        const __m256 Y3 = _mm256_mul_ps(_mm256_mul_ps(Y, Y), Y);
        const __m256 I = _mm256_mul_ps(_mm256_set1_ps(midtones), Y3);
        __m256 share = _mm256_div_ps(_mm256_mul_ps(c[0], rest[0]), S);
        share = _mm256_add_ps(share, _mm256_div_ps(_mm256_mul_ps(c[1], rest[1]), S));
        share = _mm256_add_ps(share, _mm256_div_ps(_mm256_mul_ps(c[2], rest[2]), S));
        const __m256 gain = _mm256_add_ps(_mm256_div_ps(_mm256_mul_ps(share, I), Y), _mm256_sub_ps(one, I));
        // c[k] is the channel value times the pixel unit: its entry is byValue's.
        const __m256 t[3] = {mp_avx2::readTable8(byValue, p.r), mp_avx2::readTable8(byValue, p.g),
                             mp_avx2::readTable8(byValue, p.b)};
        const __m256 sum = _mm256_add_ps(_mm256_add_ps(t[0], t[1]), t[2]);
        const __m256 L = mp_avx2::select(_mm256_cmp_ps(sum, zero, _CMP_GT_OQ),
                                         _mm256_div_ps(_mm256_add_ps(_mm256_add_ps(c[0], c[1]), c[2]), sum), one);
        const __m256 keep = _mm256_mul_ps(_mm256_sub_ps(one, Y3), gain);
#pragma GCC unroll 3
        for (int k = 0; k < 3; ++k) {
            const __m256 v = _mm256_add_ps(_mm256_mul_ps(keep, c[k]),
                                           _mm256_mul_ps(Y3, mp_avx2::stdMin(one, _mm256_mul_ps(t[k], L))));
            out[k] = mp_avx2::select(unchanged, c[k], v);
        }
    }
};

// The pixel as a row worker of reach 0, for the sixteen-pixel span: its
// loads and stores take fewer shuffles, and the two groups' chains of
// divisions overlap.
struct ProtectRow {
    static constexpr int kReach = 0;
    const Protect& protect;

    float3 operator()(int, float3 c) const { return protect(c); }
    MP_AVX2 void effect8(int, const uint16_t* s, __m256 out[3]) const { protect.effect(mp_avx2::loadPixels8(s), out); }
    MP_AVX2 void vector16(int, const uint16_t* s, uint16_t* d) const { mp_avx2::effectPixels16(protect, s, d); }
};

struct ProtectRows {
    const Protect& protect;
    ProtectRow at(int) const { return ProtectRow{protect}; }
};

// All passes of a row, one after another: a pass reads only the pixel it
// writes, so a row's passes need no other row, and the row stays in cache.
void MP_HighlightProtectWorker(TaskFuncParams task)
{
    const ProtectJob& job = MP_JobOf<ProtectJob>(task);
    const Protect protect{job.midtones, {job.lum[0], job.lum[1], job.lum[2]}, g_protectCurve.byIndex,
                          g_protectCurve.byValue};
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        TaskFuncParams row = task;
        row.rowBegin = y;
        row.rowEnd = y + 1;
        for (int n = 0; n < job.runs; ++n)
            MP_RunRows(row, ProtectRows{protect});
    }
}

}  // namespace

int MP_calcPixelHighlightProtect(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                                 MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int passes = (int)(std::clamp(params->p[0][0], 0.0f, 1.0f) * 9.0f + 1.0f);
    float h = sqrtf((float)(20 - passes) / 20.0f) * 0.45f * params->p[2][0] + 0.25f;
    if (h < 0.5f)
        h *= 0.25f;
    if (h >= 0.5f)
        h -= 0.375f;
    const float e = h * 10.0f;

    ProtectJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.midtones = params->p[1][0];
    job.lum[0] = params->lumr;
    job.lum[1] = params->lumg;
    job.lum[2] = params->lumb;
    job.exponent = e;
    job.factor = 1.0f / powf(logf(2.0f), e);
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    prepareProtectCurve(&job, params);
    // With two buffers every pass reads the same source and writes the same
    // result; only in place does each pass work on the one before.
    job.runs = source == destination ? passes : 1;
    // No progress to report between rounds: one wave of more bands than
    // threads waits once, and a thread that finishes early takes the next band.
    MP_RunMainPass(MP_HighlightProtectWorker, &job, params, height, 1, 4 * MP_OperatorBands(), MP_PROGRESS_NEVER);
    return MP_SUCCESS;
}
