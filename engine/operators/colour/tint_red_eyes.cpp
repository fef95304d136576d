/*
 * Runs a lift toward white and a red-eye correction on 16-bit images with three channels per
 * pixel. Each entry point turns away empty sizes and unusable settings, fills a job, prepares the
 * shared tail and starts a worker, which hands row objects to the row driver. A row object has the
 * formula for 0 .. 1 floats and for 16-bit values, plus an eight-pixel form that has to match the
 * 16-bit one. The tint reads a shared curve table, so that table has to be filled before the pixel
 * pass.
 */
#include "engine/operators/colour/tint_red_eyes.h"

#include "engine/float_to_int.h"
#include "engine/operators/colour/colour_params.h"
#include "engine/operators/colour/colour_pixel_pass.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>

namespace {

// The tint curve: the shared spline table of row 1 (MP_MT_CalcSplineLUTRow1).
float* const kTintCurve = MP_CurveLUT;

struct TintJob : MP_OperatorJob {
    float strength;
    float lum[3];
    int fixedLum[3];  // trunc(lum x 16384)
    bool fixedLumFits = false;
};

struct Tint {
    const TintJob& job;

    float3 operator()(float3 c) const
    {
        const float L = job.lum[0] * c.x + job.lum[1] * c.y + job.lum[2] * c.z;
        const float t = kTintCurve[MP_TruncToU16(L * 65535.0f)];
        const float s = job.strength;
        // This works out to c + t s (1 - c), so white stays white. With c = 0.5, t = 0.5 and s =
        // 0.4 it is 0.25 + 0.5 x 0.7 = 0.6.
        return float3{(1.0f - t) * c.x + t * ((1.0f - s) * c.x + s), (1.0f - t) * c.y + t * ((1.0f - s) * c.y + s),
                      (1.0f - t) * c.z + t * ((1.0f - s) * c.z + s)};
    }
};

struct TintRow {
    static constexpr int kReach = 0;
    Tint tint;

    float3 operator()(int, float3 c) const { return tint(c); }
    void plain(int, const uint16_t* p, uint16_t* d) const
    {
        const TintJob& job = tint.job;
        // Weights from a preset need not sum to 1: the index stays inside the table.
        const int64_t sum = (int64_t)job.fixedLum[0] * p[0] + (int64_t)job.fixedLum[1] * p[1] +
                            (int64_t)job.fixedLum[2] * p[2];
        // Weights of 0.3, 0.59 and 0.11 become 4915, 9666 and 1802, together 16,383, so a white
        // pixel reads entry 65,531. The clamp matters for sums above 16,384 and for negative
        // weights.
        const int64_t index = std::clamp<int64_t>(sum >> 14, 0, 65535);
        const float ct = job.strength * kTintCurve[index];
        // The luminance is already taken from all three channels, so p and d may be the same
        // pixel. A channel of 30,000 with ct = 0.25 gives 22,500 + 16,383.75, stored as 38,883.
        for (int c = 0; c < 3; ++c)
            d[c] = (uint16_t)MP_TruncToU16((float)p[c] * (1.0f - ct) + ct * 65535.0f);
    }
};

// The plain pass eight pixels at a time, for luminance weights whose
// fixed-point sum stays in 32 bits (every weight from 0, their sum below
// 32,768: the usual ones sum to about 16,384).
struct TintVectorRow : TintRow {
    MP_AVX2 void vector8(int, const uint16_t* p, uint16_t* d) const
    {
        const TintJob& job = tint.job;
        const mp_avx2::Channels8 v = mp_avx2::loadPixels8(p);
        // The products keep only their low 32 bits. With weights from 0 and a sum of at most
        // 32,767 the total is at most 32,767 x 65,535 = 2,147,385,345, just under 2^31, so nothing
        // is lost.
        const __m256i sum = _mm256_add_epi32(
            _mm256_add_epi32(_mm256_mullo_epi32(_mm256_set1_epi32(job.fixedLum[0]), v.r),
                             _mm256_mullo_epi32(_mm256_set1_epi32(job.fixedLum[1]), v.g)),
            _mm256_mullo_epi32(_mm256_set1_epi32(job.fixedLum[2]), v.b));
        // The sum is not negative, so only the upper end needs holding: weights near the limit
        // would give an index of 131,066.
        const __m256i index = _mm256_min_epi32(_mm256_srli_epi32(sum, 14), _mm256_set1_epi32(65535));
        const __m256 ct = _mm256_mul_ps(_mm256_set1_ps(job.strength), _mm256_i32gather_ps(kTintCurve, index, 4));
        const __m256 keep = _mm256_sub_ps(_mm256_set1_ps(1.0f), ct);
        const __m256 lift = _mm256_mul_ps(ct, _mm256_set1_ps(65535.0f));
        const __m256i channel[3] = {v.r, v.g, v.b};
        __m256i out[3];
        for (int k = 0; k < 3; ++k) {
            // Keep the terms in the order of plain(), or the two forms may round differently. In
            // the max below the value goes first because _mm256_max_ps returns its second operand
            // for a NaN; swapped, a NaN would end as 65,535.
            const __m256 u = _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(channel[k]), keep), lift);
            // MP_TruncToU16: NaN and values below 0 give 0.
            out[k] = _mm256_cvttps_epi32(
                _mm256_min_ps(_mm256_max_ps(u, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f)));
        }
        mp_avx2::storePixels8(d, out[0], out[1], out[2]);
    }
};

template <class Row>
struct TintRows {
    const TintJob& job;
    Row at(int) const { return Row{Tint{job}}; }
};

