#include "engine/operators/colour/colour_temperature.h"

#include "engine/filters/spline_curve.h"
#include "engine/operators/colour/channel_power_luts.h"
#include "engine/operators/colour/colour_params.h"
#include "engine/float_to_int.h"
#include "engine/operators/colour/colour_pixel_pass.h"
#include "engine/operators/colour/table_index.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/rgb48_avx512.h"
#include "engine/operators/shared/kept_tables.h"
#include "engine/operators/shared/spline_curve8.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

float* const kMaskLUT = MP_SharedFloatTable4;

// The neutral point is compared in double, the exponents computed in single.
constexpr double kTemperatureNeutral = 0.353851852;

// The four tables of the last settings (kept_tables.h): red, green and blue
// power, then the mask.
alignas(64) float g_temperatureKeptTables[4][MP_KEPT_TABLE_SIZE];
MP_KeptTableKey g_temperatureKeptKey;
bool g_temperatureKeptValid = false;

// The mask curve's pieces for the sixteen-lane form, which evaluates the
// curve where the table would be read (one gather fewer a pixel). Set with
// the kept tables; `exact` only when the evaluation gave every entry of the
// table bit for bit.
struct TemperatureMaskCurve {
    MP_SplineCurve8 pieces;
    bool exact = false;
};
TemperatureMaskCurve g_temperatureMaskCurve;

struct TemperatureJob : MP_ChannelPowerJob {
    float lum[3];
};

// The workers read the kept tables: after the preparation they hold this
// call's tables, and no pass writes them while the pixels run, so the cores
// share them clean instead of fetching lines another core's copy left dirty.
const float* const kTemperatureRed = g_temperatureKeptTables[0];
const float* const kTemperatureGreen = g_temperatureKeptTables[1];
const float* const kTemperatureBlue = g_temperatureKeptTables[2];
const float* const kTemperatureMask = g_temperatureKeptTables[3];

inline float maskAt(float l)
{
    return kTemperatureMask[MP_WrappedTableIndex(l)];
}

struct TemperatureRow {
    static constexpr int kReach = 0;
    const TemperatureJob& job;
    const uint16_t* s;

    float3 operator()(int x, float3 c) const
    {
        const uint16_t* p = s + 3 * (int64_t)x;
        const float w = maskAt(job.lum[0] * c.x + job.lum[1] * c.y + job.lum[2] * c.z);
        return float3{(1.0f - w) * c.x + w * kTemperatureRed[p[0]], (1.0f - w) * c.y + w * kTemperatureGreen[p[1]],
                      (1.0f - w) * c.z + w * kTemperatureBlue[p[2]]};
    }

    // The same eight at a time; the mask index conversion gives what
    // MP_WrappedTableIndex gives. The four tables are read by plain loads:
    // on a varied picture every read misses the first-level cache, and
    // these ran ahead of gathers (and of computing the mask entries) once
    // the tables are kept between calls.
    MP_AVX2 void effect(const mp_avx2::Channels8& v, __m256 out[3]) const
    {
        const __m256 r = mp_avx2::channelToFloat(v.r);
        const __m256 g = mp_avx2::channelToFloat(v.g);
        const __m256 b = mp_avx2::channelToFloat(v.b);
        const __m256 l = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(job.lum[0]), r),
                                                     _mm256_mul_ps(_mm256_set1_ps(job.lum[1]), g)),
                                       _mm256_mul_ps(_mm256_set1_ps(job.lum[2]), b));
        const __m256i index = _mm256_and_si256(_mm256_cvttps_epi32(_mm256_mul_ps(l, _mm256_set1_ps(65535.0f))),
                                               _mm256_set1_epi32(0xFFFF));
        const __m256 w = mp_avx2::readTable8(kTemperatureMask, index);
        const __m256 keep = _mm256_sub_ps(_mm256_set1_ps(1.0f), w);
        out[0] = _mm256_add_ps(_mm256_mul_ps(keep, r), _mm256_mul_ps(w, mp_avx2::readTable8(kTemperatureRed, v.r)));
        out[1] = _mm256_add_ps(_mm256_mul_ps(keep, g), _mm256_mul_ps(w, mp_avx2::readTable8(kTemperatureGreen, v.g)));
        out[2] = _mm256_add_ps(_mm256_mul_ps(keep, b), _mm256_mul_ps(w, mp_avx2::readTable8(kTemperatureBlue, v.b)));
    }
    MP_AVX2 void effect8(int, const uint16_t* p, __m256 out[3]) const { effect(mp_avx2::loadPixels8(p), out); }
    MP_AVX2 void vector16(int, const uint16_t* p, uint16_t* d) const { mp_avx2::effectPixels16(*this, p, d); }
};

