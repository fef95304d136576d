/*
 * Evens out the channels of each pixel independently of its neighbours. The driver derives
 * strength, iteration count and exponent from the settings, fills two lookup tables with a table
 * pass, then runs plain or masked row workers. These share one pixel functor, which has a scalar
 * form and an eight-pixel AVX2 form that must be changed together. The tables are global and
 * depend on the current exponent and curve, so they are rebuilt on each run before the pixel
 * workers read them.
 */
#include "engine/operators/blur/balance_chroma.h"

#include "engine/operators/blur/hue_sectors.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/rgb48_avx2.h"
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

// Adds in the same order as the scalar expression, since float sums depend on their grouping.
MP_AVX2 inline __m256 chromaLuminance8(__m256 r, __m256 g, __m256 b, __m256 lr, __m256 lg, __m256 lb)
{
    return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(r, lr), _mm256_mul_ps(g, lg)), _mm256_mul_ps(b, lb));
}

// Holds only a reference, so the job must outlive every task that uses it.
struct BalanceChromaPixel {
    const BalanceChromaJob& job;

    float3 operator()(float3 c) const
    {
        const float lr = job.lumr, lg = job.lumg, lb = job.lumb;
        const float Y0 = c.x * lr + c.y * lg + c.z * lb;
        // The share g of the shaved colour grows with the source luminance and reaches 1 at 1/15.
        // At Y0 = 0.02, g is 0.3 and o keeps 0.7 of the unshaved channels.
        const float g = std::min(1.0f, 15.0f * Y0);
        const float o = 1.0f - g;
        float r = c.x, gr = c.y, b = c.z;
        for (int i = 0; i < job.iterations; ++i) {
            const float Y = r * lr + gr * lg + b * lb;
            // The added 0.001 keeps the divisor of D above zero even for a black pixel.
            const float qr = r * r + 0.001f, qg = gr * gr + 0.001f, qb = b * b + 0.001f;
            // Weights from a preset may put Y above 1; no shave then rather than a NaN.
            const float D = std::sqrt(std::max(0.0f, 1.0f - Y) / (qr * qr + qg * qg + qb * qb)) * job.strength;
            // The loss follows the squared channel, so 0.8 loses about four times as much as 0.4.
            // The floor of 0.001 keeps the channels positive, and with them, for positive weights,
            // the divisor of t.
            const float r1 = std::max(0.001f, r - D * qr);
            const float g1 = std::max(0.001f, gr - D * qg);
            const float b1 = std::max(0.001f, b - D * qb);
            // Scales the shaved channels to luminance Y x g. Together with the o x Y kept from the
            // old channels this gives Y again, as long as no channel is capped at 1.
            const float t = Y * g / (r1 * lr + g1 * lg + b1 * lb);
            r = std::min(1.0f, o * r + r1 * t);
            gr = std::min(1.0f, o * gr + g1 * t);
            b = std::min(1.0f, o * b + b1 * t);
        }
        const float Tr = MP_PowerLUT[MP_UnitTableIndex(r)];
        const float Tg = MP_PowerLUT[MP_UnitTableIndex(gr)];
        const float Tb = MP_PowerLUT[MP_UnitTableIndex(b)];
        const float S = Tr + Tg + Tb;
        // Brings the three table values back to the channel sum they had before the table. If all
        // three are 0 there is nothing to scale, and 1 avoids a division by zero.
        const float q = S > 0.0f ? (r + gr + b) / S : 1.0f;
        // Looked up with the source luminance, not the iterated one: A = 0 keeps the source pixel
        // and A = 1 takes the full effect.
        const float A = MP_CurveLUT[MP_UnitTableIndex(Y0)];
        return float3{(1.0f - A) * c.x + A * std::min(1.0f, Tr * q), (1.0f - A) * c.y + A * std::min(1.0f, Tg * q),
                      (1.0f - A) * c.z + A * std::min(1.0f, Tb * q)};
    }

