/*
 * Implements five colour looks that work on one pixel at a time. Each entry point returns early
 * for an empty image, keeps the input when a setting it checks is not finite, fills a job,
 * prepares the blend and geometry tail, and starts a row pass. Bleach bypass and the two Sin City
 * looks also run a table pass first, and their pixel code reads those shared tables through
 * pointers in the job. The levels look instead scans the whole source for a histogram before its
 * pass. Because the tables are shared, each look has to refill them on every call.
 */
#include "engine/operators/blur/colour_looks.h"

#include "engine/filters/spline_curve.h"
#include "engine/operators/colour/colour_pixel_pass.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A row worker whose rows are all alike.
template <class Row>
struct SameRows {
    Row row;
    Row at(int) const { return row; }
};

inline int lutIndex(float v)
{
    // The clamp comes before the conversion, so values outside 0..1 land on the first or last
    // table entry; 0.5 gives 32767.
    return (int)std::clamp(v * 65535.0f, 0.0f, 65535.0f);
}

// Checks the twelve values that fillLookCurve reads from a curve row, so a broken preset cannot
// fill a table with NaN.
bool curveFinite(const MP_Params* params, int row)
{
    for (int i = 0; i < 12; ++i)
        if (!std::isfinite(params->p[row][i]))
            return false;
    return true;
}

void fillLookCurve(float* table, int begin, int end, const float* c)
{
    // The row stores six interleaved pairs; the spline call takes the six even entries first and
    // then the six odd ones.
    MP_splineToFloatLUT(begin, end, table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9], c[11]);
}

// ---- levels by percentiles ----

struct LevelsJob : MP_OperatorJob {
    float black = 0.0f, middle = 0.5f, white = 1.0f;
    float lum[3] = {0.0f, 0.0f, 0.0f};
};

// Maps luminance through two parabolas that meet near 0.5 at the middle point, then multiplies all
// channels by one gain, which keeps their ratios until a channel is clamped. With middle 0.4,
// white 0.8 and Y = 0.6, t is about 0.5, the curve gives 0.87 and the gain is about 1.45.
struct LevelsPixel {
    const LevelsJob& job;
    float3 operator()(float3 c) const
    {
        const float Y = job.lum[0] * c.x + job.lum[1] * c.y + job.lum[2] * c.z;
        float curved;
        if (Y >= job.white) {
            const float t = job.white - Y;
            curved = 0.5f + 0.5f * (1.0f - t * t);
        } else if (Y >= job.middle) {
            // The 0.001 limits the steepness when two points nearly coincide.
            const float t = 1.0f - (Y - job.middle) / (job.white - job.middle + 0.001f);
            curved = 0.5f + 0.5f * (1.0f - t * t);
        } else if (Y >= job.black) {
            const float t = (Y - job.black) / (job.middle - job.black + 0.001f);
            curved = 0.5f * t * t;
        } else {
            return float3{0.0f, 0.0f, 0.0f};
        }
        // Without the 0.001 a black pixel would divide by zero when the black point is 0 too.
        const float k = curved / (Y + 0.001f);
        return float3{std::clamp(c.x * k, 0.0f, 1.0f), std::clamp(c.y * k, 0.0f, 1.0f),
                      std::clamp(c.z * k, 0.0f, 1.0f)};
    }
};

void levelsWorker(TaskFuncParams task)
{
    MP_RunPixelRows(task, LevelsPixel{MP_JobOf<LevelsJob>(task)});
}

// ---- white balance ----

struct WhitebalanceJob : MP_OperatorJob {
    float plainGain[3] = {1.0f, 1.0f, 1.0f};
    float maskedGain[3] = {1.0f, 1.0f, 1.0f};
};

// Offers the same gain in two forms: the call operator takes a 0..1 colour for the masked path,
// while plain() converts and stores the u16 pixel itself. Each form has its own gain set from the
// job.
struct WhitebalanceRow {
    static constexpr int kReach = 0;
    const WhitebalanceJob* job;
    static float3 apply(float3 c, const float* g)
    {
        return float3{std::clamp(c.x * g[0], 0.0f, 1.0f), std::clamp(c.y * g[1], 0.0f, 1.0f),
                      std::clamp(c.z * g[2], 0.0f, 1.0f)};
    }
    float3 operator()(int, float3 c) const { return apply(c, job->maskedGain); }
    void plain(int, const uint16_t* s, uint16_t* d) const
    {
        MP_StoreFloatPixel(d, apply(MP_PixelToFloat(s), job->plainGain));
    }
};

void whitebalanceWorker(TaskFuncParams task)
{
    MP_RunRows(task, SameRows<WhitebalanceRow>{{&MP_JobOf<WhitebalanceJob>(task)}});
}

// ---- bleach bypass ----

