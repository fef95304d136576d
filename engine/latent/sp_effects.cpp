/*
 * Copies the source picture into the result over a work area, then lets each active stage rewrite
 * the result in place, weighted by that stage's mask. MP_UI_CalcSPEffects builds the
 * picture-to-mask maps and the work area; spRunEffect takes one effect through
 * spPrepareEffectPlane, which fills the work plane if the effect needs one, and then through its
 * row function. Blur and effect blend run first, then composites and textures, then the second
 * pass, each seeing what the earlier ones left. They share one work plane, so its contents are
 * valid just for the stage that filled it.
 */
#include "engine/latent/sp_effects.h"

#include "engine/filters/box_blur.h"
#include "engine/latent/sp_overlays.h"
#include "engine/latent/sp_params.h"
#include "engine/lookup_tables.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The values index the effect arrays of MP_SPParams as well as kSPEffectStageNames and
// kSPEffectRows, so a new or moved entry must change in those places together.
enum SPEffectIndex {
    kSPOriginalBlend = 0,
    kSPExposeNeg = 1,
    kSPExpose = 2,
    kSPColorIntensity = 3,
    kSPColorIntensityNeg = 4,
    kSPColorShift = 5,
    kSPSharpen = 6,
    kSPBlur = 7,
    kSPDetails = 8,
    kSPDetailsNeg = 9,
    kSPContrast = 10,
    kSPContrastNeg = 11,
    kSPRedeyes = 12,
    kSPBeauty = 13,
    kSPEffectBlend = 14,
};

const char* const kSPEffectStageNames[MP_SP_EFFECTS] = {
    "MP_CalcSPEffects_OriginalBlend",  "MP_CalcSPEffects_Expose_Neg",
    "MP_CalcSPEffects_Expose",         "MP_CalcSPEffects_ColorIntensity",
    "MP_CalcSPEffects_ColorIntensity_Neg", "MP_CalcSPEffects_ColorShift",
    "MP_CalcSPEffects_Sharpen",        "MP_CalcSPEffects_Blur",
    "MP_CalcSPEffects_Details",        "MP_CalcSPEffects_Details_Neg",
    "MP_CalcSPEffects_Contrast",       "MP_CalcSPEffects_Contrast_Neg",
    "MP_CalcSPEffects_Redeyes",        "MP_CalcSPEffects_Beauty",
    "MP_CalcSPEffects_EffectBlend",
};

// Effects of the second pass, in the order they run.
const int kSPSecondPass[] = {kSPOriginalBlend, kSPRedeyes, kSPBeauty,       kSPExposeNeg,         kSPExpose,
                             kSPDetails,       kSPDetailsNeg, kSPColorShift, kSPColorIntensity,
                             kSPColorIntensityNeg, kSPContrast, kSPContrastNeg, kSPSharpen};

// Smallest step of a 16-bit channel. spLocalContrast lifts black channels to it, so the mean it
// works with stays above zero.
constexpr float kSPInv65535 = 1.0f / 65535.0f;

// A plane that covers picture rows [y0, y0 + h) and columns [x0, x0 + w)
// of a stage's reach: the blurred picture (3 values a pixel) or a luminance
// plane (1 value), packed without gaps.
struct SPRegionPlane {
    // Picture pixel (x, y) is found at (y - y0) * w + (x - x0), times 3 for the blurred picture.
    // The memory belongs to the caller.
    const uint16_t* data;
    int x0;
    int y0;
    int w;
    int h;
};

struct SPEffectJob {
    const MP_SPParams* p;
    // 16384 stands for strength 1; strength 0.5 with factor 0.75 gives 6144.
    int e;  // trunc(strength x factor x 16384)
    MP_SPWorkArea area;
    SPRegionPlane plane;
    // Writable pointer to the same memory that plane.data reads. MP_CopySPRegionRows also writes
    // RGB values through it ahead of the blur.
    uint16_t* lumPlane;  // the luminance stage's output
};

