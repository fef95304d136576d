#include "engine/operators/blur/hue_operators.h"
#include "engine/operators/blur/hue_sectors.h"
#include "engine/operators/blur/hue_sectors_avx2.h"

#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/shared/kept_tables.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <cmath>

namespace {

float* const kPow01 = MP_CurveLUT;
float* const kPow06 = MP_DiffPowerLUT;
float* const kPow08 = MP_DiffPowerLUT + MP_OPERATOR_LUT_SIZE;
float* const kRoot = MP_RangeWeightLUT;

// The four tables depend on nothing: built once, kept (kept_tables.h) in the
// order x^0.1, x^0.6, x^0.8, root.
alignas(64) float g_hueShiftKeptTables[4][MP_KEPT_TABLE_SIZE];
bool g_hueShiftKeptValid = false;

// The workers read the kept tables, which no pass writes while they run (see
// colour temperature); x^0.8 follows x^0.6 there as in the shared tables.
const float* const kKeptPow01 = g_hueShiftKeptTables[0];
const float* const kKeptPow06 = g_hueShiftKeptTables[1];
const float* const kKeptPow08 = g_hueShiftKeptTables[2];
const float* const kKeptRoot = g_hueShiftKeptTables[3];

MP_AVX2 inline __m256 lanesEqual(__m256i v, int n)
{
    return _mm256_castsi256_ps(_mm256_cmpeq_epi32(v, _mm256_set1_epi32(n)));
}

struct HueShiftJob : MP_OperatorJob {
    float angles[6] = {};
};

// The plain worker reads the blue sector's tent^0.5 from the root table, the
// masked one takes the square root exactly.
template <bool ExactBlueRoot>
struct HueShiftPixel {
    const HueShiftJob& job;

    float3 operator()(float3 c) const
    {
        const MP_SquaredHsv hsv = MP_HsvOfSquares(c.x * c.x, c.y * c.y, c.z * c.z);
        const MP_HueSector sector = MP_HueSectorOf(hsv.h, 1.0f / 30.0f);
        float w = sector.tent;
        switch (sector.index) {
        case 2: w = kKeptPow08[MP_UnitTableIndex(w)]; break;
        case 3:
        case 5: w = kKeptPow06[MP_UnitTableIndex(w)]; break;
        case 4: w = ExactBlueRoot ? std::sqrt(std::max(0.0f, w)) : kKeptRoot[MP_UnitTableIndex(w)]; break;
        default: break;
        }
        float h = hsv.h + job.angles[sector.index];
        if (h < 0.0f)
            h += 360.0f;
        if (h >= 360.0f)
            h -= 360.0f;
        const float S = std::clamp(hsv.s, 0.001f, 1.0f);
        const float k = w * kKeptPow01[MP_UnitTableIndex(S)];

        const float V = hsv.v;
        const float sixth = h / 60.0f;
        const int i = std::min(5, (int)std::floor(sixth));
        const float f = sixth - (float)i;
        const float P = V * (1.0f - S), Q = V * (1.0f - f * S), U = V * (1.0f - (1.0f - f) * S);
        float r2 = V, g2 = P, b2 = Q;
        switch (i) {
        case 0: r2 = V; g2 = U; b2 = P; break;
        case 1: r2 = Q; g2 = V; b2 = P; break;
        case 2: r2 = P; g2 = V; b2 = U; break;
        case 3: r2 = P; g2 = Q; b2 = V; break;
        case 4: r2 = U; g2 = P; b2 = V; break;
        default: break;
        }
        const float r = kKeptRoot[MP_UnitTableIndex(r2)], g = kKeptRoot[MP_UnitTableIndex(g2)],
                    b = kKeptRoot[MP_UnitTableIndex(b2)];
        return float3{k * r + (1.0f - k) * c.x, k * g + (1.0f - k) * c.y, k * b + (1.0f - k) * c.z};
    }

    // The same steps eight pixels at a time: branches become selects, the
    // power tables gathers at the same indices, the root table's entries
    // computed as the table holds them. The steps come in three stages so
    // that two groups can run them side by side (effects16).
    struct Stage8 {
        __m256 c[3];
        __m256 h, s, v, k;
        __m256i index;
        __m256 tent;
    };