struct BleachJob : MP_OperatorJob {
    // Heights of the S-curve at 0.2 and 0.4; bleachTables mirrors them to 1 - q at 0.6 and 1 - h
    // at 0.8, so the curve is symmetric about the middle.
    float h = 0.2f, q = 0.4f;
    // Share of grey and share of colour; they add up to 1.
    float d = 0.0f, e = 1.0f;
    float lum[3] = {0.0f, 0.0f, 0.0f};
    const float* mixCurve = nullptr;
};

// MP_PowerLUT: the gain S(x) / x that applies the S-curve to luminance;
// MP_CurveLUT: the mix curve of row 2.
void bleachTables(TaskFuncParams task)
{
    const BleachJob& job = MP_JobOf<BleachJob>(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float x = (float)i * (1.0f / 65535.0f);
        const float s = MP_evalSpline(x, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, job.h, job.q, 1.0f - job.q,
                                      1.0f - job.h, 1.0f, 1);
        // Dividing by at least one step keeps entry 0 from being 0 / 0.
        job.table[i] = s / ((float)std::max(i, 1) * (1.0f / 65535.0f));
    }
    fillLookCurve(MP_CurveLUT, task.rowBegin, task.rowEnd, task.params->p[2]);
}

struct BleachRow {
    static constexpr int kReach = 0;
    const BleachJob* job;

    // Masked path, on 0..1 values.
    float3 operator()(int, float3 c) const
    {
        const BleachJob& j = *job;
        const float Y = j.lum[0] * c.x + j.lum[1] * c.y + j.lum[2] * c.z;
        const int L = (uint16_t)(int)(Y * 65535.0f);
        const float k = j.table[L];
        const float r = std::min(1.0f, k * c.x), g = std::min(1.0f, k * c.y), b = std::min(1.0f, k * c.z);
        // Adding this one grey to each channel scaled by e desaturates: at d = 1 all three
        // channels become equal.
        const float grey = (r * j.lum[0] + g * j.lum[1] + b * j.lum[2]) * j.d;
        // The mix weight is looked up by the source luminance, not by the luminance after the
        // S-curve.
        const float w = j.mixCurve[L];
        return float3{(r * j.e + grey) * w + (1.0f - w) * c.x, (g * j.e + grey) * w + (1.0f - w) * c.y,
                      (b * j.e + grey) * w + (1.0f - w) * c.z};
    }

    // Plain path, on the raw values.
    void plain(int, const uint16_t* s, uint16_t* d) const
    {
        const BleachJob& j = *job;
        const float c[3] = {(float)s[0], (float)s[1], (float)s[2]};
        // Luminance weights from a preset may sum above 1; the tables end at 65535.
        const int L = std::clamp((int)(c[0] * j.lum[0] + c[1] * j.lum[1] + c[2] * j.lum[2]), 0, 65535);
        // The table holds a ratio, so the same entry serves these 0..65535 values and the 0..1
        // values of the masked path.
        const float k = j.table[L];
        float curved[3];
        for (int i = 0; i < 3; ++i)
            curved[i] = std::min(65535.0f, k * c[i]);
        const float grey = (curved[0] * j.lum[0] + curved[1] * j.lum[1] + curved[2] * j.lum[2]) * j.d;
        const float w = j.mixCurve[L];
        for (int i = 0; i < 3; ++i)
            d[i] = (uint16_t)(int)std::clamp((curved[i] * j.e + grey) * w + (1.0f - w) * c[i], 0.0f, 65535.0f);
    }
};

void bleachWorker(TaskFuncParams task)
{
    MP_RunRows(task, SameRows<BleachRow>{{&MP_JobOf<BleachJob>(task)}});
}

// ---- Sin City ----

struct SinCityJob : MP_OperatorJob {
    float key[3] = {0.57735f, 0.57735f, 0.57735f};  // unit direction of the key colour
    float lum[3] = {0.0f, 0.0f, 0.0f};
    bool inverse = false;
    const float* greyTone = nullptr;  // the curve of row 0
    const float* darken = nullptr;    // (ln(1 + x))^3 / (ln 2)^3
};

void sinCityTables(TaskFuncParams task)
{
    const SinCityJob& job = MP_JobOf<SinCityJob>(task);
    fillLookCurve(MP_PowerLUT, task.rowBegin, task.rowEnd, task.params->p[0]);
    // The job's factor brings the last entry to 1, so the table runs from 0 to 1 and bends
    // downwards in between: 0.5 gives about 0.2.
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_CurveLUT[i] = powf(logf(1.0f + (float)i * (1.0f / 65535.0f)), job.exponent) * job.factor;
}

