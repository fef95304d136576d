/*
 * Recolours 16-bit RGB pictures in layers, each of which selects colours by a box in hue and
 * saturation and a threshold on value, and also writes grey masks of such selections. For each
 * active layer a value table is filled first, then a colour cube of weights that multiplies those
 * factors in, and then the rows look up each pixel's weight and blend the moved colour with the
 * old one. The tables are global and rebuilt for each layer or selection mask, so two such calls
 * must not overlap. Work is split into tasks, and each stage waits for its tasks before the next
 * one starts. Vector and scalar paths are meant to follow the same steps, so a change to one needs
 * the same change in the other.
 */
#include "engine/latent/colour_module.h"

#include "engine/lookup_tables.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const float kColourModuleInv16 = 1.5259022e-5f;  // the float nearest 1 / 65535
// ColourModuleCubeIndex takes seven bits a channel, so the cube fits it only while
// MP_CM_HSV_LEVELS is 128.
const int kColourModuleCubeSize = MP_CM_HSV_LEVELS * MP_CM_HSV_LEVELS * MP_CM_HSV_LEVELS;
// One entry for each 16-bit value, so the value channel of an HSV cell can serve as the index
// without a range check.
const int kColourModuleValueTableSize = 65536;

// State of the last call, read by nothing outside a call. One entry more
// than the cube: the vector rows read each weight as four bytes.
uint16_t g_colourModuleRGBTable[kColourModuleCubeSize + 1];
// One bit a cube cell, set where its weight is not 0: an eighth of a
// megabyte against the table's four, so the many groups that select nothing
// are told from a read that stays in the core's cache. Three bytes more: the
// vector rows read each bit's byte as four bytes.
uint8_t g_colourModuleSelectedBits[kColourModuleCubeSize / 8 + 3];
// Value factors for the cube being built; they must be complete before the first cell is computed,
// as the cells multiply them in.
float g_colourModuleValueTable[kColourModuleValueTableSize];
// Read only for the debug line with the time between two calls of MP_UI_CalcCMEffects.
double g_colourModuleLastEnd = 0.0;

// The selection of one layer with its hue range already brought into one
// piece (table form: shifted so that the soft border stays inside [0, 1)).
struct ColourModuleSelection {
    float hueMin;
    float hueMax;
    float hueShift;  // added to every colour hue, minus 1 at 1 or more
    float hueSoft;
    float satMin;
    float satMax;
    float satSoft;
    float threshold;
    int inverted;
};

struct ColourModuleTableJob {
    ColourModuleSelection selection;
};

// What the tasks of one layer share, read only while they run. The shifts are added to hue,
// saturation and value in 0 .. 1; the contrasts multiply the distance from 0.5, so 1 leaves a
// channel as it is.
struct ColourModuleLayerJob {
    int width;
    int height;
    const uint16_t* source;
    uint16_t* destination;
    int firstLayer;
    float hueShift;
    float satShift;
    float valShift;
    float satContrast;
    float valContrast;
};

// Serves both mask workers; the four limits count only for the pickability mask and are 0 for the
// selection mask. The source has three values a pixel, the destination one.
struct ColourModuleMaskJob {
    int width;
    int height;
    const uint16_t* source;
    uint16_t* destination;
    float satMin;
    float satMax;
    float valMin;
    float valMax;
};

// The factor is 1 from the threshold upwards and falls with the fourth power of the relative
// distance below it. With threshold 0.5, value 0.25 gives c = 0.5 and a factor of 1 - 0.0625 =
// 0.9375; only near value 0 does it drop to 0.
inline float ColourModuleValueFactor(float threshold, float value)
{
    if (!(threshold > value))
        return 1.0f;
    // The lower bound of 0.001 keeps the divisor from getting tiny when the threshold is almost 0.
    const float c = (threshold - value) / (threshold > 0.001f ? threshold : 0.001f);
    const float c2 = c * c;
    return 1.0f - c2 * c2;
}

inline float ColourModuleClamp01(float x) { return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x); }

// Joins the top seven bits of each channel, red highest and blue lowest: pixel (65535, 0, 512)
// gives 127 * 16384 + 0 + 1 = 2080769. MP_CM_HSVTable is read by the same cell number, so its
// layout must keep this order.
inline int ColourModuleCubeIndex(const uint16_t* pixel)
{
    return ((pixel[0] >> 9) << 14) + ((pixel[1] >> 9) << 7) + (pixel[2] >> 9);
}

// The weight before the value factor and the inversion: 0 outside the soft
// box, 1 in the core, the squared smaller ramp between.
inline float ColourModuleBoxWeight(float hue, float sat, float hueMin, float hueMax, float hueSoft, float satMin,
                                   float satMax, float satSoft)
{
    // Beyond this test each distance is at most the border's width, which keeps the ramps below
    // from going negative.
    if (hue < hueMin - hueSoft || hue > hueMax + hueSoft || sat < satMin - satSoft || sat > satMax + satSoft)
        return 0.0f;
    if (hue >= hueMin && hue <= hueMax && sat >= satMin && sat <= satMax)
        return 1.0f;
    // Outside the core with no soft border means on its (zero-width) edge.
    float hueRamp = 1.0f;
    // The test on hueSoft keeps the division away from a border of width 0.
    if (hue < hueMin)
        hueRamp = hueSoft > 0.0f ? 1.0f - (hueMin - hue) / hueSoft : 0.0f;
    else if (hue > hueMax)
        hueRamp = hueSoft > 0.0f ? 1.0f - (hue - hueMax) / hueSoft : 0.0f;
    float satRamp = 1.0f;
    if (sat < satMin)
        satRamp = satSoft > 0.0f ? 1.0f - (satMin - sat) / satSoft : 0.0f;
    else if (sat > satMax)
        satRamp = satSoft > 0.0f ? 1.0f - (sat - satMax) / satSoft : 0.0f;
    // The smaller ramp decides, so a colour near a corner is not weakened twice. With satMin 0.4,
    // satSoft 0.2, sat 0.3 and the hue inside the core, the ramps are 1 and 0.5 and the weight is
    // 0.25.
    const float ramp = hueRamp < satRamp ? hueRamp : satRamp;
    return ramp * ramp;
}

