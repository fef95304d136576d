#include "engine/operators/blur/hue_operators.h"
#include "engine/operators/blur/hue_sectors.h"
#include "engine/operators/blur/hue_sectors_avx2.h"

#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/frame/rgb48_avx512.h"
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

// The same steps sixteen pixels at a time on processors with AVX-512, each
// the eight-lane form's operation on wider registers (compare masks in place
// of compare vectors), so the bits are those of the eight-lane form.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"

// Four groups of sixteen run stage by stage side by side: one group's chain
// (two divisions, a table read, the root) leaves the core waiting. On the
// Zen 5 measured (one thread, 3840 x 2160): one group 37 ms, two 29, three
// to five 21 to 26 (more spill registers); eight groups in rolled stage
// loops and a three-deep pipeline of single groups ran slower. Taking the
// table reads or the divisions and roots out (wrong bits, as a probe) did
// not move the time, so the reads stay; the eight-lane shuffles of the
// pixels in place of the word permutations below cost a fifth.
constexpr int kHueShiftWideGroups = 4;

struct HueShiftWide {
    const HueShiftJob& job;

    struct Stage16 {
        __m512 c[3];
        __m512 h, s, v, k;
        __m512i index;
        __m512 tent;
    };

    // mp_hue_avx2::unitRoot8(unitIndex(v)) on sixteen lanes without the
    // trip through integers: the clamped value truncated in place is the
    // index as a float.
    MP_AVX512 static __m512 rootAtUnitIndex16(__m512 v)
    {
        __m512 x = _mm512_mul_ps(v, _mm512_set1_ps(65535.0f));
        x = _mm512_min_ps(_mm512_max_ps(x, _mm512_setzero_ps()), _mm512_set1_ps(65535.0f));
        x = _mm512_roundscale_ps(x, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        return _mm512_sqrt_ps(_mm512_mul_ps(x, _mm512_set1_ps(1.0f / 65535.0f)));
    }

    MP_AVX512 static __mmask16 lanesEqual16(__m512i v, int n)
    {
        return _mm512_cmpeq_epi32_mask(v, _mm512_set1_epi32(n));
    }

    // colourModel8 with hsvOfSquares8 and hueSectorOf8 at inv30 = 1/30.
    MP_AVX512 void colourModel16(const uint16_t* s, Stage16& t) const
    {
        const mp_avx512::Channels16 pixels = mp_avx512::loadPixels16(s);
        const __m512 unit = _mm512_set1_ps(0.000015259022f);
        t.c[0] = _mm512_mul_ps(_mm512_cvtepi32_ps(pixels.r), unit);
        t.c[1] = _mm512_mul_ps(_mm512_cvtepi32_ps(pixels.g), unit);
        t.c[2] = _mm512_mul_ps(_mm512_cvtepi32_ps(pixels.b), unit);
        const __m512 r2 = _mm512_mul_ps(t.c[0], t.c[0]), g2 = _mm512_mul_ps(t.c[1], t.c[1]),
                     b2 = _mm512_mul_ps(t.c[2], t.c[2]);

        const __m512 zero = _mm512_setzero_ps();
        const __m512 v = _mm512_max_ps(_mm512_max_ps(b2, g2), r2);
        __m512 delta = _mm512_sub_ps(v, _mm512_min_ps(_mm512_min_ps(b2, g2), r2));
        delta = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(delta, zero, _CMP_LE_OQ), delta, _mm512_set1_ps(0.001f));
        const __mmask16 lit = (__mmask16)~_mm512_cmp_ps_mask(v, zero, _CMP_EQ_OQ);
        t.s = _mm512_maskz_mov_ps(lit, _mm512_div_ps(delta, v));
        const __mmask16 redWins = _mm512_cmp_ps_mask(r2, v, _CMP_EQ_OQ);
        const __mmask16 greenWins = _mm512_cmp_ps_mask(g2, v, _CMP_EQ_OQ);
        const __m512 difference =
            _mm512_mask_blend_ps(redWins,
                                 _mm512_mask_blend_ps(greenWins, _mm512_sub_ps(r2, g2), _mm512_sub_ps(b2, r2)),
                                 _mm512_sub_ps(g2, b2));
        const __m512 quotient = _mm512_div_ps(difference, delta);
        const __m512 offset = _mm512_mask_blend_ps(greenWins, _mm512_set1_ps(4.0f), _mm512_set1_ps(2.0f));
        const __m512 sixths = _mm512_mask_blend_ps(redWins, _mm512_add_ps(quotient, offset), quotient);
        __m512 h = _mm512_mul_ps(_mm512_set1_ps(60.0f), sixths);
        h = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(h, zero, _CMP_LT_OQ), h, _mm512_add_ps(h, _mm512_set1_ps(360.0f)));
        h = _mm512_maskz_mov_ps(lit, h);
        t.h = h;
        t.v = _mm512_maskz_mov_ps(lit, v);

