/*
 * Runs two per-pixel colour passes: a pull toward one tint at the pixel's own luminance, and a
 * curve-weighted blend between a processed picture and its original. Both entry points check the
 * size and settings, fill a job, prepare its tail from parameter row 2 on and hand a worker to the
 * pixel pass. The worker wraps the job in a rows object, whose at(y) yields the row worker that
 * does the arithmetic in scalar or AVX2 form. The blend also needs the shared MP_CurveLUT, so its
 * table pass has to finish before the pixel pass starts.
 */
#include "engine/operators/colour/colour_mix.h"

#include "engine/operators/colour/colour_params.h"
#include "engine/float_to_int.h"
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

struct MixJob : MP_OperatorJob {
    float keep;     // 1 - a
    // Folded into one factor so that no pixel needs a division.
    float k;        // a / (lum . C + 0.001)
    float tint[3];  // C
    float lum[3];
};

struct Mix {
    float keep, k, tr, tg, tb, lr, lg, lb;

    // Adds the kept share of the pixel to the tint scaled by the pixel's luminance. With weights
    // that sum to 1, a = 0.5 and the neutral tint 0.57735, k is about 0.8645 and a grey of 0.5
    // becomes 0.25 + 0.2496 = 0.4996; the small loss comes from the 0.001 in the divisor.
    float3 operator()(float3 c) const
    {
        const float Yk = (lr * c.x + lg * c.y + lb * c.z) * k;
        return float3{keep * c.x + Yk * tr, keep * c.y + Yk * tg, keep * c.z + Yk * tb};
    }

    // Keeps the order of operations of the scalar operator, since float sums depend on it; a
    // change to one form has to be made in the other too.
    MP_AVX2 void effect(const mp_avx2::Channels8& p, __m256 out[3]) const
    {
        const __m256 r = mp_avx2::channelToFloat(p.r);
        const __m256 g = mp_avx2::channelToFloat(p.g);
        const __m256 b = mp_avx2::channelToFloat(p.b);
        const __m256 Y = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(lr), r),
                                                     _mm256_mul_ps(_mm256_set1_ps(lg), g)),
                                       _mm256_mul_ps(_mm256_set1_ps(lb), b));
        const __m256 Yk = _mm256_mul_ps(Y, _mm256_set1_ps(k));
        const __m256 kept = _mm256_set1_ps(keep);
        out[0] = _mm256_add_ps(_mm256_mul_ps(kept, r), _mm256_mul_ps(Yk, _mm256_set1_ps(tr)));
        out[1] = _mm256_add_ps(_mm256_mul_ps(kept, g), _mm256_mul_ps(Yk, _mm256_set1_ps(tg)));
        out[2] = _mm256_add_ps(_mm256_mul_ps(kept, b), _mm256_mul_ps(Yk, _mm256_set1_ps(tb)));
    }
};

// The mix as a row worker: eight effect colours at a time for masked rows,
// sixteen pixels a step for plain ones, where the frame's shuffles would
// otherwise cost more than the mix.
struct MixRow {
    static constexpr int kReach = 0;
    // A reference to the Mix on colorMixWorker's stack, which has to outlive the row run.
    const Mix& mix;

    float3 operator()(int, float3 c) const { return mix(c); }
    MP_AVX2 void effect8(int, const uint16_t* s, __m256 out[3]) const { mix.effect(mp_avx2::loadPixels8(s), out); }
    MP_AVX2 void vector16(int, const uint16_t* s, uint16_t* d) const { mp_avx2::effectPixels16(mix, s, d); }
};

struct MixRows {
    const Mix& mix;
    MixRow at(int) const { return MixRow{mix}; }
};

void colorMixWorker(TaskFuncParams task)
{
    const MixJob& job = MP_JobOf<MixJob>(task);
    const Mix mix{job.keep, job.k, job.tint[0], job.tint[1], job.tint[2], job.lum[0], job.lum[1], job.lum[2]};
    MP_RunRows(task, MixRows{mix});
}

struct BlendJob : MP_OperatorJob {
    // Start of the unprocessed picture, laid out like the job's source: width x 3 values a row
    // without padding.
    const uint16_t* original = nullptr;
    float amount = 0.0f;  // d
    float lum[3];
};

// The job's source is the processed picture (the starting value of every
// pixel); the unprocessed picture is read beside it.
struct BlendRow {
    static constexpr int kReach = 0;
    const BlendJob& job;
    const uint16_t* org;

    // A positive weight moves c toward the original and a negative one away from it: with c = 0.6,
    // o = 0.4 and wd = -0.5 the result is 0.7. Nothing is clamped here.
    float3 operator()(int x, float3 c) const
    {
        const float3 o = MP_PixelToFloat(org + 3 * (int64_t)x);
        const float l = job.lum[0] * c.x + job.lum[1] * c.y + job.lum[2] * c.z;
        const float wd = MP_CurveLUT[MP_TruncToU16(l * 65535.0f)] * job.amount;
        return float3{c.x + wd * (o.x - c.x), c.y + wd * (o.y - c.y), c.z + wd * (o.z - c.z)};
    }
    // Works on raw 0 .. 65535 values, so the luminance is already the curve index and needs no
    // scaling. The clamp is needed because a negative weight overshoots: 60000 against an original
    // of 20000 at -0.5 gives 80000, which does not fit the 16-bit store.
    void plain(int x, const uint16_t* p, uint16_t* d) const
    {
        const uint16_t* o = org + 3 * (int64_t)x;
        const float l = job.lum[0] * (float)p[0] + job.lum[1] * (float)p[1] + job.lum[2] * (float)p[2];
        const float wd = MP_CurveLUT[MP_TruncToU16(l)] * job.amount;
        for (int c = 0; c < 3; ++c) {
            const float cur = (float)p[c];
            d[c] = (uint16_t)std::clamp(cur + wd * ((float)o[c] - cur), 0.0f, 65535.0f);
        }
    }