// Derives the borders from the softness and turns the hue circle so that the range no longer
// crosses 0. Softness 0.2 gives a saturation border of 0.1 and a hue border of 0.1 / 6.2831855,
// about 0.0159.
ColourModuleSelection ColourModuleMakeSelection(float hueMin, float hueMax, float satMin, float satMax,
                                                float threshold, float softness, int inverted)
{
    ColourModuleSelection s;
    s.satSoft = softness * 0.5f;
    s.hueSoft = s.satSoft / 6.2831855f;
    s.hueShift = 0.0f;
    // The range wraps, or its upper border reaches past 1. With hueMin 0.9, hueMax 0.1 and no
    // softness the shift is 0.1 and the range becomes 0 .. 0.2; a colour hue of 0.95 turns into
    // 1.05, then 0.05, and lies inside.
    if (hueMin > hueMax || s.hueSoft + hueMax >= 1.0f) {
        s.hueShift = s.hueSoft + 1.0f - hueMin;
        hueMax = hueMax + s.hueShift;
        // A range that did not wrap is carried past 1 by the shift: 0.9 .. 0.99 with a border of
        // 0.0159 ends at 1.1059, brought back to 0.1059.
        if (hueMax >= 1.0f)
            hueMax -= 1.0f;
        hueMin = s.hueSoft;
    }
    // Here the lower border would reach below 0. For 0 .. 0.1 with a border of 0.0159 the range
    // moves to 0.0159 .. 0.1159, so a hue of 0.99 becomes 0.0059 and meets the lower ramp. After
    // the block above the difference is exactly 0, so the two shifts do not add up.
    if (hueMin - s.hueSoft < 0.0f) {
        s.hueShift = s.hueSoft - hueMin;
        hueMax = hueMax + s.hueShift;
        if (hueMax >= 1.0f)
            hueMax -= 1.0f;
        hueMin = s.hueSoft;
    }
    s.hueMin = hueMin;
    s.hueMax = hueMax;
    s.satMin = satMin;
    s.satMax = satMax;
    s.threshold = threshold;
    s.inverted = inverted;
    return s;
}

// Each band writes only its own entries, so the tasks need no lock. The threshold is reached
// through a pointer into the caller's frame, which stays valid because the caller waits.
void ColourModuleValueTableWorker(TaskFuncParams band)
{
    const float threshold = *(const float*)band.job;
    for (int j = band.rowBegin; j < band.rowEnd; ++j)
        g_colourModuleValueTable[j] = ColourModuleValueFactor(threshold, (float)j * kColourModuleInv16);
}