// Q14 weight of a mask value. A full mask at strength 1 gives 65535 * 16384 >> 16 = 16383, one
// short of a whole 16384. The product is 64-bit because an e above 32768 could overflow 32 bits.
inline int spW14(int m, int e) { return (int)(((int64_t)m * e) >> 16); }
// The same product as a fraction: 65535 * 16384 >> 14 is 65535, so here a full mask at strength 1
// reaches 1.0.
inline float spWf(int m, int e) { return (float)(((int64_t)m * e) >> 14) / 65535.0f; }
inline int spClamp16(int v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }
inline float spClamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
// Truncates rather than rounds. The clamp has to come first, since a value above 1 would wrap
// around in 16 bits.
inline uint16_t spToU16(float v) { return (uint16_t)(int)(spClamp01(v) * 65535.0f); }

// Brightness moved away from (More) or towards the blurred local brightness.
template <bool More>
inline void spLocalContrast(uint16_t* px, int L, float t)
{
    const float r = std::max((float)px[0] / 65535.0f, kSPInv65535);
    const float g = std::max((float)px[1] / 65535.0f, kSPInv65535);
    const float b = std::max((float)px[2] / 65535.0f, kSPInv65535);
    const float mean = (r + g + b) * (More ? 0.33333f : 0.333333f);
    // u * mean is the pixel's brightness relative to its surroundings, above 1 where it is the
    // brighter. The 0.001 keeps the division finite where the blurred luminance is 0.
    const float u = 1.0f / ((float)L / 65535.0f + 0.001f);
    float f;
    if constexpr (More) {
        // The ratio is applied twice, each time mixed with 1 by t. With mean 0.5, L at 0.25 and t
        // = 0.5, u * mean is about 1.99, a1 about 1.50 and a2 about 2.98.
        const float a1 = (1.0f - t) + u * mean * t;
        const float a2 = a1 * ((1.0f - t) + a1 * mean * u * t);
        const float v = std::min(1.0f, a2 * mean);
        // A shrinks as the predicted brightness moves away from the old one, which pulls a strong
        // gain back towards 1. In the example above v is capped at 1, A is 0.5 and f ends near
        // 1.99.
        const float A = 1.0f - std::fabs(mean - v);
        // Weight of the midtones: 1 at mean 0.5, 0.75 at 0.25 and 0 at black or white, so the ends
        // of the range keep a gain of 1.
        const float mid = 1.0f - 4.0f * (0.5f - mean) * (0.5f - mean);
        f = (1.0f - mid) + mid * (A * a2 + (1.0f - A));
    } else {
        // Mirror image of the other branch: the factor is 1 + t * (1 - ratio), below 1 for a pixel
        // brighter than its surroundings and above 1 for a darker one. The midtone weight is
        // linear here, 0.5 at mean 0.25.
        const float v = (t + 1.0f) - u * mean * t;
        const float a = v * ((t + 1.0f) - v * mean * u * t);
        const float mid = 1.0f - 2.0f * std::fabs(0.5f - mean);
        f = (1.0f - mid) + mid * a;
    }
    const float r1 = spClamp01(f * r);
    const float g1 = spClamp01(f * g);
    const float b1 = spClamp01(f * b);
    // The clipped channels decide a single gain, which then multiplies the unclipped originals.
    // Scaling r, g and b by the same q keeps their ratios, and so the hue, until spToU16 clamps.
    const float q = (r1 + g1 + b1) * 0.33333f / (mean + 0.001f);
    px[0] = spToU16(q * r);
    px[1] = spToU16(q * g);
    px[2] = spToU16(q * b);
}