        const __m512i step = _mm512_set1_epi32(1);
        __m512i index = step;
#pragma GCC unroll 4
        for (int border = 90; border <= 270; border += 60)
            index = _mm512_mask_add_epi32(index, _mm512_cmp_ps_mask(h, _mm512_set1_ps((float)border), _CMP_GE_OQ),
                                          index, step);
        const __mmask16 lowEnd = _mm512_cmp_ps_mask(h, _mm512_set1_ps(30.0f), _CMP_LT_OQ);
        const __mmask16 highEnd = _mm512_cmp_ps_mask(h, _mm512_set1_ps(330.0f), _CMP_GE_OQ);
        index = _mm512_maskz_mov_epi32((__mmask16)~(lowEnd | highEnd), index);
        __m512 centre = _mm512_mul_ps(_mm512_set1_ps(60.0f), _mm512_cvtepi32_ps(index));
        centre = _mm512_mask_blend_ps(highEnd, centre, _mm512_set1_ps(360.0f));
        const __m512 distance = _mm512_abs_ps(_mm512_sub_ps(h, centre));
        t.index = index;
        t.tent = _mm512_sub_ps(_mm512_set1_ps(1.0f), _mm512_mul_ps(distance, _mm512_set1_ps(1.0f / 30.0f)));
    }

    // The job's six turns in lanes 0 .. 5, built once a span: the stores of a
    // span could alias the job, so the compiler would read them again for
    // every group.
    MP_AVX512 __m512 turns() const
    {
        return _mm512_setr_ps(job.angles[0], job.angles[1], job.angles[2], job.angles[3], job.angles[4],
                              job.angles[5], 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }

    MP_AVX512 void weight16(Stage16& t, __m512 angles) const
    {
        const __m512 zero = _mm512_setzero_ps(), one = _mm512_set1_ps(1.0f);
        const __m512i index = t.index;
        // One read for every sector but red and yellow: x^0.6, x^0.8 and the
        // root follow each other in the kept tables, and the root's entries
        // are the root the eight-lane form computes.
        const __mmask16 green = lanesEqual16(index, 2), blue = lanesEqual16(index, 4);
        const __mmask16 read = green | blue | lanesEqual16(index, 3) | lanesEqual16(index, 5);
        __m512i at = mp_avx512::unitIndex16(t.tent);
        at = _mm512_mask_add_epi32(at, green, at, _mm512_set1_epi32(MP_KEPT_TABLE_SIZE));
        at = _mm512_mask_add_epi32(at, blue, at, _mm512_set1_epi32(2 * MP_KEPT_TABLE_SIZE));
        const __m512 w = _mm512_mask_i32gather_ps(t.tent, read, at, kKeptPow06, 4);

        __m512 h = _mm512_add_ps(t.h, _mm512_permutexvar_ps(index, angles));
        const __m512 full = _mm512_set1_ps(360.0f);
        h = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(h, zero, _CMP_LT_OQ), h, _mm512_add_ps(h, full));
        t.h = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(h, full, _CMP_GE_OQ), h, _mm512_sub_ps(h, full));
        const __m512 floor = _mm512_set1_ps(0.001f);
        const __m512 below = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(one, t.s, _CMP_LT_OQ), t.s, one);
        t.s = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(t.s, floor, _CMP_LT_OQ), below, floor);
        t.k = _mm512_mul_ps(w, _mm512_i32gather_ps(mp_avx512::unitIndex16(t.s), kKeptPow01, 4));
    }

    MP_AVX512 void result16(const Stage16& t, __m512 out[3]) const
    {
        const __m512 one = _mm512_set1_ps(1.0f);
        const __m512 V = t.v, S = t.s;
        const __m512 sixth = _mm512_div_ps(t.h, _mm512_set1_ps(60.0f));
        // The sextant as a float: floor(sixth) is a whole number from 0 to 6,
        // which the integer form's conversions give back unchanged.
        const __m512 i = _mm512_min_ps(
            _mm512_set1_ps(5.0f), _mm512_roundscale_ps(sixth, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC));
        const __m512 f = _mm512_sub_ps(sixth, i);
        auto sextant = [&i](float n) MP_AVX512 {
            return _mm512_cmp_ps_mask(i, _mm512_set1_ps(n), _CMP_EQ_OQ);
        };
        const __m512 P = _mm512_mul_ps(V, _mm512_sub_ps(one, S));
        const __m512 Q = _mm512_mul_ps(V, _mm512_sub_ps(one, _mm512_mul_ps(f, S)));
        const __m512 U = _mm512_mul_ps(V, _mm512_sub_ps(one, _mm512_mul_ps(_mm512_sub_ps(one, f), S)));
        const __mmask16 i0 = sextant(0.0f), i1 = sextant(1.0f), i2 = sextant(2.0f), i3 = sextant(3.0f),
                        i4 = sextant(4.0f);
        auto pick = [](__mmask16 m, __m512 whenTrue, __m512 whenFalse)
            MP_AVX512 { return _mm512_mask_blend_ps(m, whenFalse, whenTrue); };
        const __m512 squares[3] = {
            pick(i1, Q, pick(i4, U, pick(i2 | i3, P, V))),
            pick(i0, U, pick(i3, Q, pick(i1 | i2, V, P))),
            pick(i2, U, pick(i3 | i4, V, pick(i0 | i1, P, Q))),
        };
        const __m512 rest = _mm512_sub_ps(one, t.k);
#pragma GCC unroll 3
        for (int n = 0; n < 3; ++n)
            out[n] = _mm512_add_ps(_mm512_mul_ps(t.k, rootAtUnitIndex16(squares[n])),
                                   _mm512_mul_ps(rest, t.c[n]));
    }

    // Pixels from s in groups of sixteen while whole groups fit in `count`;
    // returns the pixels done.
    MP_AVX512 int span(const uint16_t* s, uint16_t* d, int count) const
    {
        int x = 0;
        const __m512 angles = turns();
        constexpr int G = kHueShiftWideGroups;
        for (; x + 16 * G <= count; x += 16 * G) {
            Stage16 t[G];
#pragma GCC unroll 4
            for (int g = 0; g < G; ++g)
                colourModel16(s + 3 * x + 48 * g, t[g]);
#pragma GCC unroll 4
            for (int g = 0; g < G; ++g)
                weight16(t[g], angles);
#pragma GCC unroll 4
            for (int g = 0; g < G; ++g) {
                __m512 out[3];
                result16(t[g], out);
                mp_avx512::storeFloatPixels16(d + 3 * x + 48 * g, out[0], out[1], out[2]);
            }
        }
        for (; x + 16 <= count; x += 16) {
            Stage16 t;
            colourModel16(s + 3 * x, t);
            weight16(t, angles);
            __m512 out[3];
            result16(t, out);
            mp_avx512::storeFloatPixels16(d + 3 * x, out[0], out[1], out[2]);
        }
        return x;
    }
};

#pragma GCC diagnostic pop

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
    const HueShiftJob& job = MP_JobOf<HueShiftJob>(task);
    const HueShiftPixel<false> pixel{job};
    if (!MP_OperatorWideLanes()) {
        MP_PlainRows(task, HueShiftRows{pixel});
        return;
    }
    const HueShiftWide wide{job};
    const HueShiftRow row{{{pixel}}};
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t offset = (int64_t)y * job.width * 3;
        const uint16_t* s = job.source + offset;
        uint16_t* d = job.destination + offset;
        int x = wide.span(s, d, job.width);
        x = mp_rows::vectorSpan(row, x, job.width, s, d);
        for (; x < job.width; ++x)
            mp_rows::plainPixel(row, x, s, d);
    }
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
    MP_RunRoundsFine(job.masked ? MP_HueShiftMaskedWorker : MP_HueShiftWorker, &job, params, job.height,
                     MP_PROGRESS_EVERY_8TH_ROUND);
    return MP_SUCCESS;
}