// ColourModuleBoxWeight and the rest of a table entry for cells i .. i + 7,
// the same operations with the branches as selects.
MP_AVX2 void ColourModuleTableCells8(const ColourModuleSelection& s, int i)
{
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    // i must be a multiple of 8: the eight cells fill one whole byte of the selection bits at i /
    // 8.
    const mp_avx2::Channels8 hsv = mp_avx2::loadPixels8(MP_CM_HSVTable + (size_t)i * 3);
    const __m256 inv = _mm256_set1_ps(kColourModuleInv16);
    __m256 hue = _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(hsv.r), inv), _mm256_set1_ps(s.hueShift));
    // Same wrap as in the scalar loop: a shifted hue of 1 or more loses one turn.
    hue = _mm256_blendv_ps(hue, _mm256_sub_ps(hue, one), _mm256_cmp_ps(hue, one, _CMP_GE_OQ));
    const __m256 sat = _mm256_mul_ps(_mm256_cvtepi32_ps(hsv.g), inv);
    const __m256 hueMin = _mm256_set1_ps(s.hueMin), hueMax = _mm256_set1_ps(s.hueMax);
    const __m256 satMin = _mm256_set1_ps(s.satMin), satMax = _mm256_set1_ps(s.satMax);
    const __m256 hueSoft = _mm256_set1_ps(s.hueSoft), satSoft = _mm256_set1_ps(s.satSoft);
    const __m256 outside = _mm256_or_ps(
        _mm256_or_ps(_mm256_cmp_ps(hue, _mm256_set1_ps(s.hueMin - s.hueSoft), _CMP_LT_OQ),
                     _mm256_cmp_ps(hue, _mm256_set1_ps(s.hueMax + s.hueSoft), _CMP_GT_OQ)),
        _mm256_or_ps(_mm256_cmp_ps(sat, _mm256_set1_ps(s.satMin - s.satSoft), _CMP_LT_OQ),
                     _mm256_cmp_ps(sat, _mm256_set1_ps(s.satMax + s.satSoft), _CMP_GT_OQ)));
    // Cells wholly outside the soft box (most, for a narrow selection) skip
    // the ramps: the blend below would give them 0 all the same.
    __m256 w = zero;
    // One mask bit a lane, so 0xFF means that all eight cells lie outside.
    if (_mm256_movemask_ps(outside) != 0xFF) {
        const __m256 belowHue = _mm256_cmp_ps(hue, hueMin, _CMP_LT_OQ), aboveHue = _mm256_cmp_ps(hue, hueMax, _CMP_GT_OQ);
        const __m256 belowSat = _mm256_cmp_ps(sat, satMin, _CMP_LT_OQ), aboveSat = _mm256_cmp_ps(sat, satMax, _CMP_GT_OQ);
        const __m256 core = _mm256_and_ps(
            _mm256_and_ps(_mm256_cmp_ps(hue, hueMin, _CMP_GE_OQ), _mm256_cmp_ps(hue, hueMax, _CMP_LE_OQ)),
            _mm256_and_ps(_mm256_cmp_ps(sat, satMin, _CMP_GE_OQ), _mm256_cmp_ps(sat, satMax, _CMP_LE_OQ)));
        // One division a ramp: below the range wins, as in the scalar form.
        const bool hueRamps = s.hueSoft > 0.0f, satRamps = s.satSoft > 0.0f;
        // Distance past the nearer end of the range. In lanes inside the range it is meaningless,
        // and the blend into hueRamp puts 1 there.
        const __m256 hueOver = _mm256_blendv_ps(_mm256_sub_ps(hue, hueMax), _mm256_sub_ps(hueMin, hue), belowHue);
        const __m256 satOver = _mm256_blendv_ps(_mm256_sub_ps(sat, satMax), _mm256_sub_ps(satMin, sat), belowSat);
        const __m256 hueRamp = _mm256_blendv_ps(
            one, hueRamps ? _mm256_sub_ps(one, _mm256_div_ps(hueOver, hueSoft)) : zero, _mm256_or_ps(aboveHue, belowHue));
        const __m256 satRamp = _mm256_blendv_ps(
            one, satRamps ? _mm256_sub_ps(one, _mm256_div_ps(satOver, satSoft)) : zero, _mm256_or_ps(aboveSat, belowSat));
        const __m256 ramp = _mm256_min_ps(hueRamp, satRamp);
        // The order matters: the core overrides the squared ramp, and outside then overrides both.
        w = _mm256_blendv_ps(_mm256_mul_ps(ramp, ramp), one, core);
        w = _mm256_blendv_ps(w, zero, outside);
    }
    // The value channel is the table index; the scale of 4 is the size of a float.
    w = _mm256_mul_ps(w, _mm256_i32gather_ps(g_colourModuleValueTable, hsv.b, 4));
    // Inverted after the value factor, so a cell that is too dark for the selection gains weight
    // here.
    if (s.inverted)
        w = _mm256_sub_ps(one, w);
    // Truncates as the scalar cast does, so a weight of 0.5 gives 32767. The mask keeps the low 16
    // bits, as a conversion to uint16_t would, where the pack below would saturate instead.
    const __m256i v = _mm256_and_si256(_mm256_cvttps_epi32(_mm256_mul_ps(w, _mm256_set1_ps(65535.0f))),
                                       _mm256_set1_epi32(0xFFFF));
    const __m128i packed = _mm_packus_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(g_colourModuleRGBTable + i), packed);
    // Lane k becomes bit k, the same order that the scalar loop builds and the row code reads.
    g_colourModuleSelectedBits[i / 8] =
        (uint8_t)_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(v, _mm256_setzero_si256())));
}

// A band counts red levels. Each level holds 128 * 128 = 16384 cells, a multiple of 8, so two
// bands never write the same byte of the selection bits.
void ColourModuleRGBTableWorker(TaskFuncParams band)
{
    const ColourModuleSelection& s = ((const ColourModuleTableJob*)band.job)->selection;
    const int cellsPerRed = MP_CM_HSV_LEVELS * MP_CM_HSV_LEVELS;
    if (MP_OperatorVectorPath()) {
        for (int i = band.rowBegin * cellsPerRed; i < band.rowEnd * cellsPerRed; i += 8)
            ColourModuleTableCells8(s, i);
        return;
    }
    for (int r = band.rowBegin; r < band.rowEnd; ++r) {
        for (int i = r * cellsPerRed; i < (r + 1) * cellsPerRed; ++i) {
            const uint16_t* hsv = MP_CM_HSVTable + (size_t)i * 3;
            float hue = (float)hsv[0] * kColourModuleInv16 + s.hueShift;
            if (hue >= 1.0f)
                hue -= 1.0f;
            const float sat = (float)hsv[1] * kColourModuleInv16;
            float w = ColourModuleBoxWeight(hue, sat, s.hueMin, s.hueMax, s.hueSoft, s.satMin, s.satMax, s.satSoft);
            w *= g_colourModuleValueTable[hsv[2]];
            if (s.inverted)
                w = 1.0f - w;
            g_colourModuleRGBTable[i] = (uint16_t)(int)(w * 65535.0f);
        }
        // Runs after the weights of this red level are stored, since it derives the bits from
        // them. They must agree with the weights, or the vector rows would skip pixels that the
        // scalar form changes.
        for (int i = r * cellsPerRed; i < (r + 1) * cellsPerRed; i += 8) {
            uint8_t bits = 0;
            for (int k = 0; k < 8; ++k)
                bits |= (uint8_t)((g_colourModuleRGBTable[i + k] != 0) << k);
            g_colourModuleSelectedBits[i / 8] = bits;
        }
    }
}

