/*
 * Reshapes highlights and shadows by looking channels up in two shared curve tables and blending
 * the results by pixel luminance. Each call checks its settings, prepares the job tail, sets the
 * exponents, refills both tables and only then runs the pixel pass. Both curve families write to
 * the same tables, so two calls must not overlap. The row functors hold a scalar and an
 * eight-pixel AVX2 form of the same arithmetic, and a change to one must be made in the other.
 */
#include "engine/operators/colour/light_shadow.h"

#include "engine/float_to_int.h"
#include "engine/operators/colour/colour_intensity.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <cmath>

namespace {

// Table read at the truncated index x (MP_TruncToU16: clamped to the table, NaN reads entry 0).
MP_AVX2 inline __m256 lookupIndex(const float* table, __m256 x)
{
    // The operand order matters: _mm256_max_ps returns its second operand when the first is NaN,
    // so NaN becomes 0 here. Clamping before the conversion also keeps the gather inside the
    // table.
    x = _mm256_min_ps(_mm256_max_ps(x, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f));
    return _mm256_i32gather_ps(table, _mm256_cvttps_epi32(x), 4);
}

// Same clamp and operand order as lookupIndex, since the stored channels must match what
// MP_TruncToU16 gives in plain().
MP_AVX2 inline __m256i lightShadowTruncToU16(__m256 x)
{
    return _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(x, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f)));
}

// One job type serves both curve families: the clips and the scale belong to LightShadow, the
// divisors to ColorLightShadow. highExponent is squared when the LightShadow table is filled but
// used as it stands by ColorLightShadow.
struct LightShadowJob : MP_OperatorJob {
    float highClip = 1.0f;    // hc
    float shadowClip = 0.0f;  // sc
    float highExponent = 1.0f;
    float shadowExponent = 1.0f;
    float scale = 1.0f;       // 65535 for the plain pass, whose curves work on 0..65535
    float highDivisor = 1.0f;    // (ln 2)^e of the logarithmic curves
    float shadowDivisor = 1.0f;
};

// The luminance-weighted curves; Clip adds the highlight and shadow clip.
template <bool Clip>
struct LightShadowRows {
    const LightShadowJob& job;
    float lr, lg, lb;

    LightShadowRows(const LightShadowJob& j, const MP_Params* params)
        : job(j), lr(params->lumr), lg(params->lumg), lb(params->lumb)
    {
    }

    struct Row {
        static constexpr int kReach = 0;
        const LightShadowRows& rows;
        const uint16_t* s;

        // v in the float convention, curves on 0..1 (masked pass).
        float3 operator()(int, float3 v) const { return rows.curves(v, 65535.0f); }

        // Values and curves on 0..65535 (plain pass).
        void plain(int, const uint16_t* p, uint16_t* d) const
        {
            // v serves only for the luminance. The curves take the raw values in V, and the tables
            // already hold 0..65535 in this pass, hence the index factor of 1.
            const float3 v = MP_PixelToFloat(p);
            float3 V{(float)p[0], (float)p[1], (float)p[2]};
            const float3 y = rows.curves(v, V, 1.0f);
            d[0] = (uint16_t)MP_TruncToU16(y.x);
            d[1] = (uint16_t)MP_TruncToU16(y.y);
            d[2] = (uint16_t)MP_TruncToU16(y.z);
        }

