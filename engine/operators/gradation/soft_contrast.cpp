/*
 * Changes local contrast by comparing each pixel's luminance with a blurred luminance plane and
 * scaling its channels by the resulting gain. The template runSoftContrastMember serves four
 * effects and two variants that bring their own buffers; a MemberPlan records where they differ.
 * It builds the optional prefilter and the tables, fills and blurs the plane, then runs a plain or
 * masked main pass. The SoftJob passed along must have its weights, prefilter and invert flag set
 * before the plane pass, since the plane and the main pass have to agree on them. The failure
 * returns come before the main pass.
 */
#include "engine/operators/gradation/soft_contrast.h"

#include "engine/filters/box_blur.h"
#include "engine/filters/detail_prefilter.h"
#include "engine/filters/masked_worker.h"
#include "engine/operators/creative/power_lut.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/gradation/soft_family.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <memory>

// Writes a 15-bit luminance, 0..32767, so that the blur can treat the samples as signed 16-bit.
// With job.invert the plane holds 32767 minus the luminance.
void MP_SoftLuminancePlaneWorker(TaskFuncParams task)
{
    const SoftJob& job = MP_JobOf<SoftJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        const uint16_t* s = job.source + row * 3;
        uint16_t* plane = job.luminancePlane + row;
        if (job.prefilter) {
            const uint16_t* w = job.prefilter + row * 3;
            for (int x = 0; x < job.width; ++x, s += 3, w += 3) {
                // The weights are on a 32767 scale and must not exceed it: 32767 x 65535 =
                // 2147385345 just fits an int. Halving each product before adding keeps the sum in
                // range as long as a pixel's three weights add up to about 32767; white then gives
                // 32766.
                const int v = (((w[1] * s[1]) >> 1) + ((w[2] * s[2]) >> 1) + ((w[0] * s[0]) >> 1)) >> 15;
                plane[x] = (uint16_t)(job.invert ? 32767 - v : v);
            }
        } else {
            for (int x = 0; x < job.width; ++x, s += 3) {
                // The weights are on a 16384 scale, so the shift by 15 also halves the result:
                // weights 4096, 8192 and 4096 turn white into 16384 x 65535 >> 15 = 32767.
                const int v = (job.weight[0] * s[0] + job.weight[1] * s[1] + job.weight[2] * s[2]) >> 15;
                plane[x] = (uint16_t)(job.invert ? 32767 - v : v);
            }
        }
    }
}

// Blurs the plane in place and returns the blur's result code. Samples must not exceed 32767, or
// they would turn negative when read as short. The temporary is used only on the path that does
// not wrap.
int MP_SoftBlurPlane(uint16_t* plane, int width, int height, int radius, int passes, bool wrapInPanorama,
                     uint16_t* temporary)
{
    short* p = reinterpret_cast<short*>(plane);
    if (wrapInPanorama && MP_UI_GetPanoramaMode()) {
        auto blur = std::make_unique<MP_Params>();
        // The wrapping blur takes its radius and pass count as settings rows, so they are packed
        // into a parameter block made for this one call.
        blur->p[0][0] = (float)radius;
        blur->p[1][0] = (float)passes;
        return MP_BoxBlurSigned16Wrap(width, height, p, p, 2, 2, blur.get());
    }
    if (temporary)
        return MP_MT_BoxBlurSigned16Temp(radius, passes, width, height, p, p, 2, 2,
                                         reinterpret_cast<short*>(temporary));
    return MP_MT_BoxBlurSigned16(radius, passes, width, height, p, p, 2, 2);
}