// One instance per effect; if constexpr drops the other branches from the pixel loop. A band
// writes just its own rows of the result and takes neighbouring pixels from the work plane, not
// from the result, so bands can run side by side.
template <int Effect>
void MP_CalcSPEffectRows(TaskFuncParams band)
{
    const SPEffectJob& job = *(const SPEffectJob*)band.job;
    const MP_SPParams& p = *job.p;
    const int W = (int)p.uiWidth;
    const int H = (int)p.uiHeight;
    const int Mw = p.iMaskWidth;
    const uint16_t* mask = p.pEffectMask[Effect];
    const int e = job.e;
    const SPRegionPlane& pl = job.plane;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        // The mask has its own resolution; rowMap and columnMap turn picture positions into mask
        // positions.
        const uint16_t* maskRow = mask + (int64_t)job.area.rowMap[y] * Mw;
        uint16_t* row = p.pResult + (int64_t)y * W * 3;
        const uint16_t* baseRow = p.pBaseImage + (int64_t)y * W * 3;
        for (int x = job.area.firstColumn; x < job.area.endColumn; ++x) {
            const int m = maskRow[job.area.columnMap[x]];
            uint16_t* px = row + x * 3;
            const uint16_t* b0 = baseRow + x * 3;
            if constexpr (Effect == kSPEffectBlend) {
                // This branch stands before the zero-mask test because a mask of 0 means the base
                // picture in full here. 16383 is the weight of a full mask at strength 1 and
                // leaves the pixel alone; at strength 0.5 a full mask gives 8191, so about half of
                // the base still comes through.
                const int w = spW14(m, e);
                if (w >= 16383)
                    continue;
                for (int c = 0; c < 3; ++c)
                    px[c] = (uint16_t)((w * px[c] + (16384 - w) * b0[c]) >> 14);
                continue;
            }
            // For the remaining effects an unpainted pixel stays exactly as it is.
            if (m == 0)
                continue;
            if constexpr (Effect == kSPBlur) {
                const int w = spW14(m, e);
                // The plane starts at (x0, y0) of the picture, so both coordinates are shifted
                // before indexing.
                const uint16_t* bl = pl.data + ((int64_t)(y - pl.y0) * pl.w + (x - pl.x0)) * 3;
                for (int c = 0; c < 3; ++c)
                    px[c] = (uint16_t)((w * bl[c] + (16384 - w) * px[c]) >> 14);
            } else if constexpr (Effect == kSPOriginalBlend) {
                // Fades the pixel back to the base picture. Very small masks round to weight 0,
                // for instance m = 3 at strength 1, and are skipped.
                const int w = spW14(m, e);
                if (w > 0)
                    for (int c = 0; c < 3; ++c)
                        px[c] = (uint16_t)((w * b0[c] + (16384 - w) * px[c]) >> 14);
            } else if constexpr (Effect == kSPRedeyes) {
                const int w = spW14(m, e);
                const float r = (float)px[0] / 65535.0f;
                const float g = (float)px[1] / 65535.0f;
                const float b = (float)px[2] / 65535.0f;
                // Red is compared with the mean of green and blue; the floor of 0.001 avoids a
                // division by zero when both are black.
                float d = (g + b) / 2.0f;
                if (!(d > 0.0f))
                    d = 0.001f;
                const float q = r / d;
                float r1 = r;
                if (q > 0.5000001f) {
                    // The pull towards the green-blue mean starts at a ratio of 0.5 and is
                    // complete from about 1.83. With r = 0.8 and g = b = 0.2, q is 4, t is 1 and
                    // red drops to 0.2; a grey pixel has r equal to that mean and does not change.
                    const float t = std::min(1.0f, (q - 0.5000001f) * 0.75f);
                    r1 = (1.0f - t) * r + t * (g + b) / 2.0f;
                }
                r1 = spClamp01(r1);
                px[0] = (uint16_t)((w * (int)(r1 * 65535.0f) + (16384 - w) * (int)(r * 65535.0f)) >> 14);
            } else if constexpr (Effect == kSPExposeNeg) {
                const float wf = spWf(m, e);
                for (int c = 0; c < 3; ++c) {
                    const float v = (float)px[c] / 65535.0f;
                    // Darkens by mixing in the fourth power: at wf = 1 a value of 0.5 becomes
                    // about 0.062, while values near 0 or 1 move little.
                    const float d = 0.999f * v;
                    const float d2 = d * d;
                    px[c] = (uint16_t)(int)((d2 * d2 * wf + (1.0f - wf) * v) * 65535.0f);
                }
            } else if constexpr (Effect == kSPExpose) {
                const float wf = spWf(m, e);
                for (int c = 0; c < 3; ++c) {
                    const float v = (float)px[c] / 65535.0f;
                    // The offset keeps the index away from 0, as v = 0 looks up entry 65, and the
                    // mask with 0xFFFF keeps it within 16 bits.
                    const float q = MP_FourthRootLUT[(int)((0.999f * v + 0.001f) * 65535.0f) & 0xFFFF];
                    px[c] = (uint16_t)(int)((wf * q + (1.0f - wf) * v) * 65535.0f);
                }
            } else if constexpr (Effect == kSPDetails || Effect == kSPDetailsNeg || Effect == kSPBeauty) {
                const int L = pl.data[(int64_t)(y - pl.y0) * pl.w + (x - pl.x0)];
                // Details moves away from the local brightness, the other two towards it.
                // kSPDetailsNeg and kSPBeauty differ just in the factor that spRunEffect put into
                // e.
                spLocalContrast<Effect == kSPDetails>(px, L, spWf(m, e));
            } else if constexpr (Effect == kSPColorShift) {
                const int64_t me = (int64_t)m * e;
                // At 65535 or less the shifted product below would be 0 and the pixel would not
                // change.
                if (me > 65535) {
                    const float t = 4.0f * (float)(me >> 16) / 65535.0f;
                    // k scales the base pixel to the brightness the result has now, so the base
                    // lends its colour but not its lightness. A result sum twice the base sum
                    // gives k of about 2t; the 0.001 terms cover black pixels.
                    const float k = ((float)px[0] + (float)px[1] + (float)px[2] + 0.001f) /
                                    ((float)b0[0] + (float)b0[1] + (float)b0[2] + 0.001f) * t;
                    for (int c = 0; c < 3; ++c)
                        px[c] = (uint16_t)(int)std::min(65535.0f, (1.0f - t) * (float)px[c] + k * (float)b0[c]);
                }
            } else if constexpr (Effect == kSPColorIntensity) {
                const int w = spW14(m, e);
                const int mean = (px[0] + px[1] + px[2]) / 3;
                // Each channel moves away from the mean by twice its weighted distance. With
                // 30000, mean 20000 and weight 8192 the step is 2 * 5000, giving 40000. This can
                // leave the 16-bit range, hence the clamp.
                for (int c = 0; c < 3; ++c)
                    px[c] = (uint16_t)spClamp16(px[c] + 2 * ((w * (px[c] - mean)) >> 14));
            } else if constexpr (Effect == kSPColorIntensityNeg) {
                const int w = spW14(m, e);
                const int mean = (px[0] + px[1] + px[2]) / 3;
                // A mix of the channel and the mean stays between the two, so no clamp is needed
                // for weights up to 16384.
                for (int c = 0; c < 3; ++c)
                    px[c] = (uint16_t)(((16384 - w) * px[c] + mean * w) >> 14);
            } else if constexpr (Effect == kSPContrast || Effect == kSPContrastNeg) {
                const int w = spW14(m, e);
                // Q14 slope around mid-grey: up to nearly 2 for more contrast, down to nearly 0
                // for less. With w = 8192 the slope is 1.5 and 40000 becomes 43616.
                const int f = Effect == kSPContrast ? w + 16384 : 16384 - w;
                for (int c = 0; c < 3; ++c)
                    px[c] = (uint16_t)spClamp16((((px[c] - 32767) * f) >> 14) + 32767);
            } else if constexpr (Effect == kSPSharpen) {
                int hi = 0, lo = 65535, t = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    // Neighbours are clamped to the picture first and shifted to the plane
                    // afterwards. The plane reaches one pixel beyond the work area wherever the
                    // picture does, so the clamped neighbour is inside it.
                    const int yy = std::clamp(y + dy, 0, H - 1) - pl.y0;
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int xx = std::clamp(x + dx, 0, W - 1) - pl.x0;
                        const int v = pl.data[(int64_t)yy * pl.w + xx];
                        hi = std::max(hi, v);
                        lo = std::min(lo, v);
                        if (dx == 0 && dy == 0)
                            t = v;
                    }
                }
                if (hi - lo > 0 && t == 0) {
                    // Black: the ratio below would divide 0 by 0.
                    px[0] = px[1] = px[2] = 0;
                } else if (hi - lo > 0) {
                    const float wf = spWf(m, e);
                    // Edge strength, which reaches its limit of 1.5 at a range of about 3277
                    // levels. A flat neighbourhood, with hi equal to lo, never gets here and stays
                    // unchanged.
                    const float K = std::min(1.5f, (float)(hi - lo) * 0.00045777066f);
                    // Above 1 for the bright side of an edge and below 1 for the dark side: with
                    // lo = 20000 and hi = 30000 it is about 1.157 at t = 30000 and 0.868 at t =
                    // 20000.
                    const float ratio = (float)(t - (lo >> 1)) /
                                        (((float)t / 65535.0f) * (float)((hi >> 1) - (lo >> 1) + 32768));
                    const float S = wf * (1.0f - K + ratio * K) + (1.0f - wf);
                    for (int c = 0; c < 3; ++c) {
                        const float v = (float)px[c] / 65535.0f;
                        const float c1 = v * S;
                        // Overshoots the scaled value by half of its change, so a gain S acts as
                        // 1.5 * S - 0.5.
                        px[c] = spToU16(c1 + (c1 - v) * 0.5f);
                    }
                }
            }
        }
    }
}

