/*
 * Turns colour pixels into grey by six hue weights, or passes them through a coloured filter that
 * can keep part of their colour. Each operator derives its weights from the settings, prepares the
 * operator tail and then starts a row worker that hands a row object to the shared row loop. The
 * row objects offer one calculation in three forms: a 0..1 colour, a plain 16-bit pixel, and eight
 * pixels at once. The last two have to store the same values, so a change to one must be repeated
 * in the other.
 */
#include "engine/operators/colour/greyscale_filter.h"

#include "engine/operators/colour/colour_pixel_pass.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <algorithm>
#include <cmath>

namespace {

struct GreyscaleJob : MP_OperatorJob {
    // red, yellow, green, cyan, blue, magenta, red again, and a spare
    // entry so that the vector form loads eight
    float weight[8] = {};
};

// Grey of a pixel on the 16-bit scale (values as floats).
float greyscaleGreyOf(const GreyscaleJob& job, float R, float G, float B)
{
    const float mean = (R + G + B) * 0.3333f;
    const float mx = std::max(R, std::max(G, B));
    const float mn = std::min(R, std::min(G, B));
    // A neutral pixel has no spread, and the hue divides by it. With the tiny substitute the hue
    // is 0 and the saturation close to 0, so the result is practically the mean.
    float d = mx - mn;
    if (d <= 0.0f)
        d = 0.001f;
    float S = 0.0f;
    float H = 0.0f;
    if (mx > 0.0f) {
        S = d / mx;
        // Ties go to red first, then green, and the vector form keeps that order. A red maximum
        // with more blue than green gives a negative hue, which the turn below moves into
        // 300..360.
        if (mx == R)
            H = 60.0f * ((G - B) / d);
        else if (mx == G)
            H = 60.0f * ((B - R) / d + 2.0f);
        else
            H = 60.0f * ((R - G) / d + 4.0f);
        if (H < 0.0f)
            H += 360.0f;
    }
    // A hue just below 0 lands on 360 after the turn: it belongs to the last sector.
    const int n = std::min(5, (int)(H / 60.0f));
    const float low = 60.0f * (float)n;
    const float high = 60.0f * (float)(n + 1);
    // Interpolates between the two stops around the hue: H = 90 lies halfway from yellow to green,
    // so weights 1.0 and 0.4 give W = 0.7. At saturation 0.5 the mean is then scaled by 0.7 x 0.5
    // + 0.5 = 0.85.
    const float W = (high - H) / 60.0f * job.weight[n] + (H - low) / 60.0f * job.weight[n + 1];
    return (W * S + (1.0f - S)) * mean;
}

struct GreyscaleRow {
    static constexpr int kReach = 0;
    const GreyscaleJob& job;
    const uint16_t* s;

    float3 operator()(int x, float3) const
    {
        const uint16_t* p = s + 3 * (int64_t)x;
        // Works from the 16-bit source and not from the colour passed in, because the 0.001
        // substitute for a zero spread is meant on that scale; only the finished grey is brought
        // to 0..1.
        const float g = mp_blend::clamp01(greyscaleGreyOf(job, (float)p[0], (float)p[1], (float)p[2]) * MP_FLOAT_PIXEL_UNIT);
        return float3{g, g, g};
    }
    void plain(int, const uint16_t* p, uint16_t* d) const
    {
        const float g = std::clamp(greyscaleGreyOf(job, (float)p[0], (float)p[1], (float)p[2]), 0.0f, 65535.0f);
        d[0] = d[1] = d[2] = (uint16_t)g;
    }