void tintWorker(TaskFuncParams task)
{
    const TintJob& job = MP_JobOf<TintJob>(task);
    if (job.fixedLumFits)
        MP_RunRows(task, TintRows<TintVectorRow>{job});
    else
        MP_RunRows(task, TintRows<TintRow>{job});
}

struct RedEyeJob : MP_OperatorJob {
    float threshold;
};

// The corrected red of a pixel on any scale; `guard` replaces a mean of 0.
inline float correctedRed(float R, float G, float B, float threshold, float guard)
{
    float m = (G + B) * 0.5f;
    if (m <= 0.0f)
        m = guard;
    const float r = R / m;
    if (!(r > threshold))
        return R;
    // The pull starts from 0 at the threshold, so no step shows there, and is complete once r
    // passes it by 4/3. R = 0.9, G = B = 0.3 and a threshold of 2.5 give r = 3 and t = 0.375, so
    // red becomes 0.5625 + 0.1125 = 0.675.
    const float t = std::min(1.0f, (r - threshold) * 0.75f);
    // Uses the true mean of green and blue, not the guard, so red falls to 0 where both are 0 and
    // t is 1.
    return (1.0f - t) * R + t * (G + B) * 0.5f;
}

struct RedEyeRow {
    static constexpr int kReach = 0;
    float threshold;

    float3 operator()(int, float3 c) const
    {
        return float3{correctedRed(c.x, c.y, c.z, threshold, 0.001f), c.y, c.z};
    }
    void plain(int, const uint16_t* p, uint16_t* d) const
    {
        const float R = correctedRed((float)p[0], (float)p[1], (float)p[2], threshold, 0.001f);
        d[0] = (uint16_t)MP_TruncToU16(R);
        d[1] = p[1];
        d[2] = p[2];
    }

    // The plain results of eight pixels, the same operations as plain().
    MP_AVX2 void vector8(int, const uint16_t* p, uint16_t* d) const
    {
        const mp_avx2::Channels8 v = mp_avx2::loadPixels8(p);
        const __m256 R = _mm256_cvtepi32_ps(v.r);
        const __m256 GB = _mm256_add_ps(_mm256_cvtepi32_ps(v.g), _mm256_cvtepi32_ps(v.b));
        const __m256 zero = _mm256_setzero_ps();
        const __m256 half = _mm256_set1_ps(0.5f);
        __m256 m = _mm256_mul_ps(GB, half);
        m = mp_avx2::select(_mm256_cmp_ps(m, zero, _CMP_LE_OQ), _mm256_set1_ps(0.001f), m);
        const __m256 th = _mm256_set1_ps(threshold);
        const __m256 r = _mm256_div_ps(R, m);
        // Where r is at or below the threshold, t is 0 or negative; those lanes are worked out all
        // the same and dropped by the select on red.
        const __m256 t = mp_avx2::stdMin(_mm256_set1_ps(1.0f), _mm256_mul_ps(_mm256_sub_ps(r, th), _mm256_set1_ps(0.75f)));
        const __m256 moved = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(1.0f), t), R),
                                           _mm256_mul_ps(_mm256_mul_ps(t, GB), half));
        const __m256 red = mp_avx2::select(_mm256_cmp_ps(r, th, _CMP_GT_OQ), moved, R);
        const __m256i out =
            _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(red, zero), _mm256_set1_ps(65535.0f)));
        mp_avx2::storePixels8(d, out, v.g, v.b);
    }
};

struct RedEyeRows {
    float threshold;
    RedEyeRow at(int) const { return RedEyeRow{threshold}; }
};

void redEyeWorker(TaskFuncParams task)
{
    MP_RunRows(task, RedEyeRows{MP_JobOf<RedEyeJob>(task).threshold});
}

}  // namespace

int MP_calcPixelColorTint(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float c = params->p[0][0];
    if (!MP_SettingsFinite({c, params->lumr, params->lumg, params->lumb}) || !MP_CurveRowFinite(params, 1))
        return MP_KeepInput(width, height, source, destination);
    auto job = MP_ColourJobFor<TintJob>(width, height, source, destination);
    job.strength = c;
    job.lum[0] = params->lumr;
    job.lum[1] = params->lumg;
    job.lum[2] = params->lumb;
    for (int k = 0; k < 3; ++k)
        job.fixedLum[k] = MP_TruncToInt(job.lum[k] * 16384.0f);
    job.fixedLumFits = job.fixedLum[0] >= 0 && job.fixedLum[1] >= 0 && job.fixedLum[2] >= 0 &&
                       (int64_t)job.fixedLum[0] + job.fixedLum[1] + job.fixedLum[2] < 32768;
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Fills the table kTintCurve points to; tintWorker reads it without a check, so this pass has
    // to come first.
    MP_RunTablePass(MP_MT_CalcSplineLUTRow1, &job, params, MP_UI_GetIdealThreadCount());
    MP_RunColourPixelPass(tintWorker, &job, params, 8);
    return MP_SUCCESS;
}

int MP_calcPixelRedEyes(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // A setting of 0 gives 5, 0.5 gives 2.5 and 1 gives 0, so a higher setting also corrects
    // weaker reds.
    const float threshold = (1.0f - params->p[0][0]) * 5.0f;
    if (!MP_SettingsFinite({threshold}))
        return MP_KeepInput(width, height, source, destination);
    auto job = MP_ColourJobFor<RedEyeJob>(width, height, source, destination);
    job.threshold = threshold;
    if (MP_PrepareOperatorTail(&job, params, 1) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunColourPixelPass(redEyeWorker, &job, params, 8);
    return MP_SUCCESS;
}