        // plain() for eight pixels: the same operations, selects for the clips.
        MP_AVX2 void vector8(int, const uint16_t* p, uint16_t* d) const
        {
            const mp_avx2::Channels8 in = mp_avx2::loadPixels8(p);
            __m256 V[3] = {_mm256_cvtepi32_ps(in.r), _mm256_cvtepi32_ps(in.g), _mm256_cvtepi32_ps(in.b)};
            const __m256 unit = _mm256_set1_ps(MP_FLOAT_PIXEL_UNIT);
            const __m256 one = _mm256_set1_ps(1.0f);
            const __m256 L = _mm256_add_ps(
                _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(rows.lr), _mm256_mul_ps(V[0], unit)),
                              _mm256_mul_ps(_mm256_set1_ps(rows.lg), _mm256_mul_ps(V[1], unit))),
                _mm256_mul_ps(_mm256_set1_ps(rows.lb), _mm256_mul_ps(V[2], unit)));
            if constexpr (Clip) {
                const __m256 hc = _mm256_set1_ps(rows.job.highClip);
                const __m256 above = _mm256_cmp_ps(L, hc, _CMP_GT_OQ);
                // Divided in all eight lanes but used only where above is set, so an infinity or
                // NaN from L = 0 in another lane is dropped.
                const __m256 q = _mm256_div_ps(hc, L);
                const __m256 below = _mm256_cmp_ps(L, _mm256_set1_ps(rows.job.shadowClip), _CMP_LT_OQ);
                // The shadow mask is applied last, so black wins over the highlight scaling, as in
                // the scalar code.
                for (__m256& c : V)
                    c = _mm256_andnot_ps(below, mp_avx2::select(above, _mm256_mul_ps(c, q), c));
            }
            const __m256 L2 = _mm256_mul_ps(L, L);
            const __m256 restL2 = _mm256_sub_ps(one, L2);
            const __m256 w = _mm256_mul_ps(_mm256_sub_ps(one, L), _mm256_set1_ps(0.5f));
            const __m256 restW = _mm256_sub_ps(one, w);
            __m256i out[3];
            for (int c = 0; c < 3; ++c) {
                // The shadow curve is looked up at x, the result of the highlight step, so the two
                // steps cannot be swapped.
                const __m256 x = _mm256_add_ps(_mm256_mul_ps(L2, lookupIndex(MP_SharedFloatTable1, V[c])),
                                               _mm256_mul_ps(restL2, V[c]));
                const __m256 y = _mm256_add_ps(_mm256_mul_ps(w, lookupIndex(MP_SharedFloatTable2, x)),
                                               _mm256_mul_ps(restW, x));
                out[c] = lightShadowTruncToU16(y);
            }
            mp_avx2::storePixels8(d, out[0], out[1], out[2]);
        }
    };
    Row at(int y) const { return Row{*this, job.source + (int64_t)y * job.width * 3}; }

    float3 curves(float3 v, float toIndex) const { return curves(v, v, toIndex); }

    // L from the float-convention colour v; the curves act on c, which is v
    // (masked) or the raw values (plain); toIndex turns c into a table index.
    float3 curves(float3 v, float3 c, float toIndex) const
    {
        const float L = lr * v.x + lg * v.y + lb * v.z;
        if constexpr (Clip) {
            if (L > job.highClip) {
                // One factor for all channels keeps their ratios: a clip of 0.75 and L = 0.9375
                // give q = 0.8.
                const float q = job.highClip / L;
                c = float3{c.x * q, c.y * q, c.z * q};
            }
            if (L < job.shadowClip)
                c = float3{0.0f, 0.0f, 0.0f};
        }
        // The highlight curve gains weight with L squared, while the shadow curve falls from one
        // half at black to nothing at white. At L = 0.5 both weights are 0.25.
        const float L2 = L * L;
        const float w = (1.0f - L) * 0.5f;
        return float3{channel(c.x, L2, w, toIndex), channel(c.y, L2, w, toIndex), channel(c.z, L2, w, toIndex)};
    }

    static float channel(float c, float L2, float w, float toIndex)
    {
        // toIndex must agree with the scale of the tables: 65535 for values on 0..1, 1 for values
        // on 0..65535. Otherwise the blend would mix two ranges.
        const float x = L2 * MP_SharedFloatTable1[MP_TruncToU16(c * toIndex)] + (1.0f - L2) * c;
        return w * MP_SharedFloatTable2[MP_TruncToU16(x * toIndex)] + (1.0f - w) * x;
    }
};