namespace {

enum class SoftContrastMember { Contrast, Detail, LuminanceContrast, AstroDetail };

// The caller's buffers of the iterative variants.
struct IterBuffers {
    uint16_t* plane;
    uint16_t* prefilter;
    uint16_t* temporary;
};

// Luminance of a pixel (channels in any unit, the result in the same unit).
inline float softLuminance(const SoftJob& job, int64_t i, float r, float g, float b)
{
    // Has to choose the weights the same way as the plane worker. Otherwise L and the plane value
    // would differ even in a flat area and the gain would shift its brightness.
    if (job.prefilter) {
        const uint16_t* w = job.prefilter + i * 3;
        return ((float)w[0] * r + (float)w[1] * g + (float)w[2] * b) * (1.0f / 32767.0f);
    }
    return job.lum[0] * r + job.lum[1] * g + job.lum[2] * b;
}

// Brings the plane to 0..1 to match L. When job.invert is set this is the blurred value of one
// minus the luminance.
inline float softPlaneAt(const SoftJob& job, int64_t i)
{
    return (float)job.luminancePlane[i] / 32767.0f;
}

// Soft detail's gain: signed, not limited below.
inline float detailGain(float s, float L, float P)
{
    // The 0.001 keeps the divisor above zero where the plane is black. With L = 0.64 and P = 0.159
    // the root is 2, so s = 0.5 gives 1.5 and s = -1 gives 0. A larger ratio at s = -1 goes below
    // zero, which is why the callers limit the product at both ends.
    return (1.0f - s) + s * std::sqrt(L / (P + 0.001f));
}

// Luminance contrast's effect on one channel value x (0..1).
inline float luminanceContrastEffect(const SoftJob& job, float K, float G, float x)
{
    // Limited to 0..1 because it becomes the index into the 65536 entries addressed in the power
    // table.
    const float c = std::clamp(G * x, 0.0f, 1.0f);
    const float y = (1.0f - K) * x + K * job.power[(int)(c * 65535.0f) & 0xFFFF];
    // A screen blend of y over x, equal to x + y(1 - x), so it does not darken while y is not
    // negative. With x = y = 0.5 it gives 0.75, and a mix of 0.5 brings the result to 0.625.
    const float v = 1.0f - (1.0f - y) * (1.0f - x);
    return job.mix * v + (1.0f - job.mix) * x;
}

// The unmasked main pass, on raw 16-bit values. It writes the effect straight to the destination.
template <SoftContrastMember member>
void softContrastPlainWorker(TaskFuncParams task)
{
    const SoftJob& job = MP_JobOf<SoftJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const int64_t i = row + x;
            const uint16_t* s = job.source + i * 3;
            uint16_t* d = job.destination + i * 3;
            // All three channels are read before the first write, because source and destination
            // can be the same buffer.
            const float X[3] = {(float)s[0], (float)s[1], (float)s[2]};
            const float L = softLuminance(job, i, X[0], X[1], X[2]) * MP_FLOAT_PIXEL_UNIT;
            const float P = softPlaneAt(job, i);
            if constexpr (member == SoftContrastMember::Contrast) {
                const float K = MP_SoftCurveWeight(L);
                // The curve is mixed into the gain and the limit comes last. With K = 0.5, G = 4
                // and a channel at 0.4 of full scale, A is 2.5 and the channel reaches full scale;
                // the masked path limits first and gives 0.2 + 0.5 = 0.7.
                const float A = K * MP_SoftContrastGain(job.strength, L, P) + (1.0f - K);
                for (int c = 0; c < 3; ++c)
                    d[c] = (uint16_t)(int)std::min(65535.0f, A * X[c]);
            } else if constexpr (member == SoftContrastMember::Detail) {
                const float K = MP_SoftCurveWeight(L);
                // A can be negative here, so the product is also limited at 0; a negative number
                // would wrap to a bright value when cast to 16 bits.
                const float A = (1.0f - K) + K * detailGain(job.strength, L, P);
                for (int c = 0; c < 3; ++c)
                    d[c] = (uint16_t)(int)std::clamp(A * X[c], 0.0f, 65535.0f);
            } else if constexpr (member == SoftContrastMember::LuminanceContrast) {
                const float K = MP_SoftCurveWeight(L);
                const float G = MP_SoftContrastGain(job.strength, L, P);
                for (int c = 0; c < 3; ++c)
                    d[c] = MP_FloatToChannel(luminanceContrastEffect(job, K, G, X[c] * MP_FLOAT_PIXEL_UNIT));
            } else {
                // No curve weight in this member. Each channel is multiplied by its own amplified
                // value, limited to full scale, so the blend cannot brighten: at x = 0.5,
                // amplified to 0.8, with b = 0.5 the result is 0.25 + 0.5 x 0.4 = 0.45.
                const float G = MP_SoftContrastGain(job.strength, L, P);
                const float b = job.mix;
                for (int c = 0; c < 3; ++c) {
                    const float Y = std::min(65535.0f, G * X[c]);
                    const float v = (1.0f - b) * X[c] + b * (X[c] / 65535.0f) * (Y / 65535.0f) * 65535.0f;
                    d[c] = (uint16_t)(int)std::clamp(v, 0.0f, 65535.0f);
                }
            }
        }
    }
}