struct SinCityPixel {
    const SinCityJob& job;
    float3 operator()(float3 c) const
    {
        // The offset gives black a direction, the neutral one, instead of a zero length. The key
        // gets the same offset in runSinCity, so a pixel of exactly the key colour has delta 0.
        const float ur = c.x + 0.001f, ug = c.y + 0.001f, ub = c.z + 0.001f;
        const float length = std::sqrt(ur * ur + ug * ug + ub * ub);
        // Mean difference between the two unit directions, which makes the match depend on hue and
        // saturation and hardly on brightness. Pure red against a grey key gives about 0.53.
        const float delta = (std::fabs(job.key[0] - ur / length) + std::fabs(job.key[1] - ug / length) +
                             std::fabs(job.key[2] - ub / length)) *
                            0.333333f;
        const float fr = job.darken[lutIndex(c.x)], fg = job.darken[lutIndex(c.y)], fb = job.darken[lutIndex(c.z)];
        const float sum = fr + fg + fb;
        // Rescales the darkened channels to the original channel sum, which strengthens the
        // colour: 0.5, 0.25, 0.25 becomes about 0.75, 0.125, 0.125. Black has sum 0 and takes
        // factor 1 to avoid 0 / 0.
        const float F = sum > 0.0f ? (c.x + c.y + c.z) / sum : 1.0f;
        const float er = std::min(1.0f, fr * F), eg = std::min(1.0f, fg * F), eb = std::min(1.0f, fb * F);
        const float T = job.greyTone[lutIndex(job.lum[0] * c.x + job.lum[1] * c.y + job.lum[2] * c.z)];
        float a;
        if (!job.inverse) {
            const float t = 1.0f - delta;
            const float t2 = t * t, t4 = t2 * t2;
            // The eighth power makes the selection narrow: delta 0.1 keeps 43 percent of the
            // colour, delta 0.5 less than half a percent.
            a = t4 * t4;
        } else {
            // Up to a delta of 1/6 the pixel counts as the key colour and turns fully grey; beyond
            // that the colour returns by a fourth power.
            const float t = 1.0f - std::max(0.0f, delta * 1.2f - 0.2f);
            const float t2 = t * t;
            a = 1.0f - t2 * t2;
        }
        return float3{er * a + (1.0f - a) * T, eg * a + (1.0f - a) * T, eb * a + (1.0f - a) * T};
    }
};

void sinCityWorker(TaskFuncParams task)
{
    MP_RunPixelRows(task, SinCityPixel{MP_JobOf<SinCityJob>(task)});
}

int runSinCity(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
               bool inverse)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!curveFinite(params, 0) || !MP_SettingsFinite({params->p[1][2], params->p[1][3], params->p[1][4],
                                                       params->lumr, params->lumg, params->lumb}))
        return MP_KeepInput(width, height, source, destination);
    auto job = MP_ColourJobFor<SinCityJob>(width, height, source, destination);
    float3 key{params->p[1][2] + 0.001f, params->p[1][3] + 0.001f, params->p[1][4] + 0.001f};
    float3 unit;
    MP_NormalizeVector3(&unit, &key);
    job.key[0] = unit.x;
    job.key[1] = unit.y;
    job.key[2] = unit.z;
    job.lum[0] = params->lumr;
    job.lum[1] = params->lumg;
    job.lum[2] = params->lumb;
    job.inverse = inverse;
    // The exponent and factor must be in the job before the table pass, because sinCityTables
    // builds the darkening curve from them.
    job.exponent = 3.0f;
    const double ln2 = std::log(2.0);
    job.factor = (float)(1.0 / (ln2 * ln2 * ln2));
    // These pointers must name the tables sinCityTables fills. The roles are the reverse of bleach
    // bypass: here the row curve is in MP_PowerLUT.
    job.greyTone = MP_PowerLUT;
    job.darken = MP_CurveLUT;
    // Preparing the tail comes before the tables and the pixel pass, so a failure returns with no
    // pixel written.
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunTablePass(sinCityTables, &job, params, MP_UI_GetIdealThreadCount());
    return MP_RunKeptColourPixelPass(sinCityWorker, &job, params, 8);
}

}  // namespace