struct TemperatureRows {
    const TemperatureJob& job;
    TemperatureRow at(int y) const { return TemperatureRow{job, job.source + (int64_t)y * job.width * 3}; }
};

// Sixteen lanes on processors with AVX-512: the eight-lane effect's steps in
// the same order (so the same bits). The mask entry is computed from the
// curve's pieces (checked against the whole table once per settings), and of
// the three power tables two are read by plain loads and one by a gather: on
// a varied picture the reads wait on the second-level cache, and this mix
// kept more of them in flight than three gathers (about a tenth faster) or
// three sets of plain loads (a third slower).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"

// True when MP_SplineEntries16 gives every entry of the mask table.
MP_AVX512 bool temperatureMaskMatches(const TemperatureMaskCurve& curve, const float* table)
{
    const __m512i step = _mm512_set1_epi32(16);
    __m512i index = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    for (int i = 0; i < MP_KEPT_TABLE_SIZE; i += 16, index = _mm512_add_epi32(index, step)) {
        const __m512i computed = _mm512_castps_si512(MP_SplineEntries16(curve.pieces, index));
        if (_mm512_cmpneq_epi32_mask(computed, _mm512_loadu_si512(table + i)) != 0)
            return false;
    }
    return true;
}

// Pixels [0, count - count % 16) of a row; returns the first one left.
MP_AVX512 int temperatureRow16(const TemperatureJob& job, const uint16_t* s, uint16_t* d, int count)
{
    const __m512 lr = _mm512_set1_ps(job.lum[0]), lg = _mm512_set1_ps(job.lum[1]), lb = _mm512_set1_ps(job.lum[2]);
    const __m512 unit = _mm512_set1_ps(0.000015259022f), full = _mm512_set1_ps(65535.0f);
    const __m512 one = _mm512_set1_ps(1.0f);
    const float* const power[3] = {kTemperatureRed, kTemperatureGreen, kTemperatureBlue};
    const TemperatureMaskCurve& curve = g_temperatureMaskCurve;
    int x = 0;
    for (; x + 16 <= count; x += 16) {
        const mp_avx512::Channels16 pixels = mp_avx512::loadPixels16(s + 3 * (int64_t)x);
        const __m512i v[3] = {pixels.r, pixels.g, pixels.b};
        __m512 c[3];
#pragma GCC unroll 3
        for (int k = 0; k < 3; ++k)
            c[k] = _mm512_mul_ps(_mm512_cvtepi32_ps(v[k]), unit);
        const __m512 l =
            _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(lr, c[0]), _mm512_mul_ps(lg, c[1])), _mm512_mul_ps(lb, c[2]));
        const __m512i index =
            _mm512_and_si512(_mm512_cvttps_epi32(_mm512_mul_ps(l, full)), _mm512_set1_epi32(0xFFFF));
        const __m512 w =
            curve.exact ? MP_SplineEntries16(curve.pieces, index) : _mm512_i32gather_ps(index, kTemperatureMask, 4);
        const __m512 keep = _mm512_sub_ps(one, w);
        __m512i out[3];
#pragma GCC unroll 3
        for (int k = 0; k < 3; ++k) {
            const __m512 entry =
                k < 2 ? mp_avx512::readTable16(power[k], v[k]) : _mm512_i32gather_ps(v[k], power[k], 4);
            const __m512 e = _mm512_add_ps(_mm512_mul_ps(keep, c[k]), _mm512_mul_ps(w, entry));
            // As the eight-lane store: trunc(min(1, e) x 65535), saturated.
            const __m512i q = _mm512_cvttps_epi32(_mm512_mul_ps(_mm512_min_ps(one, e), full));
            out[k] = _mm512_max_epi32(q, _mm512_setzero_si512());
        }
        mp_avx512::storePixels16(d + 3 * (int64_t)x, out[0], out[1], out[2]);
    }
    return x;
}
#pragma GCC diagnostic pop