// The effect on one pixel for the masked path, with channels in 0..1. L therefore needs no scaling
// here, unlike in the plain worker.
template <SoftContrastMember member>
float3 maskedEffect(const SoftJob& job, int64_t i, float3 c)
{
    const float L = softLuminance(job, i, c.x, c.y, c.z);
    const float P = softPlaneAt(job, i);
    if constexpr (member == SoftContrastMember::AstroDetail) {
        const float G = MP_SoftContrastGain(job.strength, L, P);
        const float b = job.mix;
        auto one = [&](float x) { return (1.0f - b) * x + b * x * std::min(1.0f, G * x); };
        return float3{one(c.x), one(c.y), one(c.z)};
    } else {
        const float K = MP_SoftCurveWeight(L);
        if constexpr (member == SoftContrastMember::LuminanceContrast) {
            const float G = MP_SoftContrastGain(job.strength, L, P);
            return float3{luminanceContrastEffect(job, K, G, c.x), luminanceContrastEffect(job, K, G, c.y),
                          luminanceContrastEffect(job, K, G, c.z)};
        } else {
            const float G = member == SoftContrastMember::Detail ? detailGain(job.strength, L, P)
                                                     : MP_SoftContrastGain(job.strength, L, P);
            // Limited at both ends because detailGain can be negative; this branch serves contrast
            // and detail alike.
            auto one = [&](float x) { return (1.0f - K) * x + K * std::clamp(G * x, 0.0f, 1.0f); };
            return float3{one(c.x), one(c.y), one(c.z)};
        }
    }
}

template <SoftContrastMember member>
void softContrastMaskedWorker(TaskFuncParams task)
{
    const SoftJob& job = MP_JobOf<SoftJob>(task);
    MP_SoftMaskedRows(job, task, [&](int64_t i, float3 c) { return maskedEffect<member>(job, i, c); });
}

// How a member differs from the skeleton.
struct MemberPlan {
    int blendRow;
    int passes;
    // Handed to MP_SoftRadius together with the picture size to get the blur radius.
    float radiusFraction;
    bool wrapInPanorama;
    bool adaptivePlaneBands;  // plane bands capped by the pixel count
    bool singlePlaneRound;    // the plane in one round (soft detail's Iter variant)
    int lutBands;             // 0: no curve
    int cadence;              // progress of the main pass
    bool finalProgress;
};