using SPEffectRowsFunc = void (*)(TaskFuncParams);

// Entry n must be the instance for effect n, since spRunEffect picks by index.
const SPEffectRowsFunc kSPEffectRows[MP_SP_EFFECTS] = {
    MP_CalcSPEffectRows<0>,  MP_CalcSPEffectRows<1>,  MP_CalcSPEffectRows<2>,  MP_CalcSPEffectRows<3>,
    MP_CalcSPEffectRows<4>,  MP_CalcSPEffectRows<5>,  MP_CalcSPEffectRows<6>,  MP_CalcSPEffectRows<7>,
    MP_CalcSPEffectRows<8>,  MP_CalcSPEffectRows<9>,  MP_CalcSPEffectRows<10>, MP_CalcSPEffectRows<11>,
    MP_CalcSPEffectRows<12>, MP_CalcSPEffectRows<13>, MP_CalcSPEffectRows<14>,
};

int spBandCount() { return 3 * MP_UI_GetIdealThreadCount(); }

// Luminance ((R + G + B) x 5461) >> 14 of the result over the plane's rows
// and columns, packed into the plane.
void MP_CalcSPLuminanceRows(TaskFuncParams band)
{
    const SPEffectJob& job = *(const SPEffectJob*)band.job;
    const SPRegionPlane& pl = job.plane;
    const int W = (int)job.p->uiWidth;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        // Reads the result as it stands, so earlier stages are included. In the margin outside the
        // work area it finds whatever the result held before this call.
        const uint16_t* src = job.p->pResult + ((int64_t)y * W + pl.x0) * 3;
        uint16_t* dst = job.lumPlane + (int64_t)(y - pl.y0) * pl.w;
        // Three times 5461 is 16383, just under 16384, so white comes out as 65531 and the product
        // still fits in 32 bits.
        for (int x = 0; x < pl.w; ++x, src += 3)
            dst[x] = (uint16_t)(((src[0] + src[1] + src[2]) * 5461) >> 14);
    }
}