    // The plain results of eight pixels, the same operations as greyscaleGreyOf
    // with selects in place of the branches.
    MP_AVX2 void vector8(int, const uint16_t* p, uint16_t* d) const
    {
        const mp_avx2::Channels8 v = mp_avx2::loadPixels8(p);
        const __m256 R = _mm256_cvtepi32_ps(v.r);
        const __m256 G = _mm256_cvtepi32_ps(v.g);
        const __m256 B = _mm256_cvtepi32_ps(v.b);
        const __m256 zero = _mm256_setzero_ps();
        const __m256 sixty = _mm256_set1_ps(60.0f);
        const __m256 mean = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(R, G), B), _mm256_set1_ps(0.3333f));
        const __m256 mx = mp_avx2::stdMax(R, mp_avx2::stdMax(G, B));
        const __m256 mn = mp_avx2::stdMin(R, mp_avx2::stdMin(G, B));
        __m256 dd = _mm256_sub_ps(mx, mn);
        dd = mp_avx2::select(_mm256_cmp_ps(dd, zero, _CMP_LE_OQ), _mm256_set1_ps(0.001f), dd);
        const __m256 red = _mm256_cmp_ps(mx, R, _CMP_EQ_OQ);
        // Excluding the red pixels reproduces the else-if of the scalar form when red and green
        // are equally large.
        const __m256 green = _mm256_andnot_ps(red, _mm256_cmp_ps(mx, G, _CMP_EQ_OQ));
        const __m256 num = mp_avx2::select(red, _mm256_sub_ps(G, B),
                                           mp_avx2::select(green, _mm256_sub_ps(B, R), _mm256_sub_ps(R, G)));
        const __m256 quotient = _mm256_div_ps(num, dd);
        // Red adds no offset at all (adding 0 could only turn -0 into +0,
        // which changes no stored value).
        const __m256 offset = mp_avx2::select(red, zero, mp_avx2::select(green, _mm256_set1_ps(2.0f), _mm256_set1_ps(4.0f)));
        __m256 H = _mm256_mul_ps(sixty, mp_avx2::select(red, quotient, _mm256_add_ps(quotient, offset)));
        H = mp_avx2::select(_mm256_cmp_ps(H, zero, _CMP_LT_OQ), _mm256_add_ps(H, _mm256_set1_ps(360.0f)), H);
        // For a black pixel the division by mx gives infinity; the mask turns both saturation and
        // hue into 0, as the skipped branch does in the scalar form.
        const __m256 lit = _mm256_cmp_ps(mx, zero, _CMP_GT_OQ);
        const __m256 S = _mm256_and_ps(lit, _mm256_div_ps(dd, mx));
        H = _mm256_and_ps(lit, H);
        const __m256i n = _mm256_min_epi32(_mm256_cvttps_epi32(_mm256_div_ps(H, sixty)), _mm256_set1_epi32(5));
        const __m256i n1 = _mm256_add_epi32(n, _mm256_set1_epi32(1));
        const __m256 low = _mm256_mul_ps(sixty, _mm256_cvtepi32_ps(n));
        const __m256 high = _mm256_mul_ps(sixty, _mm256_cvtepi32_ps(n1));
        const __m256 weights = _mm256_loadu_ps(job.weight);
        // The permutes act as table lookups into the eight weights; the index n + 1 is at most 6.
        const __m256 W = _mm256_add_ps(
            _mm256_mul_ps(_mm256_div_ps(_mm256_sub_ps(high, H), sixty), _mm256_permutevar8x32_ps(weights, n)),
            _mm256_mul_ps(_mm256_div_ps(_mm256_sub_ps(H, low), sixty), _mm256_permutevar8x32_ps(weights, n1)));
        const __m256 one = _mm256_set1_ps(1.0f);
        __m256 grey = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(W, S), _mm256_sub_ps(one, S)), mean);
        grey = mp_avx2::stdMin(mp_avx2::stdMax(grey, zero), _mm256_set1_ps(65535.0f));
        const __m256i g = _mm256_cvttps_epi32(grey);
        mp_avx2::storePixels8(d, g, g, g);
    }
};

struct GreyscaleRows {
    const GreyscaleJob& job;
    GreyscaleRow at(int y) const { return GreyscaleRow{job, job.source + (int64_t)y * job.width * 3}; }
};

void greyscaleWorker(TaskFuncParams task)
{
    const GreyscaleJob& job = MP_JobOf<GreyscaleJob>(task);
    MP_RunRows(task, GreyscaleRows{job});
}

struct FilterJob : MP_OperatorJob {
    float fw[3];
    float norm;  // 1 / (sum of the weights), or 1
    float keep;  // c, the share of the colour picture
};

// The filtered picture on any scale: `full` is full scale, `floor` the
// smallest mean. Y has no lower limit.
float3 filterPixel(const FilterJob& job, float R, float G, float B, float full, float floor)
{
    // Y is the luminance seen through the filter, and q scales the pixel so that its mean becomes
    // Y. For (0.6, 0.3, 0.3) with Y = 0.5, keep 1 gives about (0.75, 0.375, 0.375), and keep 0
    // gives 0.5 in each channel.
    const float Y = std::min((R * job.fw[0] + G * job.fw[1] + B * job.fw[2]) * job.norm, full);
    // The lower limit keeps the division defined for black, where Y is 0 and the result stays
    // black.
    const float m = std::max((R + G + B) * 0.33333f, floor);
    const float q = Y / m * job.keep;
    const float rest = (1.0f - job.keep) * Y;
    return float3{q * R + rest, q * G + rest, q * B + rest};
}

struct FilterRow {
    static constexpr int kReach = 0;
    const FilterJob& job;

    float3 operator()(int, float3 c) const
    {
        const float3 v = filterPixel(job, c.x, c.y, c.z, 1.0f, 0.001f);
        return float3{mp_blend::clamp01(v.x), mp_blend::clamp01(v.y), mp_blend::clamp01(v.z)};
    }
    void plain(int, const uint16_t* p, uint16_t* d) const
    {
        const float3 v = filterPixel(job, (float)p[0], (float)p[1], (float)p[2], 65535.0f, 0.001f);
        // Saturated colours can overshoot: pure red at 65,535 with Y = 40,000 has a mean near
        // 21,845 and would come out at about 120,000.
        d[0] = (uint16_t)std::clamp(v.x, 0.0f, 65535.0f);
        d[1] = (uint16_t)std::clamp(v.y, 0.0f, 65535.0f);
        d[2] = (uint16_t)std::clamp(v.z, 0.0f, 65535.0f);
    }