// Runs the skeleton for one member; iter is null unless the caller brings its own buffers. The
// destination is written only by the main pass, or by MP_KeepInput when a setting is not finite.
template <SoftContrastMember member>
int runSoftContrastMember(int width, int height, const uint16_t* source, uint16_t* destination, MP_Params* params,
              const IterBuffers* iter)
{
    // Decides whether progress is set to 1 at the end, and also on failure through fail().
    // Luminance contrast and the contrast variant with caller buffers leave that out.
    const bool finalProgress = member == SoftContrastMember::Contrast ? !iter : member != SoftContrastMember::LuminanceContrast;
    auto fail = [&] {
        if (finalProgress)
            MP_ReportOperatorProgress(1.0f);
        return MP_OUTOFMEMORY;
    };
    if (iter) {
        // The contrast variant needs the plane and prefilter buffers and may blur without the temporary; the
        // detail variant needs all three.
        if (!iter->plane || !iter->prefilter)
            return member == SoftContrastMember::Detail ? fail() : MP_OUTOFMEMORY;
        if (member == SoftContrastMember::Detail && !iter->temporary)
            return fail();
    }
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Contrast and astro detail can be called with separate buffers, so a bare return would not be
    // enough here.
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0]}))
        return MP_KeepInput(width, height, source, destination);

    const int threads = MP_UI_GetIdealThreadCount();
    const float p0 = params->p[0][0];
    const float p1 = params->p[1][0];
    // The defaults are those of plain contrast; the branches below change only what differs. A p1
    // of 0.5 gives strength 0, the ends give -4 and 4.
    MemberPlan plan{3, 2, 0.25f * p0, true, !iter, false, MP_TablePassBands(), MP_PROGRESS_EVERY_8TH_ROUND,
                    finalProgress};
    float strength = 8.0f * p1 - 4.0f;
    if (member == SoftContrastMember::Detail) {
        strength = 2.0f * p1 - 1.0f;
        plan.radiusFraction = 0.25f * p0 + 0.01f;
        plan.adaptivePlaneBands = false;
        plan.singlePlaneRound = iter != nullptr;
        if (iter)
            plan.cadence = MP_PROGRESS_NEVER;
    } else if (member == SoftContrastMember::LuminanceContrast) {
        // This is -2 x p0, so a p0 in 0..1 gives a strength from 0 down to -2. The roles are
        // swapped against contrast: p0 sets the strength and p1 the radius.
        strength = 2.0f * (1.0f - p0) - 2.0f;
        plan.blendRow = 4;
        plan.passes = 3;
        plan.radiusFraction = (p1 + 0.001f) * 0.25f;
        plan.adaptivePlaneBands = false;
        plan.lutBands = threads;
    } else if (member == SoftContrastMember::AstroDetail) {
        // For p0 in 0..1 this runs from -6 to -3, so the plane is always inverted in that range.
        strength = 3.0f * p0 - 6.0f;
        plan.blendRow = 2;
        // Runs from 0.0125 at p1 = 0 to 0.25 at p1 = 1. The lower limit is needed because pow of a
        // negative base with a fractional exponent is not a number.
        plan.radiusFraction = (std::pow(std::max(0.0f, p1), 1.7f) * 0.95f + 0.05f) * 0.25f;
        plan.lutBands = 0;
    } else if (iter) {
        plan.lutBands = threads;
    }

    // The plane: the caller's, an own one for luminance contrast (which keeps it across its own table and
    // prefilter work), else the engine scratch block.
    const uint64_t planeBytes = MP_ImageBytes(width, height, 2);
    const uint64_t prefilterBytes = MP_ImageBytes(width, height, 6);
    std::unique_ptr<MP_OperatorPlane> ownPlane;
    std::unique_ptr<MP_OperatorPlane> ownPrefilter;
    uint16_t* plane = nullptr;
    uint16_t* prefilterImage = iter ? iter->prefilter : nullptr;
    if (iter) {
        plane = iter->plane;
    } else if (member == SoftContrastMember::LuminanceContrast) {
        ownPlane = std::make_unique<MP_OperatorPlane>(planeBytes);
        ownPrefilter = std::make_unique<MP_OperatorPlane>(prefilterBytes);
        if (!*ownPlane || !*ownPrefilter)
            return MP_OUTOFMEMORY;
        plane = ownPlane->as<uint16_t>();
        prefilterImage = ownPrefilter->as<uint16_t>();
    } else {
        // The block is only reserved here; the plane is written further down, after the tables and
        // the prefilter are done.
        plane = static_cast<uint16_t*>(MP_GetBuffer(planeBytes));
        if (!plane)
            return fail();
    }

    SoftJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    if (MP_PrepareOperatorTail(&job, params, plan.blendRow) != MP_SUCCESS)
        return fail();

    // The detail prefilter, only while the prefilter flags ask for it; without its image the fixed weights hold.
    if (MP_UI_GetPreFilterFlags() > 0) {
        if (!prefilterImage) {
            ownPrefilter = std::make_unique<MP_OperatorPlane>(prefilterBytes);
            prefilterImage = ownPrefilter->as<uint16_t>();
        }
        // A non-zero return means the weights are usable. Setting job.prefilter switches both the
        // plane worker and softLuminance to them, so it must happen before the plane pass.
        if (prefilterImage && MP_MT_CalcDetailPrefilter(p0, source, prefilterImage, width, height, 6, 6))
            job.prefilter = prefilterImage;
    }

    if (member == SoftContrastMember::LuminanceContrast) {
        const float q = 2.0f * (1.0f - params->p[2][0]);
        // The two branches meet at q = 1 with exponent 1. A p[2][0] of 0.5 gives that neutral
        // value, 0 gives q = 2 and exponent 8, and 1 gives q = 0 and exponent 0.1.
        job.exponent = q <= 1.0f ? 0.9f * q + 0.1f : q * q * q;
        job.table = MP_PowerLUT;
        MP_RunTablePass(MP_MT_CalcPowerLUT, &job, params, threads);
        MP_RunTablePass(MP_MT_CalcSplineLUTRow3B, &job, params, threads);
        job.power = MP_PowerLUT;
        // With strength = -2 x p0 this is the root of p0: p0 = 0.25 gives strength -0.5 and mix
        // 0.5. At strength 0 the mix is 0 and the channels stay as they are.
        job.mix = strength < 0.0f ? std::sqrt(-0.5f * strength) : 0.0f;
    } else if (plan.lutBands > 0) {
        MP_RunTablePass(MP_MT_CalcSplineLUTRow2, &job, params, plan.lutBands);
    }
    if (member == SoftContrastMember::AstroDetail)
        job.mix = std::pow(std::max(0.0f, p0), 0.75f);

    job.luminancePlane = plane;
    job.lum[0] = params->lumr;
    job.lum[1] = params->lumg;
    job.lum[2] = params->lumb;
    for (int c = 0; c < 3; ++c)
        job.weight[c] = (int)(job.lum[c] * 16384.0f);
    // Detail keeps the plane upright because detailGain takes the sign of the strength itself.
    job.invert = member != SoftContrastMember::Detail && strength < 0.0f;
    if (plan.singlePlaneRound)
        MP_RunRowPass(MP_SoftLuminancePlaneWorker, &job, params, height);
    else if (plan.adaptivePlaneBands)
        MP_RunMainPass(MP_SoftLuminancePlaneWorker, &job, params, height,
                       MP_MainPassWaves(height, (float)(threads * MP_ROUND_ROWS_PER_THREAD)),
                       MP_PixelCountBands(width, height), MP_PROGRESS_NEVER);
    else
        MP_RunRounds(MP_SoftLuminancePlaneWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD,
                     MP_PROGRESS_NEVER);

    // A blur that cannot have its working storage would leave a visibly different picture: fail instead,
    // before anything is written. Only the contrast variant's caller may leave out the temporary on purpose.
    const int radius = MP_SoftRadius(width, height, plan.radiusFraction);
    // Outside panorama mode a missing temporary leaves the plane unblurred. In panorama mode the
    // wrapping blur does not use the temporary, so it runs all the same.
    const bool blurSkipped = iter && !iter->temporary && !MP_UI_GetPanoramaMode();
    if (!blurSkipped &&
        MP_SoftBlurPlane(plane, width, height, radius, plan.passes, plan.wrapInPanorama,
                         iter ? iter->temporary : nullptr) != MP_SUCCESS)
        return fail();

    // From here on the destination changes, so no failure may be returned after this point.
    job.strength = strength;
    MP_RunRounds(job.masked ? softContrastMaskedWorker<member> : softContrastPlainWorker<member>, &job, params, height,
                 MP_ROUND_ROWS_PER_THREAD, plan.cadence);
    if (plan.finalProgress)
        MP_ReportOperatorProgress(1.0f);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelSoftContrast(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    return runSoftContrastMember<SoftContrastMember::Contrast>(width, height, source, destination, params, nullptr);
}