// One pixel of a layer. A pixel outside the selection keeps its value
// (after the first layer source and destination are one buffer).
inline void ColourModuleLayerPixel(const ColourModuleLayerJob& job, const uint16_t* in, uint16_t* out)
{
    const uint16_t weight = g_colourModuleRGBTable[ColourModuleCubeIndex(in)];
    if (weight == 0) {
        // Only the first layer reads from another buffer, so only there must an unselected pixel
        // be copied; later layers find it in place already.
        if (job.firstLayer && in != out) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
        return;
    }
    const float t = (float)weight * kColourModuleInv16;
    const float rIn = (float)in[0] * kColourModuleInv16;
    const float gIn = (float)in[1] * kColourModuleInv16;
    const float bIn = (float)in[2] * kColourModuleInv16;
    float h, s, v;
    MP_RGBtoHSV(rIn, gIn, bIn, &h, &s, &v);
    // Hue is a circle, and one step of wrapping is enough while the shift stays within one turn
    // either way.
    h += job.hueShift;
    if (h < 0.0f)
        h += 1.0f;
    // Not an else: a tiny negative hue plus 1 can round to exactly 1, and this test then brings it
    // to 0.
    if (h >= 1.0f)
        h -= 1.0f;
    // The shift comes before the contrast: saturation 0.6 with shift 0.1 and contrast 2 gives (0.7
    // - 0.5) * 2 + 0.5 = 0.9.
    s = ColourModuleClamp01((s + job.satShift - 0.5f) * job.satContrast + 0.5f);
    v = ColourModuleClamp01(v + job.valShift);
    float c[3] = {0.0f, 0.0f, 0.0f};
    MP_HSVtoRGB(h, s, v, &c[0], &c[1], &c[2]);
    // The input is held in floats before anything is written, because in and out may be the same
    // pixel.
    const float cIn[3] = {rIn, gIn, bIn};
    for (int k = 0; k < 3; ++k) {
        // Contrast acts on the moved colour only, then the weight mixes it with the old one: 0.8
        // over 0.4 at weight 0.25 and contrast 1 gives 0.2 + 0.3 = 0.5.
        const float mixed = ((c[k] - 0.5f) * job.valContrast + 0.5f) * t + (1.0f - t) * cIn[k];
        // Contrast can push the mix out of 0 .. 1, and without the clamp the narrowing to 16 bits
        // would wrap bright to dark.
        out[k] = (uint16_t)(int)(ColourModuleClamp01(mixed) * 65535.0f);
    }
}

// ColourModuleClamp01 with its NaN rule (NaN stays NaN).
MP_AVX2 inline __m256 ColourModuleClamp8(__m256 x)
{
    const __m256 r = _mm256_blendv_ps(x, _mm256_set1_ps(1.0f), _mm256_cmp_ps(x, _mm256_set1_ps(1.0f), _CMP_GT_OQ));
    return _mm256_blendv_ps(r, _mm256_setzero_ps(), _mm256_cmp_ps(x, _mm256_setzero_ps(), _CMP_LT_OQ));
}