// Channel sum kept, ratios moved towards the curve's: shadow curve below
// middle grey, highlight curve from it, by the distance from middle grey.
// Vector: the weights are such that the luma sum fits 32 bits.
template <bool Vector>
struct ColorLightShadowRows {
    const MP_OperatorJob& job;
    int wr, wg, wb;

    // The weights become 14-bit fixed point, so 0.25 is 4096, and the shift by 14 in the luma
    // undoes the factor.
    ColorLightShadowRows(const MP_OperatorJob& j, const MP_Params* params)
        : job(j),
          wr(MP_TruncToInt(params->lumr * 16384.0f)),
          wg(MP_TruncToInt(params->lumg * 16384.0f)),
          wb(MP_TruncToInt(params->lumb * 16384.0f))
    {
    }

    struct Row {
        static constexpr int kReach = 0;
        const ColorLightShadowRows& rows;
        const uint16_t* s;

        float3 operator()(int x, float3 v) const
        {
            const uint16_t* p = s + 3 * (int64_t)x;
            // 64-bit because this form also takes weights whose sum would overflow 32 bits.
            const int64_t k = ((int64_t)rows.wr * p[0] + (int64_t)rows.wg * p[1] + (int64_t)rows.wb * p[2]) >> 14;
            const float L = (float)k * MP_FLOAT_PIXEL_UNIT;
            const bool shadow = k < 32767;
            const float* curve = shadow ? MP_SharedFloatTable2 : MP_SharedFloatTable1;
            // No effect at middle grey, full effect at black and white: L = 0.25 and L = 0.75 both
            // give w = 0.5.
            const float w = shadow ? (0.5f - L) * 2.0f : (L - 0.5f) * 2.0f;
            const float tr = curve[p[0]], tg = curve[p[1]], tb = curve[p[2]];
            const float S = v.x + v.y + v.z;
            const float U = tr + tg + tb;
            // Rescales the curve values to the pixel's own sum, so the total stays S. For v = 0.2,
            // 0.3, 0.5, curve values 0.1, 0.2, 0.2 and w = 0.5, m is 1 and the result is 0.2,
            // 0.35, 0.45, again 1 in total. The ratio 1 for U = 0 avoids a division by zero.
            const float m = (U > 0.0f ? S / U : 1.0f) * w;
            return float3{(1.0f - w) * v.x + tr * m, (1.0f - w) * v.y + tg * m, (1.0f - w) * v.z + tb * m};
        }