// Works in place on destination. The plane must hold one 16-bit sample per pixel and the prefilter
// three; both can be overwritten, and they remain the caller's to release.
int MP_calcPixelSoftContrastIter(int width, int height, unsigned short*, unsigned short* destination, int, int,
                                 MP_Params* params, unsigned short* plane, unsigned short* prefilter,
                                 unsigned short* temporary)
{
    const IterBuffers buffers{plane, prefilter, temporary};
    return runSoftContrastMember<SoftContrastMember::Contrast>(width, height, destination, destination, params, &buffers);
}

int MP_calcPixelSoftDetail(int width, int height, unsigned short*, unsigned short* destination, int, int,
                           MP_Params* params)
{
    return runSoftContrastMember<SoftContrastMember::Detail>(width, height, destination, destination, params, nullptr);
}

// In place like the contrast variant, but a missing temporary makes it fail even in panorama mode.
int MP_calcPixelSoftDetailIter(int width, int height, unsigned short*, unsigned short* destination, int, int,
                               MP_Params* params, unsigned short* plane, unsigned short* prefilter,
                               unsigned short* temporary)
{
    const IterBuffers buffers{plane, prefilter, temporary};
    return runSoftContrastMember<SoftContrastMember::Detail>(width, height, destination, destination, params, &buffers);
}

int MP_calcPixelLuminanceContrast(int width, int height, unsigned short*, unsigned short* destination, int, int,
                                  MP_Params* params)
{
    return runSoftContrastMember<SoftContrastMember::LuminanceContrast>(width, height, destination, destination, params, nullptr);
}

int MP_calcPixelSoftAstroDetail(int width, int height, unsigned short* source, unsigned short* destination, int,
                                int, MP_Params* params)
{
    return runSoftContrastMember<SoftContrastMember::AstroDetail>(width, height, source, destination, params, nullptr);
}