// The work area widened by `margin`, clipped to the picture.
SPRegionPlane spRegion(const MP_SPParams& p, const MP_SPWorkArea& a, int margin, const uint16_t* data)
{
    // Columns 100 to 200 with a margin of 20 in a picture 210 wide give x0 = 80 and w = 130.
    const int x0 = std::max(0, a.firstColumn - margin);
    const int y0 = std::max(0, a.firstRow - margin);
    const int x1 = std::min((int)p.uiWidth, a.endColumn + margin);
    const int y1 = std::min((int)p.uiHeight, a.endRow + margin);
    return SPRegionPlane{data, x0, y0, x1 - x0, y1 - y0};
}

// Packs the region's RGB rows without gaps for the blur. They come from the source because the
// result is refreshed just inside the work area, and the margin must show the same picture.
void MP_CopySPRegionRows(TaskFuncParams band)
{
    const SPEffectJob& job = *(const SPEffectJob*)band.job;
    const SPRegionPlane& pl = job.plane;
    const int W = (int)job.p->uiWidth;
    for (int y = band.rowBegin; y < band.rowEnd; ++y)
        std::memcpy(job.lumPlane + (int64_t)(y - pl.y0) * pl.w * 3, job.p->pSource + ((int64_t)y * W + pl.x0) * 3,
                    (size_t)pl.w * 6);
}