    MP_AVX2 void colourModel8(const uint16_t* s, Stage8& t) const
    {
        using namespace mp_avx2;
        const Channels8 px = loadPixels8(s);
        t.c[0] = channelToFloat(px.r);
        t.c[1] = channelToFloat(px.g);
        t.c[2] = channelToFloat(px.b);
        const mp_hue_avx2::SquaredHsv8 hsv = mp_hue_avx2::hsvOfSquares8(
            _mm256_mul_ps(t.c[0], t.c[0]), _mm256_mul_ps(t.c[1], t.c[1]), _mm256_mul_ps(t.c[2], t.c[2]));
        const mp_hue_avx2::HueSector8 sector = mp_hue_avx2::hueSectorOf8(hsv.h, 1.0f / 30.0f);
        t.h = hsv.h;
        t.s = hsv.s;
        t.v = hsv.v;
        t.index = sector.index;
        t.tent = sector.tent;
    }

    // Green reads x^0.8 and cyan and magenta x^0.6, one table after the
    // other; blue takes the root. Leaves the turned hue in t.h, the
    // saturation clamped in t.s and the weight in t.k.
    MP_AVX2 void weight8(Stage8& t) const
    {
        using namespace mp_avx2;
        const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
        const __m256i index = t.index;
        const __m256 green = lanesEqual(index, 2);
        const __m256 powered = _mm256_or_ps(green, _mm256_or_ps(lanesEqual(index, 3), lanesEqual(index, 5)));
        const __m256i at = _mm256_add_epi32(
            unitIndex(t.tent), _mm256_and_si256(_mm256_castps_si256(green), _mm256_set1_epi32(MP_OPERATOR_LUT_SIZE)));
        // Only the powered lanes read a table: on a varied picture half the
        // lanes, and so half the cache misses of the read.
        __m256 w = _mm256_mask_i32gather_ps(t.tent, kKeptPow06, at, powered, 4);
        const __m256 blueRoot = ExactBlueRoot ? _mm256_sqrt_ps(_mm256_max_ps(t.tent, zero))
                                              : mp_hue_avx2::unitRoot8(unitIndex(t.tent));
        w = select(lanesEqual(index, 4), blueRoot, w);

        __m256 h = _mm256_add_ps(t.h, mp_hue_avx2::perSector8(job.angles, index));
        h = select(_mm256_cmp_ps(h, zero, _CMP_LT_OQ), _mm256_add_ps(h, _mm256_set1_ps(360.0f)), h);
        const __m256 full = _mm256_set1_ps(360.0f);
        t.h = select(_mm256_cmp_ps(h, full, _CMP_GE_OQ), _mm256_sub_ps(h, full), h);
        const __m256 floor = _mm256_set1_ps(0.001f);
        t.s = select(_mm256_cmp_ps(t.s, floor, _CMP_LT_OQ), floor, select(_mm256_cmp_ps(one, t.s, _CMP_LT_OQ), one, t.s));
        t.k = _mm256_mul_ps(w, lookupUnit(kKeptPow01, t.s));
    }