        MP_AVX2 void vector8(int, const uint16_t* p, uint16_t* d) const
            requires Vector
        {
            const mp_avx2::Channels8 in = mp_avx2::loadPixels8(p);
            // _mm256_mullo_epi32 keeps only the low 32 bits. With weights summing to at most 32767
            // the largest luma is 65535 x 32767 = 2147385345, just under the signed limit.
            const __m256i luma = _mm256_add_epi32(
                _mm256_add_epi32(_mm256_mullo_epi32(in.r, _mm256_set1_epi32(rows.wr)),
                                 _mm256_mullo_epi32(in.g, _mm256_set1_epi32(rows.wg))),
                _mm256_mullo_epi32(in.b, _mm256_set1_epi32(rows.wb)));
            const __m256i k = _mm256_srai_epi32(luma, 14);
            const __m256 L = _mm256_mul_ps(_mm256_cvtepi32_ps(k), _mm256_set1_ps(MP_FLOAT_PIXEL_UNIT));
            const __m256 shadow = _mm256_castsi256_ps(_mm256_cmpgt_epi32(_mm256_set1_epi32(32767), k));
            const __m256 half = _mm256_set1_ps(0.5f);
            const __m256 two = _mm256_set1_ps(2.0f);
            const __m256 one = _mm256_set1_ps(1.0f);
            const __m256 w = mp_avx2::select(shadow, _mm256_mul_ps(_mm256_sub_ps(half, L), two),
                                             _mm256_mul_ps(_mm256_sub_ps(L, half), two));
            const __m256i channel[3] = {in.r, in.g, in.b};
            __m256 v[3], t[3];
            for (int c = 0; c < 3; ++c) {
                v[c] = mp_avx2::channelToFloat(channel[c]);
                // Reads the highlight curve in every lane, then overwrites the lanes whose shadow
                // mask is set with the shadow curve.
                t[c] = _mm256_mask_i32gather_ps(_mm256_i32gather_ps(MP_SharedFloatTable1, channel[c], 4),
                                                MP_SharedFloatTable2, channel[c], shadow, 4);
            }
            const __m256 S = _mm256_add_ps(_mm256_add_ps(v[0], v[1]), v[2]);
            const __m256 U = _mm256_add_ps(_mm256_add_ps(t[0], t[1]), t[2]);
            const __m256 ratio =
                mp_avx2::select(_mm256_cmp_ps(U, _mm256_setzero_ps(), _CMP_GT_OQ), _mm256_div_ps(S, U), one);
            const __m256 m = _mm256_mul_ps(ratio, w);
            const __m256 rest = _mm256_sub_ps(one, w);
            __m256 y[3];
            for (int c = 0; c < 3; ++c)
                y[c] = _mm256_add_ps(_mm256_mul_ps(rest, v[c]), _mm256_mul_ps(t[c], m));
            mp_avx2::storeFloatPixels8(d, y[0], y[1], y[2]);
        }
    };
    Row at(int y) const { return Row{*this, job.source + (int64_t)y * job.width * 3}; }
};

template <bool Clip>
void lightShadowWorker(TaskFuncParams task)
{
    MP_RunRows(task, LightShadowRows<Clip>(MP_JobOf<LightShadowJob>(task), task.params));
}

void colorLightShadowWorker(TaskFuncParams task)
{
    const ColorLightShadowRows<false> scalar(MP_JobOf(task), task.params);
    // Weights that add up to 1 give about 16384 and take the vector form. A negative weight, or a
    // sum of 2 or more, stays with the scalar 64-bit luma.
    const bool fits = scalar.wr >= 0 && scalar.wg >= 0 && scalar.wb >= 0 && scalar.wr + scalar.wg + scalar.wb <= 32767;
    if (fits)
        MP_RunRows(task, ColorLightShadowRows<true>(MP_JobOf(task), task.params));
    else
        MP_RunRows(task, scalar);
}

LightShadowJob startJob(int width, int height, uint16_t* source, uint16_t* destination)
{
    LightShadowJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    return job;
}

// Slider 0 gives 1.95, which darkens, and 1 gives 0.05, which brightens strongly.
float curveExponent(float slider)
{
    return (1.0f - slider) * 1.9f + 0.05f;
}

template <bool Clip>
int runLightShadow(int width, int height, uint16_t* source, uint16_t* destination, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float* p0 = params->p[0];
    const float* p1 = params->p[1];
    // The clip rows are checked only in the form that reads them, so a stray value there cannot
    // stop the unclipped form.
    if (!MP_SettingsFinite({params->p[2][0], params->p[3][0]}) || (Clip && !MP_SettingsFinite({p0[0], p1[0]})))
        return MP_KeepInput(width, height, source, destination);

    LightShadowJob job = startJob(width, height, source, destination);
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    job.highClip = p0[0] * 0.5f + 0.5f;
    job.shadowClip = p1[0] * 0.5f;
    job.highExponent = curveExponent(params->p[2][0]);
    job.shadowExponent = curveExponent(params->p[3][0]);
    // Has to follow MP_PrepareOperatorTail, since startJob does not set masked, and to precede the
    // table pass, which reads scale. The masked pass works on 0..1, the plain one on 0..65535.
    job.scale = job.masked ? 1.0f : 65535.0f;
    MP_RunTablePass(MP_MT_CalcLightShadowLUTs, &job, params, MP_TablePassBands());
    if constexpr (Clip) {
        const int threads = MP_UI_GetIdealThreadCount();
        MP_RunMainPass(lightShadowWorker<true>, &job, params, height, MP_MainPassWaves(height, (float)(threads * 64)),
                       MP_OperatorBands(), 8);
    } else {
        MP_RunRowPass(lightShadowWorker<false>, &job, params, height);
        MP_ReportOperatorProgress(1.0f);
    }
    return MP_SUCCESS;
}

}  // namespace