int MP_calcPixelpercentbwpoint(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0], params->lumr, params->lumg,
                            params->lumb}))
        return MP_KeepInput(width, height, source, destination);
    auto job = MP_ColourJobFor<LevelsJob>(width, height, source, destination);
    job.lum[0] = params->lumr;
    job.lum[1] = params->lumg;
    job.lum[2] = params->lumb;
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    const float p0 = params->p[0][0];
    // With settings in 0..1 the shares are 0 to 0.33 for black, 0.335 to 0.665 for middle and 0.67
    // to 1 for white. They cannot cross, so the points found in the cumulative histogram come out
    // in order. The fourth power gives fine control near 0: a setting of 0.5 yields about 0.02.
    const float sb = 0.33f * p0 * p0 * p0 * p0;
    const float sm = 0.335f + 0.33f * (1.0f - params->p[1][0]);
    const float sw = 0.67f + 0.33f * powf(params->p[2][0], 0.25f);

    // The histogram is complete before any pixel is written, so in place is safe.
    std::vector<uint64_t> counts(65536, 0);
    // Weights in 14-bit fixed point, held in 64 bits so the products cannot overflow. The clamp on
    // the index covers weights that sum above 1 or are negative.
    const int64_t wr = (int)(params->lumr * 16383.0f), wg = (int)(params->lumg * 16383.0f),
                  wb = (int)(params->lumb * 16383.0f);
    const int64_t pixels = (int64_t)width * height;
    for (int64_t i = 0; i < pixels; ++i) {
        const uint16_t* px = source + 3 * i;
        const int64_t index = (px[0] * wr + px[1] * wg + px[2] * wb) >> 14;
        ++counts[(size_t)std::clamp<int64_t>(index, 0, 65535)];
    }
    // From here counts[i] is the number of pixels at level i or darker, which lets pointAt compare
    // it with a target directly.
    for (int i = 1; i < 65536; ++i)
        counts[i] += counts[i - 1];
    const float P = (float)pixels;
    auto pointAt = [&](float share) {
        // Finds the lowest level whose cumulative count reaches the share: of 1000 pixels, 0.5
        // asks for 500. Share 0 gives level 0. In a very large image the float P can round above
        // the pixel count, and then share 1 ends at the fallback 65535.
        const double target = (double)(int64_t)(P * share);
        for (int i = 0; i < 65536; ++i)
            if ((double)counts[i] >= target)
                return i;
        return 65535;
    };
    job.black = (float)pointAt(sb) * (1.0f / 65536.0f);
    job.middle = (float)pointAt(sm) * (1.0f / 65536.0f);
    job.white = (float)pointAt(sw) * (1.0f / 65536.0f);
    return MP_RunKeptColourRowPass(levelsWorker, &job, params);
}

int MP_calcPixelWhitebalance(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float r0 = params->p[0][2], g0 = params->p[0][3], b0 = params->p[0][4];
    if (!MP_SettingsFinite({r0, g0, b0}))
        return MP_KeepInput(width, height, source, destination);
    auto job = MP_ColourJobFor<WhitebalanceJob>(width, height, source, destination);
    // The two paths round the mean differently, hence two gain sets that are almost equal.
    const float plainMean = (r0 + g0 + b0) * 0.33333f + 1.0f;
    const float maskedMean = (r0 + g0 + b0) / 3.0f + 1.0f;
    const float ref[3] = {r0, g0, b0};
    for (int c = 0; c < 3; ++c) {
        // A channel above the mean gets a gain below 1 and the reverse. Reference 0.6, 0.5, 0.4
        // gives gains of about 0.81, 1 and 1.21, which turn it into 0.486, 0.5, 0.484; equal
        // channels give gains of about 1.
        job.plainGain[c] = (plainMean - ref[c]) * (plainMean - ref[c]);
        job.maskedGain[c] = (maskedMean - ref[c]) * (maskedMean - ref[c]);
    }
    if (MP_PrepareOperatorTail(&job, params, 1) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    return MP_RunKeptColourPixelPass(whitebalanceWorker, &job, params, 8);
}

int MP_calcPixelBleachBypass(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float s = params->p[0][0];
    if (!curveFinite(params, 2) ||
        !MP_SettingsFinite({s, params->p[1][0], params->lumr, params->lumg, params->lumb}))
        return MP_KeepInput(width, height, source, destination);
    auto job = MP_ColourJobFor<BleachJob>(width, height, source, destination);
    // Strength 0 leaves 0.2 and 0.4, points on the straight line, so the curve changes nothing.
    // Strength 1 gives 0.04 and 0.16, mirrored as 0.84 and 0.96, a marked S.
    job.h = powf(0.2f, s + 1.0f);
    job.q = powf(0.4f, s + 1.0f);
    job.d = params->p[1][0];
    job.e = 1.0f - job.d;
    job.lum[0] = params->lumr;
    job.lum[1] = params->lumg;
    job.lum[2] = params->lumb;
    // Set before the table pass, since bleachTables writes the gains through job.table. It writes
    // the mix curve straight to MP_CurveLUT, so mixCurve must point there.
    job.table = MP_PowerLUT;
    job.mixCurve = MP_CurveLUT;
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunTablePass(bleachTables, &job, params, MP_UI_GetIdealThreadCount());
    return MP_RunKeptColourPixelPass(bleachWorker, &job, params, 4);
}

int MP_calcPixelSinCity(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    return runSinCity(width, height, source, destination, params, false);
}

int MP_calcPixelInvSinCity(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    return runSinCity(width, height, source, destination, params, true);
}