    // The plain results of eight pixels, the same operations as plain().
    MP_AVX2 void vector8(int, const uint16_t* p, uint16_t* d) const
    {
        const mp_avx2::Channels8 v = mp_avx2::loadPixels8(p);
        const __m256 channel[3] = {_mm256_cvtepi32_ps(v.r), _mm256_cvtepi32_ps(v.g), _mm256_cvtepi32_ps(v.b)};
        const __m256 full = _mm256_set1_ps(65535.0f);
        const __m256 zero = _mm256_setzero_ps();
        const __m256 weighted =
            _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(channel[0], _mm256_set1_ps(job.fw[0])),
                                        _mm256_mul_ps(channel[1], _mm256_set1_ps(job.fw[1]))),
                          _mm256_mul_ps(channel[2], _mm256_set1_ps(job.fw[2])));
        const __m256 Y = mp_avx2::stdMin(_mm256_mul_ps(weighted, _mm256_set1_ps(job.norm)), full);
        const __m256 sum = _mm256_add_ps(_mm256_add_ps(channel[0], channel[1]), channel[2]);
        const __m256 m = mp_avx2::stdMax(_mm256_mul_ps(sum, _mm256_set1_ps(0.33333f)), _mm256_set1_ps(0.001f));
        const __m256 q = _mm256_mul_ps(_mm256_div_ps(Y, m), _mm256_set1_ps(job.keep));
        const __m256 rest = _mm256_mul_ps(_mm256_set1_ps(1.0f - job.keep), Y);
        __m256i out[3];
        for (int k = 0; k < 3; ++k) {
            const __m256 value = _mm256_add_ps(_mm256_mul_ps(q, channel[k]), rest);
            // The limits come before the conversion, which truncates like the scalar cast but
            // yields a negative integer for values beyond the 32-bit range.
            out[k] = _mm256_cvttps_epi32(mp_avx2::stdMin(mp_avx2::stdMax(value, zero), full));
        }
        mp_avx2::storePixels8(d, out[0], out[1], out[2]);
    }
};

struct FilterRows {
    const FilterJob& job;
    // The row number is not needed, as the filter computes from the colour or pixel pointer it is
    // given.
    FilterRow at(int) const { return FilterRow{job}; }
};

void colorFilterWorker(TaskFuncParams task)
{
    MP_RunRows(task, FilterRows{MP_JobOf<FilterJob>(task)});
}

const float kWheel[6][3] = {
    {1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
    {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f},
};

}  // namespace

void MP_ColorFilterWeights(float h, float k, float weights[3])
{
    // Presets may hold any position: wrap it into one turn, so no index leaves the wheel.
    const float turn = h - std::floor(h);
    // A position of 0.25 gives x = 1.5, halfway between yellow and green, so the wheel colour is
    // (0.55, 1.0, 0.1).
    const float x = turn * 6.0f;
    const int whole = (int)x;
    // The remainder closes the circle from magenta to red. It also covers a tiny negative h, whose
    // turn can round up to exactly 1 and make whole equal to 6.
    const int i0 = whole % 6;
    const int i1 = (whole + 1) % 6;
    const float f = x - std::floor(x);
    for (int c = 0; c < 3; ++c) {
        const float wheel = f * kWheel[i1][c] + (1.0f - f) * kWheel[i0][c];
        // Strength 0 gives three equal weights of 0.5 and strength 1 the wheel colour itself.
        // Beyond 1 the contrast grows further: at 4, a wheel value of 1 becomes 2.5 and 0.1
        // becomes -1.1.
        weights[c] = wheel * k + (1.0f - k) * 0.5f;
    }
}

int MP_calcPixelGreyscale(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    auto job = MP_ColourJobFor<GreyscaleJob>(width, height, source, destination);
    for (int k = 0; k < 6; ++k) {
        // A slider at 0.5 gives weight 1; with all six there, the grey is the plain mean.
        job.weight[k] = 2.0f * params->p[k][0];
        if (!std::isfinite(job.weight[k]))
            return MP_KeepInput(width, height, source, destination);
    }
    // The last sector runs from magenta back to red and reads this entry as its upper end.
    job.weight[6] = job.weight[0];
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunColourPixelPass(greyscaleWorker, &job, params, 4);
    return MP_SUCCESS;
}

int MP_calcPixelColorFilter(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float h = params->p[0][0];
    const float k = 4.0f * params->p[1][0];
    const float c = 1.0f - params->p[2][0];
    if (!MP_SettingsFinite({h, k, c}))
        return MP_KeepInput(width, height, source, destination);
    auto job = MP_ColourJobFor<FilterJob>(width, height, source, destination);
    MP_ColorFilterWeights(h, k, job.fw);
    const float sum = job.fw[0] + job.fw[1] + job.fw[2];
    // Weights can be negative, so their sum need not be positive; dividing by it is limited to
    // sums above 0. Pure red at strength 4 has 2.5 - 1.1 - 1.1 = 0.3.
    job.norm = sum > 0.0f ? 1.0f / sum : 1.0f;
    job.keep = c;
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunColourPixelPass(colorFilterWorker, &job, params, 4);
    return MP_SUCCESS;
}