// The task's rows are table entries here, not image rows, and each task writes just its own range
// in both tables.
void MP_MT_CalcLightShadowLUTs(TaskFuncParams task)
{
    const LightShadowJob& job = MP_JobOf<LightShadowJob>(task);
    // Squaring leaves 1 neutral and widens the range: slider 0 gives 1.95 squared, about 3.8.
    const float high = job.highExponent * job.highExponent;
    const float shadow = job.shadowExponent;
    const float scale = job.scale;
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float v = (float)i * MP_FLOAT_PIXEL_UNIT;
        MP_SharedFloatTable1[i] = mp_blend::clamp01(powf(v, high)) * scale;
        // The offset lifts the base to 0.001..1, so entry 0 is not zero: with exponent 1 it is
        // 0.001, or about 65.5 at scale 65535.
        MP_SharedFloatTable2[i] = mp_blend::clamp01(powf(v * 0.999f + 0.001f, shadow)) * scale;
    }
}

// ln(1 + v) reaches ln 2 at v = 1, so dividing by (ln 2)^e brings the last entry to about 1. With
// e = 1, v = 0.5 gives 0.405 / 0.693, about 0.585. No scale is applied, since the entries blend
// with channels on 0..1.
void MP_MT_CalcColorLightShadowLUTs(TaskFuncParams task)
{
    const LightShadowJob& job = MP_JobOf<LightShadowJob>(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float l = logf(1.0f + (float)i * MP_FLOAT_PIXEL_UNIT);
        MP_SharedFloatTable1[i] = powf(l, job.highExponent) / job.highDivisor;
        MP_SharedFloatTable2[i] = powf(l, job.shadowExponent) / job.shadowDivisor;
    }
}

int MP_calcPixelLightShadow(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    return runLightShadow<true>(width, height, source, destination, params);
}

int MP_calcPixelLightShadowIter(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                                MP_Params* params, unsigned short* workBuffer, unsigned short* prefilterBuffer)
{
    if (!workBuffer || !prefilterBuffer)
        return MP_SUCCESS;
    return runLightShadow<false>(width, height, source, destination, params);
}

int MP_calcPixelColorLightShadow(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float high = params->p[0][0];
    const float shadow = params->p[1][0];
    if (!MP_SettingsFinite({high, shadow}))
        return MP_KeepInput(width, height, source, destination);

    LightShadowJob job = startJob(width, height, source, destination);
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Maps a setting in 0..1 to 0.01..1, so MP_ColourCurveExponent is not handed 0 within that
    // range.
    job.highExponent = MP_ColourCurveExponent(high * 0.99f + 0.01f);
    job.shadowExponent = MP_ColourCurveExponent(shadow * 0.99f + 0.01f);
    // Worked out once per call, as each divisor is the same for all entries, and needed before the
    // table pass.
    job.highDivisor = powf(logf(2.0f), job.highExponent);
    job.shadowDivisor = powf(logf(2.0f), job.shadowExponent);
    MP_RunTablePass(MP_MT_CalcColorLightShadowLUTs, &job, params, MP_TablePassBands());
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunMainPass(colorLightShadowWorker, &job, params, height, MP_MainPassWaves(height, (float)(threads * 64)),
                   MP_OperatorBands(), 8);
    return MP_SUCCESS;
}