    MP_AVX2 void result8(const Stage8& t, __m256 out[3]) const
    {
        using namespace mp_avx2;
        const __m256 one = _mm256_set1_ps(1.0f);
        const __m256 V = t.v, S = t.s;
        const __m256 sixth = _mm256_div_ps(t.h, _mm256_set1_ps(60.0f));
        const __m256i i = _mm256_min_epi32(_mm256_set1_epi32(5), _mm256_cvttps_epi32(_mm256_floor_ps(sixth)));
        const __m256 f = _mm256_sub_ps(sixth, _mm256_cvtepi32_ps(i));
        const __m256 P = _mm256_mul_ps(V, _mm256_sub_ps(one, S));
        const __m256 Q = _mm256_mul_ps(V, _mm256_sub_ps(one, _mm256_mul_ps(f, S)));
        const __m256 U = _mm256_mul_ps(V, _mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(one, f), S)));
        const __m256 i0 = lanesEqual(i, 0), i1 = lanesEqual(i, 1), i2 = lanesEqual(i, 2), i3 = lanesEqual(i, 3),
                     i4 = lanesEqual(i, 4);
        const __m256 squares[3] = {
            select(i1, Q, select(i4, U, select(_mm256_or_ps(i2, i3), P, V))),
            select(i0, U, select(i3, Q, select(_mm256_or_ps(i1, i2), V, P))),
            select(i2, U, select(_mm256_or_ps(i3, i4), V, select(_mm256_or_ps(i0, i1), P, Q))),
        };
        const __m256 rest = _mm256_sub_ps(one, t.k);
        for (int n = 0; n < 3; ++n)
            out[n] = _mm256_add_ps(_mm256_mul_ps(t.k, mp_hue_avx2::unitRoot8(unitIndex(squares[n]))),
                                   _mm256_mul_ps(rest, t.c[n]));
    }

    MP_AVX2 void effect8(const uint16_t* s, __m256 out[3]) const
    {
        Stage8 t;
        colourModel8(s, t);
        weight8(t);
        result8(t, out);
    }

    // Pixels 0 .. 15 from s: two groups, stage by stage.
    MP_AVX2 void effects16(const uint16_t* s, __m256 out[2][3]) const
    {
        Stage8 t[2];
        colourModel8(s, t[0]);
        colourModel8(s + 24, t[1]);
        weight8(t[0]);
        weight8(t[1]);
        result8(t[0], out[0]);
        result8(t[1], out[1]);
    }
};

// The plain rows take sixteen pixels at a time: the chain of one group is
// long enough that the core waits on it unless a second runs beside it.
struct HueShiftRow : mp_rows::EffectPixelRow<HueShiftPixel<false>> {
    MP_AVX2 void vector8(int, const uint16_t* s, uint16_t* d) const
    {
        __m256 out[3];
        pixel.effect8(s, out);
        mp_avx2::storeFloatPixels8(d, out[0], out[1], out[2]);
    }
    MP_AVX2 void vector16(int, const uint16_t* s, uint16_t* d) const
    {
        __m256 out[2][3];
        pixel.effects16(s, out);
        mp_avx2::storeFloatPixels8(d, out[0][0], out[0][1], out[0][2]);
        mp_avx2::storeFloatPixels8(d + 24, out[1][0], out[1][1], out[1][2]);
    }
};

struct HueShiftRows {
    const HueShiftPixel<false>& pixel;
    HueShiftRow at(int) const { return HueShiftRow{{{pixel}}}; }
};

}  // namespace

void MP_MT_CalcHueShiftLUTs(TaskFuncParams task)
{
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float x = (float)i * (1.0f / 65535.0f);
        kPow01[i] = powf(x, 0.1f);
        kPow06[i] = powf(x, 0.6f);
        kPow08[i] = powf(x, 0.8f);
        kRoot[i] = sqrtf(x);
    }
}

void MP_HueShiftWorker(TaskFuncParams task)
{
    const HueShiftPixel<false> pixel{MP_JobOf<HueShiftJob>(task)};
    MP_PlainRows(task, HueShiftRows{pixel});
}

void MP_HueShiftMaskedWorker(TaskFuncParams task)
{
    const HueShiftPixel<true> pixel{MP_JobOf<HueShiftJob>(task)};
    MP_MaskedRows(task, mp_rows::PixelRows<HueShiftPixel<true>>{pixel});
}

int MP_calcPixelHueShift(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    HueShiftJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    for (int i = 0; i < 6; ++i) {
        // A preset's NaN or infinite slider turns nothing.
        const float angle = params->p[i][0] * 360.0f - 180.0f;
        job.angles[i] = std::isfinite(angle) ? std::clamp(angle, -180.0f, 180.0f) : 0.0f;
    }
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    float* const shared[4] = {kPow01, kPow06, kPow08, kRoot};
    const bool kept = g_hueShiftKeptValid;
    if (!kept) {
        const TaskFuncParams task = MP_OperatorTask(&job, params);
        MP_RunBandsToCompletion(MP_MT_CalcHueShiftLUTs, &task, MP_TABLE_PASS_SIZE, MP_TablePassBands());
    }
    MP_SyncKeptTables(g_hueShiftKeptTables, shared, 4, kept, MP_TablePassBands());
    g_hueShiftKeptValid = true;
    MP_RunEffectRounds(job.masked ? MP_HueShiftMaskedWorker : MP_HueShiftWorker, &job, params);
    return MP_SUCCESS;
}