void MP_CopySPAreaRows(TaskFuncParams band)
{
    const SPEffectJob& job = *(const SPEffectJob*)band.job;
    const int W = (int)job.p->uiWidth;
    const int64_t offset = (int64_t)job.area.firstColumn * 3;
    const size_t bytes = (size_t)(job.area.endColumn - job.area.firstColumn) * 6;
    for (int y = band.rowBegin; y < band.rowEnd; ++y)
        std::memcpy(job.p->pResult + (int64_t)y * W * 3 + offset, job.p->pSource + (int64_t)y * W * 3 + offset, bytes);
}

// Prepares the work plane an effect reads; false when the stage must be
// skipped (its blur found no memory).
bool spPrepareEffectPlane(int effect, SPEffectJob& job, uint16_t* workPlane)
{
    const MP_SPParams& p = *job.p;
    const int W = (int)p.uiWidth;
    const int H = (int)p.uiHeight;
    TaskFuncParams templ = {};
    templ.job = &job;
    if (effect == kSPBlur) {
        // The blur of the whole picture, needed only within its reach of the
        // work area: a box blur of that region alone gives the same values there.
        const int radius = std::max(W, H) / 10;
        // The radius is a tenth of the longer side, so a 4000 x 3000 picture is blurred with 400
        // and the region grows by 400 pixels on each side before clipping.
        job.plane = spRegion(p, job.area, radius, workPlane);
        job.lumPlane = workPlane;
        // Rows of full width are already packed in the source.
        const uint16_t* region = p.pSource + (int64_t)job.plane.y0 * W * 3;
        if (job.plane.w != W) {
            MP_RunBandsRange(MP_CopySPRegionRows, &templ, job.plane.y0, job.plane.y0 + job.plane.h, spBandCount());
            region = workPlane;
        }
        // After a copy the blur reads and writes the same work plane. Its failure makes
        // spRunEffect skip the rows, so unblurred data is not blended in.
        return MP_MT_BoxBlurRGB48(radius, 2, job.plane.w, job.plane.h, region, workPlane, 6, 6) == MP_SUCCESS;
    }
    if (effect == kSPDetails || effect == kSPDetailsNeg || effect == kSPBeauty || effect == kSPSharpen) {
        const bool sharpen = effect == kSPSharpen;
        // Sharpening looks one pixel around; the others blur with 2% of the longer side, at least
        // 3, for example 80 for 4000.
        const int margin = sharpen ? 1 : std::max(3, (int)((float)std::max(W, H) * 0.02f));
        job.plane = spRegion(p, job.area, margin, workPlane);
        job.lumPlane = workPlane;
        // Luminance is computed anew for each of these effects, because the effect before may have
        // changed the result and overwritten the plane.
        MP_RunBandsRange(MP_CalcSPLuminanceRows, &templ, job.plane.y0, job.plane.y0 + job.plane.h, spBandCount());
        if (sharpen)
            return true;
        return MP_MT_BoxBlurGrey16(margin, 3, job.plane.w, job.plane.h, workPlane, workPlane, 2, 2) == MP_SUCCESS;
    }
    return true;
}