// ColourModuleLayerPixel for pixels 0 .. count - 1 of a row, eight at a
// time (the same operations in the same order, branches as selects); the
// last count % 8 pixels go through the scalar form. Groups with no selected
// pixel are only copied.
MP_AVX2 void ColourModuleLayerRow8(const ColourModuleLayerJob& job, const uint16_t* in, uint16_t* out, int count)
{
    const __m256 inv = _mm256_set1_ps(kColourModuleInv16);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f), half = _mm256_set1_ps(0.5f);
    const __m256 tiny = _mm256_set1_ps(1e-20f);
    const __m256i low16 = _mm256_set1_epi32(0xFFFF);
    const int* table = reinterpret_cast<const int*>(g_colourModuleRGBTable);
    const int* selectedBits = reinterpret_cast<const int*>(g_colourModuleSelectedBits);
    const __m256i seven = _mm256_set1_epi32(7);
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const uint16_t* s = in + 3 * (int64_t)x;
        uint16_t* d = out + 3 * (int64_t)x;
        const mp_avx2::Channels8 p = mp_avx2::loadPixels8(s);
        const __m256i index = _mm256_add_epi32(
            _mm256_add_epi32(_mm256_slli_epi32(_mm256_srli_epi32(p.r, 9), 14),
                             _mm256_slli_epi32(_mm256_srli_epi32(p.g, 9), 7)),
            _mm256_srli_epi32(p.b, 9));
        // Fetches the byte at index / 8 and shifts the wanted bit down: cell 13 is bit 5 of byte
        // 1. The gather also brings in the bytes after it, which the final AND removes.
        const __m256i selected = _mm256_and_si256(
            _mm256_srlv_epi32(_mm256_i32gather_epi32(selectedBits, _mm256_srli_epi32(index, 3), 1),
                              _mm256_and_si256(index, seven)),
            _mm256_set1_epi32(1));
        // Most groups select nothing: they are only copied.
        if (_mm256_testz_si256(selected, selected)) {
            // Eight pixels are 24 values, moved as three blocks of eight; in place there is
            // nothing to do.
            if (s != d) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 8), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8)));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 16), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16)));
            }
            continue;
        }
        // The scale of 2 addresses 16-bit entries, but four bytes are read each time, so the mask
        // drops the neighbouring entry.
        const __m256i weight = _mm256_and_si256(_mm256_i32gather_epi32(table, index, 2), low16);
        const __m256i unselected = _mm256_cmpeq_epi32(weight, _mm256_setzero_si256());
        const __m256 t = _mm256_mul_ps(_mm256_cvtepi32_ps(weight), inv);
        const __m256 rIn = _mm256_mul_ps(_mm256_cvtepi32_ps(p.r), inv);
        const __m256 gIn = _mm256_mul_ps(_mm256_cvtepi32_ps(p.g), inv);
        const __m256 bIn = _mm256_mul_ps(_mm256_cvtepi32_ps(p.b), inv);
        // MP_RGBtoHSV.
        __m256 r = rIn, g = gIn, b = bIn, k = zero;
        // The two swaps bring the largest channel into r, while k collects the hue offset that
        // belongs to the order found. Pure blue (0, 0, 1) swaps twice: k becomes -1, then -1/3 + 1
        // = 2/3, which is its hue.
        const __m256 swapGB = _mm256_cmp_ps(g, b, _CMP_LT_OQ);
        {
            const __m256 g1 = _mm256_blendv_ps(g, b, swapGB), b1 = _mm256_blendv_ps(b, g, swapGB);
            g = g1;
            b = b1;
            k = _mm256_blendv_ps(k, _mm256_set1_ps(-1.0f), swapGB);
        }
        const __m256 swapRG = _mm256_cmp_ps(r, g, _CMP_LT_OQ);
        {
            const __m256 r1 = _mm256_blendv_ps(r, g, swapRG), g1 = _mm256_blendv_ps(g, r, swapRG);
            r = r1;
            g = g1;
            k = _mm256_blendv_ps(k, _mm256_sub_ps(_mm256_set1_ps(-1.0f / 3.0f), k), swapRG);
        }
        const __m256 chroma = _mm256_sub_ps(r, _mm256_min_ps(g, b));
        // The tiny addend keeps greys, whose chroma is 0, from dividing 0 by 0.
        __m256 h = _mm256_add_ps(k, _mm256_div_ps(_mm256_sub_ps(g, b),
                                                 _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(6.0f), chroma), tiny)));
        // Clears the sign bit, that is, takes the absolute value: magenta (1, 0, 1) comes to -1 +
        // 1/6 = -5/6 and so to hue 5/6.
        h = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), h);
        __m256 sat = _mm256_div_ps(chroma, _mm256_add_ps(r, tiny));
        __m256 val = r;
        // The layer's move.
        h = _mm256_add_ps(h, _mm256_set1_ps(job.hueShift));
        h = _mm256_blendv_ps(h, _mm256_add_ps(h, one), _mm256_cmp_ps(h, zero, _CMP_LT_OQ));
        // Must follow the blend for negative hues, for the same rounding case as in the scalar
        // form.
        h = _mm256_blendv_ps(h, _mm256_sub_ps(h, one), _mm256_cmp_ps(h, one, _CMP_GE_OQ));
        sat = ColourModuleClamp8(_mm256_add_ps(
            _mm256_mul_ps(_mm256_sub_ps(_mm256_add_ps(sat, _mm256_set1_ps(job.satShift)), half),
                          _mm256_set1_ps(job.satContrast)),
            half));
        val = ColourModuleClamp8(_mm256_add_ps(val, _mm256_set1_ps(job.valShift)));
        // MP_HSVtoRGB: black where the sector is not 0 .. 5, grey at saturation 0.
        const __m256 h6 = _mm256_mul_ps(_mm256_set1_ps(6.0f), h);
        const __m256 fi = _mm256_floor_ps(h6);
        // Position within the sector, from 0 up to 1; it drives the rising and the falling channel
        // below.
        const __m256 f = _mm256_sub_ps(h6, fi);
        const __m256 pp = _mm256_mul_ps(val, _mm256_sub_ps(one, sat));
        const __m256 qq = _mm256_mul_ps(val, _mm256_sub_ps(one, _mm256_mul_ps(sat, f)));
        const __m256 tt = _mm256_mul_ps(val, _mm256_sub_ps(one, _mm256_mul_ps(sat, _mm256_sub_ps(one, f))));
        __m256 c[3] = {zero, zero, zero};
        // One row of red, green and blue for each sixth of the circle. Hue 0.75 at full saturation
        // and value gives h6 = 4.5, sector 4 and f = 0.5, so the row {tt, pp, val} yields (0.5, 0,
        // 1).
        const __m256 rows[6][3] = {{val, tt, pp}, {qq, val, pp}, {pp, val, tt},
                                   {pp, qq, val}, {tt, pp, val}, {val, pp, qq}};
#pragma GCC unroll 6
        // Each lane matches at most one sector and takes that row; a lane that matches none keeps
        // the black it started with.
        for (int sector = 0; sector < 6; ++sector) {
            const __m256 here = _mm256_cmp_ps(fi, _mm256_set1_ps((float)sector), _CMP_EQ_OQ);
#pragma GCC unroll 3
            for (int ch = 0; ch < 3; ++ch)
                c[ch] = _mm256_blendv_ps(c[ch], rows[sector][ch], here);
        }
        const __m256 grey = _mm256_cmp_ps(sat, zero, _CMP_EQ_OQ);
        const __m256 cIn[3] = {rIn, gIn, bIn};
        const __m256i original[3] = {p.r, p.g, p.b};
        __m256i result[3];
        const __m256 rest = _mm256_sub_ps(one, t);
        const __m256 contrast = _mm256_set1_ps(job.valContrast);