void temperatureWorker(TaskFuncParams task)
{
    const TemperatureJob& job = MP_JobOf<TemperatureJob>(task);
    const TemperatureRows rows{job};
    if (job.masked || !MP_OperatorWideLanes()) {
        MP_RunRows(task, rows);
        return;
    }
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t offset = (int64_t)y * job.width * 3;
        const TemperatureRow row = rows.at(y);
        int x = temperatureRow16(job, job.source + offset, job.destination + offset, job.width);
        for (; x < job.width; ++x)
            mp_rows::plainPixel(row, x, job.source + offset, job.destination + offset);
    }
}

}  // namespace

void MP_ColorTemperatureExponents(float t, float exponents[3])
{
    const float N = (float)kTemperatureNeutral;
    float eR, eG, eB;
    if ((double)t <= kTemperatureNeutral) {
        const float c = (N - t) / N;
        eR = 1.0f + 0.4f * c;
        eG = 1.0f + 0.05f * c;
        eB = 1.0f - 0.3f * c;
    } else {
        const float h = (t - N) / 0.64614815f;
        eR = 1.0f - 0.7f * h;
        eG = 1.0f - 0.12f * h;
        eB = 1.0f + 0.6f * h;
    }
    // Each balanced from the unbalanced three.
    const float dR = std::fabs(1.0f - eR), dG = std::fabs(1.0f - eG), dB = std::fabs(1.0f - eB);
    exponents[0] = std::clamp(eR - (dG - dB) / 2.0f, 0.0f, 4.0f);
    exponents[1] = std::clamp(eG - (dR - dB) / 2.0f, 0.0f, 4.0f);
    exponents[2] = std::clamp(eB - (dR - dG) / 2.0f, 0.0f, 4.0f);
}

void MP_MT_CalcTemperatureMaskLUT(TaskFuncParams task)
{
    const float* p = task.params->p[1];
    MP_splineToFloatLUT(task.rowBegin, task.rowEnd, kMaskLUT, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3], p[5],
                        p[7], p[9], p[11]);
}

namespace {

// The mask curve's pieces of these settings, laid out for the lane permutes,
// and whether they give the kept mask table exactly.
void prepareTemperatureMaskCurve(const MP_Params* params)
{
    TemperatureMaskCurve& curve = g_temperatureMaskCurve;
    curve.exact = false;
    if (!MP_ProcessorHasWideLanes())
        return;
    curve.pieces = MP_SplineCurve8Of(params->p[1]);
    curve.exact = temperatureMaskMatches(curve, kTemperatureMask);
}

// The power and mask tables of these settings in the shared tables: copied
// from the kept ones when the settings are those of the last build, else
// built whole and kept.
void prepareTemperatureTables(TemperatureJob& job, MP_Params* params)
{
    MP_KeptTableKey key;
    for (float e : job.channelExponent)
        key.add(e);
    for (int k = 0; k < 12; ++k)
        key.add(params->p[1][k]);
    float* const shared[4] = {MP_RedPowerLUT, MP_GreenPowerLUT, MP_BluePowerLUT, kMaskLUT};
    const bool kept = g_temperatureKeptValid && key == g_temperatureKeptKey;
    if (!kept) {
        g_temperatureKeptValid = false;
        const TaskFuncParams task = MP_OperatorTask(&job, params);
        MP_RunBandsToCompletion(MP_MT_CalcTemperatureMaskLUT, &task, MP_TABLE_PASS_SIZE, MP_TablePassBands());
        MP_RunBandsToCompletion(MP_MT_CalcChannelPowerLUTs, &task, MP_TABLE_PASS_SIZE, MP_TablePassBands());
    }
    MP_SyncKeptTables(g_temperatureKeptTables, shared, 4, kept, MP_TablePassBands());
    if (!kept)
        prepareTemperatureMaskCurve(params);
    g_temperatureKeptKey = key;
    g_temperatureKeptValid = true;
}

}  // namespace

int MP_calcPixelColorTemperature(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float t = params->p[0][0];
    if (!MP_SettingsFinite({t, params->lumr, params->lumg, params->lumb}) || !MP_CurveRowFinite(params, 1))
        return MP_KeepInput(width, height, source, destination);

    auto job = MP_ColourJobFor<TemperatureJob>(width, height, source, destination);
    job.lum[0] = params->lumr;
    job.lum[1] = params->lumg;
    job.lum[2] = params->lumb;
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_ColorTemperatureExponents(t, job.channelExponent);
    prepareTemperatureTables(job, params);
    MP_RunRoundsFine(temperatureWorker, &job, params, job.height, MP_PROGRESS_EVERY_8TH_ROUND);
    return MP_SUCCESS;
}