void spRunEffect(int effect, const MP_SPParams& p, const MP_SPWorkArea& area, uint16_t* workPlane)
{
    // The flag must be exactly 1. The negated comparison also turns away a strength that is not a
    // number.
    if (p.iEffectActive[effect] != 1 || !p.pEffectMask[effect] || !(p.fEffectStrength[effect] > 0.0f))
        return;
    const double stamp = MP_GetTimeStamp();
    const float factor = effect == kSPDetailsNeg ? 0.75f : (effect == kSPBeauty ? 0.5f : 1.0f);
    SPEffectJob job{&p, (int)(p.fEffectStrength[effect] * factor * 16384.0f), area, {}, nullptr};
    if (spPrepareEffectPlane(effect, job, workPlane)) {
        TaskFuncParams templ = {};
        templ.job = &job;
        MP_RunBandsRange(kSPEffectRows[effect], &templ, area.firstRow, area.endRow, spBandCount());
    }
    if (MP_UI_GetDebugOutput())
        printf("%6.2f ms - %s \r\n", MP_GetElapsedMs(stamp), kSPEffectStageNames[effect]);
}

void* spAllocate(uint64_t bytes, bool cleared)
{
    // A size beyond SIZE_MAX would be cut short by the cast where size_t has 32 bits. The caller
    // releases the block with std::free.
    if (bytes == 0 || bytes > SIZE_MAX || !MP_AllocationAllowed(bytes))
        return nullptr;
    return cleared ? std::calloc((size_t)bytes, 1) : std::malloc((size_t)bytes);
}

// Used just for the debug line. It counts the flags alone, so a stage with no mask or not selected
// by flags is included.
int spActiveCount(const MP_SPParams& p)
{
    int count = 0;
    for (int i = 0; i < MP_SP_EFFECTS; ++i)
        count += p.iEffectActive[i] == 1;
    for (int i = 0; i < MP_SP_COMPOSITES; ++i)
        count += p.iCompositeActive[i] == 1;
    for (int i = 0; i < MP_SP_TEXTURES; ++i)
        count += p.iTextureActive[i] == 1;
    return count;
}

}  // namespace