#pragma GCC unroll 3
        for (int ch = 0; ch < 3; ++ch) {
            const __m256 colour = _mm256_blendv_ps(c[ch], val, grey);
            const __m256 mixed = _mm256_add_ps(
                _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(colour, half), contrast), half), t),
                _mm256_mul_ps(rest, cIn[ch]));
            // Unselected lanes get their integer values back, so they do not go through the
            // rounding of the float path.
            result[ch] = _mm256_blendv_epi8(mp_avx2::toChannel(mixed), original[ch], unselected);
        }
        mp_avx2::storePixels8(d, result[0], result[1], result[2]);
    }
    for (; x < count; ++x)
        ColourModuleLayerPixel(job, in + 3 * (int64_t)x, out + 3 * (int64_t)x);
}

// Rows taskIndex, taskIndex + n, ...: results depend on no band border.
void ColourModuleLayerWorker(TaskFuncParams task)
{
    const ColourModuleLayerJob& job = *(const ColourModuleLayerJob*)task.job;
    const int64_t rowLength = (int64_t)job.width * 3;
    const bool vector = MP_OperatorVectorPath();
    // No row belongs to two tasks, and a pixel's result depends on that pixel alone, so working in
    // place needs no lock.
    for (int y = task.taskIndex; y < job.height; y += task.taskCount) {
        const uint16_t* in = job.source + y * rowLength;
        uint16_t* out = job.destination + y * rowLength;
        if (vector) {
            ColourModuleLayerRow8(job, in, out, job.width);
            continue;
        }
        for (int x = 0; x < job.width; ++x)
            ColourModuleLayerPixel(job, in + 3 * (int64_t)x, out + 3 * (int64_t)x);
    }
}

// Writes the cube's weight itself as grey, 65535 for fully selected, so the mask shows the same
// seven-bit colour steps as the layers use.
void ColourModuleSelectionMaskWorker(TaskFuncParams task)
{
    const ColourModuleMaskJob& job = *(const ColourModuleMaskJob*)task.job;
    for (int y = task.taskIndex; y < job.height; y += task.taskCount) {
        const uint16_t* in = job.source + (int64_t)y * job.width * 3;
        uint16_t* out = job.destination + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x)
            out[x] = g_colourModuleRGBTable[ColourModuleCubeIndex(in + x * 3)];
    }
}

// Tests each pixel's own colour against limits on saturation and value, without the cube or its
// tables.
void ColourModulePickabilityWorker(TaskFuncParams task)
{
    const ColourModuleMaskJob& job = *(const ColourModuleMaskJob*)task.job;
    for (int y = task.taskIndex; y < job.height; y += task.taskCount) {
        const uint16_t* in = job.source + (int64_t)y * job.width * 3;
        uint16_t* out = job.destination + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x, in += 3) {
            const float r = (float)in[0] * kColourModuleInv16;
            const float g = (float)in[1] * kColourModuleInv16;
            const float b = (float)in[2] * kColourModuleInv16;
            const float mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
            const float mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
            float sat = 0.0f;
            // Black keeps saturation 0, which also avoids a division by 0.
            if (mx != 0.0f) {
                float chroma = mx - mn;
                // A grey pixel gets a small chroma in place of 0, so its saturation depends on its
                // brightness: 0.002 at 0.5, but 1 at 0.001.
                if (chroma <= 0.0f)
                    chroma = 0.001f;
                sat = chroma / mx;
            }
            const bool pickable = sat >= job.satMin && sat <= job.satMax && mx >= job.valMin && mx <= job.valMax;
            // The mask marks what is ruled out: 0 where the colour may be picked, 65535 where it
            // may not.
            out[x] = pickable ? 0 : 65535;
        }
    }
}

// Tasks that the cancel flag kept from starting run on the calling thread
// after the others: a layer left half applied would show as a seam in the
// picture, and the next layer would select from it.
struct ColourModuleRefused {
    TaskFuncParams tasks[MP_TASK_GROUPS];
    int count = 0;
    // A task that runTask does not accept is kept for Finish; once the list is full, it is run
    // here at once, so none is dropped.
    void Run(TaskFunc worker, const TaskFuncParams& task)
    {
        if (runTask(worker, &task))
            return;
        if (count < MP_TASK_GROUPS)
            tasks[count++] = task;
        else
            worker(task);
    }
    void Finish(TaskFunc worker)
    {
        // Waits first, so the accepted tasks are done before the rest run here. On return no task
        // uses the job any more, which lets callers keep it on their stack.
        waitForTasks();
        for (int i = 0; i < count; ++i)
            worker(tasks[i]);
    }
};

// n tasks over the rows, interleaved; waits for all.
void ColourModuleRunRows(TaskFunc worker, void* job)
{
    // At least one task, even when the ideal thread count is 0 or less; with none the rows would
    // stay untouched.
    const int n = MP_UI_GetIdealThreadCount() > 0 ? MP_UI_GetIdealThreadCount() : 1;
    ColourModuleRefused refused;
    for (int i = 0; i < n; ++i) {
        TaskFuncParams task = {};
        task.taskIndex = i;
        task.taskCount = n;
        task.job = job;
        refused.Run(worker, task);
    }
    refused.Finish(worker);
}