    // The plain results of pixels x .. x + 7, the same operations as plain().
    MP_AVX2 void vector8(int x, const uint16_t* p, uint16_t* d) const
    {
        // p and d already point at pixel x, while org points at the start of the row and still
        // needs the offset.
        const mp_avx2::Channels8 c = mp_avx2::loadPixels8(p);
        const mp_avx2::Channels8 o = mp_avx2::loadPixels8(org + 3 * (int64_t)x);
        const __m256 cur[3] = {_mm256_cvtepi32_ps(c.r), _mm256_cvtepi32_ps(c.g), _mm256_cvtepi32_ps(c.b)};
        const __m256 original[3] = {_mm256_cvtepi32_ps(o.r), _mm256_cvtepi32_ps(o.g), _mm256_cvtepi32_ps(o.b)};
        const __m256 l = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(job.lum[0]), cur[0]),
                                                     _mm256_mul_ps(_mm256_set1_ps(job.lum[1]), cur[1])),
                                       _mm256_mul_ps(_mm256_set1_ps(job.lum[2]), cur[2]));
        const __m256 zero = _mm256_setzero_ps();
        const __m256 full = _mm256_set1_ps(65535.0f);
        // MP_TruncToU16: NaN and values below 0 read entry 0.
        const __m256i index = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(l, zero), full));
        // The gather scale of 4 is the byte size of one float entry.
        const __m256 wd = _mm256_mul_ps(_mm256_i32gather_ps(MP_CurveLUT, index, 4), _mm256_set1_ps(job.amount));
        __m256i out[3];
        for (int k = 0; k < 3; ++k) {
            const __m256 v = _mm256_add_ps(cur[k], _mm256_mul_ps(wd, _mm256_sub_ps(original[k], cur[k])));
            // Clamps before converting, then truncates as the cast in plain() does, so both paths
            // round the same way.
            out[k] = _mm256_cvttps_epi32(mp_avx2::stdMin(mp_avx2::stdMax(v, zero), full));
        }
        mp_avx2::storePixels8(d, out[0], out[1], out[2]);
    }
};

struct BlendRows {
    const BlendJob& job;
    // The offset is computed in 64 bits: at a width of 40000, row 20000 starts at value 2.4
    // billion, beyond a 32-bit int.
    BlendRow at(int y) const { return BlendRow{job, job.original + (int64_t)y * job.width * 3}; }
};

void originalBlendWorker(TaskFuncParams task)
{
    MP_RunRows(task, BlendRows{MP_JobOf<BlendJob>(task)});
}

}  // namespace

int MP_calcPixelColorMix(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float a = params->p[0][0];
    float C[3] = {params->p[1][2], params->p[1][3], params->p[1][4]};
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    // Checked before any arithmetic, because one NaN or infinite setting would spread through keep
    // and k to the whole picture.
    if (!MP_SettingsFinite({a, C[0], C[1], C[2], lr, lg, lb}))
        return MP_KeepInput(width, height, source, destination);
    // A zero colour has no direction to tint toward, so it is replaced by a grey of unit length.
    if (!(C[0] * C[0] + C[1] * C[1] + C[2] * C[2] > 0.0f))
        C[0] = C[1] = C[2] = 0.57734996f;

    auto job = MP_ColourJobFor<MixJob>(width, height, source, destination);
    job.keep = 1.0f - a;
    // The 0.001 keeps the divisor above zero when the tint has no weighted luminance, such as pure
    // blue with a blue weight of 0.
    job.k = a / (lr * C[0] + lg * C[1] + lb * C[2] + 0.001f);
    for (int c = 0; c < 3; ++c)
        job.tint[c] = C[c];
    job.lum[0] = lr;
    job.lum[1] = lg;
    job.lum[2] = lb;
    // Has to succeed before the pass runs, so that a failure returns with no pixel written.
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunColourPixelPass(colorMixWorker, &job, params, 8);
    return MP_SUCCESS;
}

int MP_calcPixelOriginalBlend(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Maps the setting so that 0.5 gives 0 and leaves the picture alone, 1 gives the full pull
    // toward the original and 0 gives -1, the same distance away from it.
    const float d = 2.0f * params->p[0][0] - 1.0f;
    // MP_KeepInput, which the mix calls with source and destination, is not used here: the picture
    // to keep is already in the destination, and the source is the unprocessed one.
    if (!MP_SettingsFinite({d, params->lumr, params->lumg, params->lumb}) || !MP_CurveRowFinite(params, 1))
        return MP_SUCCESS;  // the processed picture stays as it is

    // The processed picture is both the starting value and the output.
    auto job = MP_ColourJobFor<BlendJob>(width, height, destination, destination);
    job.original = source;
    job.amount = d;
    job.lum[0] = params->lumr;
    job.lum[1] = params->lumg;
    job.lum[2] = params->lumb;
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Comes before the pixel pass because the blend workers read the row 1 curve from MP_CurveLUT
    // for every weight.
    MP_RunTablePass(MP_MT_CalcSplineLUTRow1, &job, params, MP_UI_GetIdealThreadCount());
    MP_RunColourPixelPass(originalBlendWorker, &job, params, 8);
    return MP_SUCCESS;
}