int MP_UI_CalcSPEffects(MP_SPParams* params, unsigned int flags)
{
    const double stamp = MP_GetTimeStamp();
    if (!params || !params->pBaseImage || !params->pSource || !params->pResult)
        return MP_ZEROPOINTER;
    const MP_SPParams& p = *params;
    const int W = (int)p.uiWidth;
    const int H = (int)p.uiHeight;
    const int Mw = p.iMaskWidth;
    const int Mh = p.iMaskHeight;
    if (W <= 0 || H <= 0 || Mw < 1 || Mh < 1)
        return MP_SUCCESS;
    const int active = spActiveCount(p);

    int* columnMap = (int*)spAllocate((uint64_t)W * sizeof(int), false);
    int* rowMap = (int*)spAllocate((uint64_t)H * sizeof(int), false);
    // Cleared, so that no stage ever reads undefined values.
    uint16_t* workPlane = (uint16_t*)spAllocate((uint64_t)W * H * 6, true);
    // The work plane has three 16-bit values a pixel, which serves the RGB blur as well as the
    // texture stage's luminance and two gradients. std::free accepts null, so a partial success is
    // released the same way.
    if (!columnMap || !rowMap || !workPlane) {
        std::free(columnMap);
        std::free(rowMap);
        std::free(workPlane);
        return MP_OUTOFMEMORY;
    }
    // Each picture column takes the mask column at the same relative position: with a mask of 1000
    // and a picture of 4000, column 2001 maps to 500. The clamp guards against float rounding past
    // the last column.
    for (int k = 0; k < W; ++k)
        columnMap[k] = std::clamp((int)((float)Mw * (float)k / (float)W), 0, Mw - 1);
    for (int k = 0; k < H; ++k)
        rowMap[k] = std::clamp((int)((float)Mh * (float)k / (float)H), 0, Mh - 1);

    int x0 = 0, x1 = Mw, y0 = 0, y1 = Mh;
    if (p.iBrushPosX >= 0 && p.iBrushPosY >= 0) {
        // Brush position and radius are in mask pixels, with 707 for a relative size of 1. A
        // negative coordinate means no brush and leaves the whole mask selected.
        const int R = (int)(p.fBrushSizeRel * 707.0f);
        x0 = std::clamp(p.iBrushPosX - R, 0, Mw);
        x1 = std::clamp(p.iBrushPosX + R, 0, Mw);
        y0 = std::clamp(p.iBrushPosY - R, 0, Mh);
        y1 = std::clamp(p.iBrushPosY + R, 0, Mh);
    }
    MP_SPWorkArea area;
    // Position 300 with size 0.1 gives R = 70 and mask columns 230 to 370; in a picture four times
    // as wide these are columns 920 to 1480, the end not included. A square wholly beside the mask
    // collapses to an empty area.
    area.firstColumn = std::clamp((int)((float)x0 / (float)Mw * (float)W), 0, W);
    area.endColumn = std::clamp((int)((float)x1 / (float)Mw * (float)W), 0, W);
    area.firstRow = std::clamp((int)((float)y0 / (float)Mh * (float)H), 0, H);
    area.endRow = std::clamp((int)((float)y1 / (float)Mh * (float)H), 0, H);
    area.columnMap = columnMap;
    area.rowMap = rowMap;

    if (area.firstColumn < area.endColumn && area.firstRow < area.endRow) {
        // When both pointers are equal the picture is already in place, and memcpy must not be
        // given overlapping ranges.
        if (p.pResult != p.pSource) {
            SPEffectJob job{&p, 0, area, {}, nullptr};
            TaskFuncParams templ = {};
            templ.job = &job;
            MP_RunBandsRange(MP_CopySPAreaRows, &templ, area.firstRow, area.endRow, spBandCount());
        }
        if (flags & MP_SP_CALC_EFFECTS) {
            // Blur has to follow the copy directly, as its plane comes from the source and not
            // from the result. Effect blend comes before composites and textures so that it does
            // not fade them back to the base.
            spRunEffect(kSPBlur, p, area, workPlane);
            spRunEffect(kSPEffectBlend, p, area, workPlane);
        }
        if (flags & MP_SP_CALC_COMPOSITES)
            for (int i = 0; i < MP_SP_COMPOSITES; ++i)
                MP_CalcSPCompositeStage(&p, i, area);
        if (flags & MP_SP_CALC_TEXTURES)
            MP_CalcSPTextureStages(&p, area, workPlane);
        if (flags & MP_SP_CALC_EFFECTS)
            for (int effect : kSPSecondPass)
                spRunEffect(effect, p, area, workPlane);
    }

    std::free(columnMap);
    std::free(rowMap);
    std::free(workPlane);
    if (MP_UI_GetDebugOutput())
        printf("%6.2f ms - MP_UI_CalcSPEffects Full (Active: %d) \r\n", MP_GetElapsedMs(stamp), active);
    return MP_SUCCESS;
}