// Band ends by the table rule: band i (1..n) ends at min(trunc(i x size / n), size).
void ColourModuleRunTableBands(TaskFunc worker, void* job, int size, bool submitEmpty)
{
    const int n = MP_UI_GetIdealThreadCount() > 0 ? MP_UI_GetIdealThreadCount() : 1;
    ColourModuleRefused refused;
    int begin = 0;
    for (int i = 1; i <= n; ++i) {
        // Size 128 with n = 6 gives the ends 21, 42, 64, 85, 106 and 128. Computing in double
        // keeps the product from overflowing an int.
        int end = (int)((double)i * (double)size / (double)n);
        if (end > size)
            end = size;
        // With more tasks than entries some bands are empty, such as the first for size 128 and n
        // = 200, which ends at trunc(0.64) = 0.
        if (end > begin || submitEmpty) {
            TaskFuncParams band = {};
            band.rowBegin = begin;
            band.rowEnd = end;
            band.taskIndex = i - 1;
            band.taskCount = n;
            band.job = job;
            refused.Run(worker, band);
        }
        // Each band starts where the last one ended, so the bands cover the size without gap or
        // overlap.
        begin = end;
    }
    refused.Finish(worker);
}

}  // namespace

// Sets all bytes of the parameters to 0 except the mode, which the caller keeps; a null pointer is
// ignored.
void MP_CM_ClearParams(MP_CMParams* params)
{
    if (!params)
        return;
    const int mode = params->mode;
    std::memset(params, 0, sizeof(MP_CMParams));
    params->mode = mode;
}

// Points at the shared table itself, so what it shows changes with the next selection that is
// built.
const uint16_t* MP_CM_GetRGBTable() { return g_colourModuleRGBTable; }

// Must run before MP_CM_CreateRGBTable, which multiplies these factors into its weights.
void MP_CM_CreateValueTable(float valThreshold)
{
    float threshold = valThreshold;
    ColourModuleRunTableBands(ColourModuleValueTableWorker, &threshold, kColourModuleValueTableSize, true);
}

// The value factors come from the table last filled, so MP_CM_CreateValueTable must have run with
// the same threshold. Returns once the cube and its selection bits are complete.
void MP_CM_CreateRGBTable(float hueMin, float hueMax, float satMin, float satMax, float valThreshold, float softness,
                          int inverted)
{
    ColourModuleTableJob job;
    job.selection = ColourModuleMakeSelection(hueMin, hueMax, satMin, satMax, valThreshold, softness, inverted);
    ColourModuleRunTableBands(ColourModuleRGBTableWorker, &job, MP_CM_HSV_LEVELS, false);
}

// Weighs a single colour directly from its exact HSV values, without reading or changing the
// shared tables. It can therefore differ a little from the cube, which holds one weight for all
// colours of a cell.
float MP_CM_CalcSelectionWeight(float r, float g, float b, float hueMin, float hueMax, float satMin, float satMax,
                                float valThreshold, float softness, int inverted, int trace)
{
    float hue, sat, val;
    MP_RGBtoHSV(r, g, b, &hue, &sat, &val);
    if (trace) {
        printf("--------------------------------------------------------------------" " \r\n");
        printf("In -> h:(%f,%f), s:(%f,%f), v:%f - sm:%f \r\n", hueMin, hueMax, satMin, satMax, val, softness);
        printf("   -> rgb(%f,%f,%f) -> hsv(%f,%f,%f) \r\n", r, g, b, hue, sat, val);
    }
    const float satSoft = softness * 0.5f;
    const float hueSoft = satSoft / 6.2831855f;
    // Turns a wrapping range so that it starts at 0: 0.9 .. 0.1 becomes 0 .. 0.2, and a hue of
    // 0.95 becomes 0.05.
    if (hueMin > hueMax) {
        const float shift = 1.0f - hueMin;
        hueMax += shift;
        hueMin = 0.0f;
        hue += shift;
        if (hue >= 1.0f)
            hue -= 1.0f;
    }
    float w;
    if (softness <= 0.0f) {
        w = hue >= hueMin && hue <= hueMax && sat >= satMin && sat <= satMax ? 1.0f : 0.0f;
    } else {
        // A hue outside the soft range is tried one turn away, so a border across 0 still works:
        // for 0 .. 0.1 with a border of 0.0159, hue 0.99 becomes -0.01 and lies on the lower ramp.
        if (hue > hueMax + hueSoft)
            hue -= 1.0f;
        else if (hue < hueMin - hueSoft)
            hue += 1.0f;
        w = ColourModuleBoxWeight(hue, sat, hueMin, hueMax, hueSoft, satMin, satMax, satSoft);
    }
    w *= ColourModuleValueFactor(valThreshold, val);
    return inverted ? 1.0f - w : w;
}

