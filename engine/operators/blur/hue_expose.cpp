/*
 * Brightens or darkens each pixel according to the hue sector it falls in. The driver turns six
 * sliders into signed amounts, copies the luminance weights and picks the plain or the masked
 * worker; both wrap the same pixel functor, whose scalar and eight-pixel forms must stay in step.
 */
#include "engine/operators/blur/hue_operators.h"
#include "engine/operators/blur/hue_sectors.h"
#include "engine/operators/blur/hue_sectors_avx2.h"

#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <cmath>

namespace {

struct HueExposeJob : MP_OperatorJob {
    float amounts[6] = {};
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

struct HueExposePixel {
    // Refers to the job on the driver's stack, so a functor must not outlive the run.
    const HueExposeJob& job;

    float3 operator()(float3 c) const
    {
        const float Y = job.lumr * c.x + job.lumg * c.y + job.lumb * c.z;
        // Squaring widens the saturation: (0.8, 0.4, 0.4) becomes (0.64, 0.16, 0.16), giving 0.48
        // / 0.64 = 0.75 instead of 0.5.
        const MP_SquaredHsv hsv = MP_HsvOfSquares(c.x * c.x, c.y * c.y, c.z * c.z);
        // This operator's 1/30 is the float 0.0333333, a little below 1/30.
        const MP_HueSector sector = MP_HueSectorOf(hsv.h, 0.0333333f);
        // Keeps rounding at a sector border from handing the square root a negative number.
        const float w = std::max(0.0f, sector.tent);
        // The 0.001 keeps black from dividing 0 by 0. It also darkens slightly at a neutral
        // amount: Y = 0.1 gives F = 0.1 / 0.101, about 0.990.
        const float F = ((std::sqrt(w) * hsv.s * job.amounts[sector.index] + 1.0f) * Y) / (Y + 0.001f);
        return float3{std::clamp(c.x * F, 0.0f, 1.0f), std::clamp(c.y * F, 0.0f, 1.0f),
                      std::clamp(c.z * F, 0.0f, 1.0f)};
    }

    // The same steps eight pixels at a time, branches turned into selects.
    MP_AVX2 void effect8(const uint16_t* s, __m256 out[3]) const
    {
        using namespace mp_avx2;
        const Channels8 px = loadPixels8(s);
        const __m256 r = channelToFloat(px.r), g = channelToFloat(px.g), b = channelToFloat(px.b);
        const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
        const __m256 Y = _mm256_add_ps(
            _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(job.lumr), r), _mm256_mul_ps(_mm256_set1_ps(job.lumg), g)),
            _mm256_mul_ps(_mm256_set1_ps(job.lumb), b));
        const __m256 r2 = _mm256_mul_ps(r, r), g2 = _mm256_mul_ps(g, g), b2 = _mm256_mul_ps(b, b);
        const mp_hue_avx2::SquaredHsv8 hsv = mp_hue_avx2::hsvOfSquares8(r2, g2, b2);
        const mp_hue_avx2::HueSector8 sector = mp_hue_avx2::hueSectorOf8(hsv.h, 0.0333333f);
        const __m256 w = _mm256_max_ps(sector.tent, zero);
        const __m256 amount = mp_hue_avx2::perSector8(job.amounts, sector.index);
        const __m256 F = _mm256_div_ps(
            _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_sqrt_ps(w), hsv.s), amount), one), Y),
            _mm256_add_ps(Y, _mm256_set1_ps(0.001f)));
        const __m256 c[3] = {r, g, b};
        for (int k = 0; k < 3; ++k) {
            const __m256 e = _mm256_mul_ps(c[k], F);
            // Tests in the order of std::clamp, so a negative zero fails the first compare and
            // passes unchanged, as in the scalar form.
            const __m256 lowClamped = select(_mm256_cmp_ps(e, zero, _CMP_LT_OQ), zero, e);
            out[k] = select(_mm256_cmp_ps(one, e, _CMP_LT_OQ), one, lowClamped);
        }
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
        // Maps 0..1 to -1..1: a slider of 0.75 gives 0.5, so a fully saturated pixel at the
        // sector's centre is multiplied by about 1.5, and a slider of 0 turns it black.
        const float amount = params->p[i][0] * 2.0f - 1.0f;
        // A NaN or infinite slider counts as neutral; otherwise it would spread through F into the
        // pixels of its sector.
        job.amounts[i] = std::isfinite(amount) ? amount : 0.0f;
    }
    job.lumr = params->lumr;
    job.lumg = params->lumg;
    job.lumb = params->lumb;
    // Has to run before job.masked is read below, and before any pixel is written, so that a
    // failure leaves the destination untouched.
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunEffectRounds(job.masked ? MP_HueExposeMaskedWorker : MP_HueExposeWorker, &job, params);
    return MP_SUCCESS;
}