    // The same steps eight pixels at a time.
    MP_AVX2 void effect8(const uint16_t* s, __m256 out[3]) const
    {
        using namespace mp_avx2;
        const Channels8 px = loadPixels8(s);
        const __m256 c[3] = {channelToFloat(px.r), channelToFloat(px.g), channelToFloat(px.b)};
        const __m256 lr = _mm256_set1_ps(job.lumr), lg = _mm256_set1_ps(job.lumg), lb = _mm256_set1_ps(job.lumb);
        const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps(), small = _mm256_set1_ps(0.001f);
        const __m256 strength = _mm256_set1_ps(job.strength);
        const __m256 Y0 = chromaLuminance8(c[0], c[1], c[2], lr, lg, lb);
        const __m256 g = stdMin(one, _mm256_mul_ps(_mm256_set1_ps(15.0f), Y0));
        const __m256 o = _mm256_sub_ps(one, g);
        __m256 v[3] = {c[0], c[1], c[2]};
        for (int i = 0; i < job.iterations; ++i) {
            const __m256 Y = chromaLuminance8(v[0], v[1], v[2], lr, lg, lb);
            __m256 q[3], shaved[3];
            for (int k = 0; k < 3; ++k)
                q[k] = _mm256_add_ps(_mm256_mul_ps(v[k], v[k]), small);
            const __m256 norm = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(q[0], q[0]), _mm256_mul_ps(q[1], q[1])),
                                              _mm256_mul_ps(q[2], q[2]));
            const __m256 D =
                _mm256_mul_ps(_mm256_sqrt_ps(_mm256_div_ps(stdMax(zero, _mm256_sub_ps(one, Y)), norm)), strength);
            for (int k = 0; k < 3; ++k)
                shaved[k] = stdMax(small, _mm256_sub_ps(v[k], _mm256_mul_ps(D, q[k])));
            // The product Y x g is formed before the division, as in the scalar form.
            const __m256 t = _mm256_div_ps(_mm256_mul_ps(Y, g), chromaLuminance8(shaved[0], shaved[1], shaved[2], lr, lg, lb));
            for (int k = 0; k < 3; ++k)
                v[k] = stdMin(one, _mm256_add_ps(_mm256_mul_ps(o, v[k]), _mm256_mul_ps(shaved[k], t)));
        }
        __m256 T[3];
        for (int k = 0; k < 3; ++k)
            T[k] = lookupUnit(MP_PowerLUT, v[k]);
        const __m256 S = _mm256_add_ps(_mm256_add_ps(T[0], T[1]), T[2]);
        const __m256 sum = _mm256_add_ps(_mm256_add_ps(v[0], v[1]), v[2]);
        // Every lane divides, including those with S = 0; the select then replaces their quotient
        // with 1.
        const __m256 q = select(_mm256_cmp_ps(S, zero, _CMP_GT_OQ), _mm256_div_ps(sum, S), one);
        const __m256 A = lookupUnit(MP_CurveLUT, Y0);
        const __m256 keep = _mm256_sub_ps(one, A);
        for (int k = 0; k < 3; ++k)
            out[k] = _mm256_add_ps(_mm256_mul_ps(keep, c[k]), _mm256_mul_ps(A, stdMin(one, _mm256_mul_ps(T[k], q))));
    }
};

}  // namespace

// Fills the table with log2(1 + x)^e, written as ln(1 + x)^e times 1 / ln(2)^e, so it runs from 0
// at entry 0 to 1 at entry 65535. For e = 2 and x = 0.5 the value is 0.585 squared, about 0.34.
// Each task writes only its own range of entries, and the same range is used for the curve table.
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
    // A NaN would pass through std::clamp, and converting it to an iteration count is undefined,
    // so such settings leave the image as it is.
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0]}))
        return MP_KeepInput(width, height, source, destination);
    BalanceChromaJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    // Done before the tables and the pixel rounds, so a failure leaves the destination untouched.
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Values from a preset beyond the slider would overflow the table's 1 / ln(2)^e.
    job.strength = std::clamp(params->p[0][0], 0.0f, 1.0f) * 0.1f;
    // 1 .. 20 iterations, whatever a preset holds.
    job.iterations = std::clamp((int)(std::clamp(params->p[1][0], 0.0f, 1.0f) * 19.0f + 0.1f) + 1, 1, 20);
    // Needs the scaled strength and the final iteration count, so it comes after both. Strength 0
    // gives 0.125 x 10 = 1.25; full strength with 20 iterations gives (0.15 + 0.125) x 10 = 2.75.
    job.exponent = ((job.strength * 1.5f * (float)job.iterations) / 20.0f + 0.5f - 0.375f) * 10.0f;
    job.lumr = params->lumr;
    job.lumg = params->lumg;
    job.lumb = params->lumb;
    MP_RunTablePass(MP_MT_CalcBalanceChromaLUTs, &job, params, std::max(1, MP_UI_GetIdealThreadCount()));
    MP_RunRounds(job.masked ? MP_BalanceChromaMaskedWorker : MP_BalanceChromaWorker, &job, params, height,
                 MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_WAVE);
    return MP_SUCCESS;
}