// Applies the active layers in index order, each one working on the result of the one before.
// Returns MP_ZEROPOINTER when the parameters or a buffer are null, and changes no pixel then.
int MP_UI_CalcCMEffects(MP_CMParams* params)
{
    const bool debug = MP_UI_GetDebugOutput() == 1;
    if (debug) {
        printf("---------------------------------------------------" "\r\n");
        printf("%6.2f ms - Time since last MP_UI_CalcCMEffects\r\n", MP_GetElapsedMs(g_colourModuleLastEnd));
    }
    if (!params || !params->source || !params->destination)
        return MP_ZEROPOINTER;
    const double start = MP_GetTimeStamp();

    // Stays true until a layer has run; it decides which buffer a layer reads and whether the
    // plain copy at the end is needed.
    bool first = true;
    for (int i = 0; i < MP_CM_MAX_LAYERS; ++i) {
        if (!params->active[i])
            continue;
        double stamp = MP_GetTimeStamp();
        // m_fSrcVal is both the threshold of the selection and the reference for the value shift
        // below.
        MP_CM_CreateValueTable(params->m_fSrcVal[i]);
        MP_CM_CreateRGBTable(params->m_fSrcHueMin[i], params->m_fSrcHueMax[i], params->m_fSrcSatMin[i],
                             params->m_fSrcSatMax[i], params->m_fSrcVal[i], params->m_fSrcSoftness[i],
                             params->m_bInverted[i]);
        if (debug)
            printf(" Layer % 2d: %6.2f ms - MP_CM_CreateRGBTable \r\n", i, MP_GetElapsedMs(stamp));
        stamp = MP_GetTimeStamp();

        const float hMin = params->m_fSrcHueMin[i];
        const float hMax = params->m_fSrcHueMax[i];
        const float sMin = params->m_fSrcSatMin[i];
        const float sMax = params->m_fSrcSatMax[i];
        // Middle of the hue range, across 0 if it wraps: 0.8 .. 0.1 gives (1.1 + 0.8) / 2 = 0.95,
        // where the plain mean would be 0.45, on the far side of the circle.
        const float centre = hMin > hMax ? std::fmod((hMax + 1.0f + hMin) / 2.0f, 1.0f) : (hMin + hMax) / 2.0f;
        ColourModuleLayerJob job;
        job.width = params->width;
        job.height = params->height;
        job.source = first ? params->source : params->destination;
        job.destination = params->destination;
        job.firstLayer = first ? 1 : 0;
        job.hueShift = params->m_fDstHue[i] - centre;
        // The distance from the middle of the range grows with the range's width: for 0.2 .. 0.6
        // and a target of 0.5 it is 0.1 * (0.2 + 1) = 0.12.
        job.satShift = (params->m_fDstSat[i] - (sMin + sMax) / 2.0f) * ((sMax - sMin) / 2.0f + 1.0f);
        job.valShift = params->m_fDstVal[i] - params->m_fSrcVal[i];
        // A setting of 0.5 gives 1, no change. Below that the square root softens the effect:
        // 0.125 gives 0.25, then 0.5.
        job.satContrast = 2.0f * params->m_fDstSatContrast[i];
        if (job.satContrast < 1.0f)
            job.satContrast = std::sqrt(job.satContrast);
        // Here too 0.5 is neutral, 0.95 + 0.05 = 1. The addend keeps a setting of 0 above zero
        // contrast, at about 0.22 after the root.
        job.valContrast = 1.9f * params->m_fDstValContrast[i] + 0.05f;
        if (job.valContrast < 1.0f)
            job.valContrast = std::sqrt(job.valContrast);
        // Returns only when all rows are done; the next layer rebuilds the tables they read and
        // takes their result as its source.
        if (job.width > 0 && job.height > 0)
            ColourModuleRunRows(ColourModuleLayerWorker, &job);
        if (debug)
            printf(" Layer % 2d: %6.2f ms - MP_CM_CalcCMLayer \r\n", i, MP_GetElapsedMs(stamp));
        first = false;
    }
    // With no active layer the picture passes through unchanged. Equal buffers are left out, as
    // memcpy must not be given overlapping ones; 6 is three channels of two bytes.
    if (first && params->source != params->destination && params->width > 0 && params->height > 0)
        std::memcpy(params->destination, params->source, (size_t)params->width * (size_t)params->height * 6);

    if (debug)
        printf("%6.2f ms - MP_UI_CalcCMEffects Full \r\n", MP_GetElapsedMs(start));
    g_colourModuleLastEnd = MP_GetTimeStamp();
    return MP_SUCCESS;
}

// Builds the same tables as a layer does, so it replaces the selection that MP_CM_GetRGBTable
// shows. An empty size still rebuilds them and reports success.
int MP_CM_CreateGrey16MaskBySelection(float hueMin, float hueMax, float satMin, float satMax, float valThreshold,
                                      float softness, int inverted, const uint16_t* source, uint16_t* destination,
                                      int width, int height)
{
    if (!source || !destination)
        return MP_ZEROPOINTER;
    const double start = MP_GetTimeStamp();
    MP_CM_CreateValueTable(valThreshold);
    MP_CM_CreateRGBTable(hueMin, hueMax, satMin, satMax, valThreshold, softness, inverted);
    ColourModuleMaskJob job = {width, height, source, destination, 0.0f, 0.0f, 0.0f, 0.0f};
    if (width > 0 && height > 0)
        ColourModuleRunRows(ColourModuleSelectionMaskWorker, &job);
    if (MP_UI_GetDebugOutput() == 1)
        printf("%6.2f ms - MP_CM_CreateGrey16MaskBySelection \r\n", MP_GetElapsedMs(start));
    return MP_SUCCESS;
}

// Leaves the shared tables as they are, so a selection built before stays valid.
int MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valMin, float valMax,
                                        const uint16_t* source, uint16_t* destination, int width, int height)
{
    if (!source || !destination)
        return MP_ZEROPOINTER;
    const double start = MP_GetTimeStamp();
    ColourModuleMaskJob job = {width, height, source, destination, satMin, satMax, valMin, valMax};
    if (width > 0 && height > 0)
        ColourModuleRunRows(ColourModulePickabilityWorker, &job);
    if (MP_UI_GetDebugOutput() == 1)
        printf(" %6.2f ms - MP_CM_CreateGrey16MaskByPickablilty \r\n", MP_GetElapsedMs(start));
    return MP_SUCCESS;
}
