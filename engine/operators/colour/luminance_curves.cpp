/*
 * Derives six-point luminance curves, either from a sampled histogram of the picture or from an
 * intensity and a compression setting, and applies them through the gradation operator. The
 * histogram operator writes its curve into the caller's block. The two dynamic-luminance operators
 * put theirs into private copies, because the inner steps need other values in rows that the
 * caller uses for its own settings and blending. They run the curve once or twice, stretch the
 * result in place, and finish with the caller's unchanged block.
 */
#include "engine/operators/colour/luminance_curves.h"

#include "engine/filters/geometry_sets.h"
#include "engine/operators/colour/composite_steps.h"
#include "engine/operators/colour/weighed_bw_point.h"
#include "engine/operators/gradation/gradation_curves.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int kCurveBins = 16384;
const float kLuminanceCurveX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

// Row 0 the curve, no blending in row 1, no geometry in row 2.
void setCurveStep(MP_Params* copy, const float y[6])
{
    MP_SetCompositeCurve(copy, 0, kLuminanceCurveX, y);
    MP_SetCompositeNoBlend(copy, 1);
    MP_ClearCompositeRow(copy, 2);
}

// The black and white stretch at levels 0 and 1 of the dynamic-luminance operators.
void stretchInPlace(int width, int height, unsigned short* image, const MP_Params* params)
{
    auto copy = std::make_unique<MP_Params>(*params);
    // In the caller's block this entry is the intensity, so it has to be replaced before the
    // stretch reads it as a level.
    copy->p[0][0] = 0.0f;
    MP_SetCompositeNoBlend(copy.get(), 1);
    MP_ClearCompositeRow(copy.get(), 2);
    MP_calcPixelWeighedBW(width, height, image, image, 6, 6, copy.get());
}

// Blend row 2 and geometry row 3, the geometry read on a copy.
bool dynamicLuminanceMasked(int width, int height, const MP_Params* params, bool* failed)
{
    auto copy = std::make_unique<MP_Params>(*params);
    *failed = MP_MT_PrepareGeometrySets(width, height, 3, copy.get()) != MP_SUCCESS;
    // True when the blend entry truncates to a positive number, the second entry is below 100, or
    // geometry is needed. Only then does the caller need the untouched source next to the effect,
    // and so a work image. The geometry flag is read from the copy, since that is the block the
    // preparation received.
    return (int)copy->p[2][0] > 0 || copy->p[2][1] < 100.0f || copy->geometry_needed != 0;
}

}  // namespace

// The term m runs from -1 to 1 and shifts all inner points the same way, while b lifts the two
// lower points and lowers the two upper ones, flattening the middle. Intensity 0.5 makes both zero
// and gives the identity. Intensity 1 without compression gives 0.36, 0.61, 0.79, 0.94; with
// compression 1 it gives 0.52, 0.69, 0.71, 0.78. The ends stay at 0 and 1.
void MP_DynamicLuminanceCurve(float intensity, float compression, float y[6])
{
    const float b = std::fabs(intensity - 0.5f) * 2.0f * compression;
    const float m = (intensity - 0.5f) * 2.0f;
    y[0] = 0.0f;
    if (m < 0.0f) {
        y[1] = 0.2f + 0.16f * b + 0.15f * m;
        y[2] = 0.4f + 0.08f * b + 0.24f * m;
        y[3] = 0.6f - 0.08f * b + 0.26f * m;
        y[4] = 0.8f - 0.16f * b + 0.19f * m;
    } else {
        y[1] = 0.2f + 0.16f * b + 0.16f * m;
        y[2] = 0.4f + 0.08f * b + 0.21f * m;
        y[3] = 0.6f - 0.08f * b + 0.19f * m;
        y[4] = 0.8f - 0.16f * b + 0.14f * m;
    }
    y[5] = 1.0f;
}

int MP_calcPixelHistogramEqualize(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Fixed-point weights: 16383 here and the shift by 16 below map 16-bit channels to bins. With
    // weights that sum to 1, white lands near bin 16382, since 16383 * 65535 / 65536 is just under
    // 16383.
    const int64_t wr = (int64_t)(params->lumr * 16383.0f);
    const int64_t wg = (int64_t)(params->lumg * 16383.0f);
    const int64_t wb = (int64_t)(params->lumb * 16383.0f);
    int32_t counter[kCurveBins] = {};
    // Every third pixel of every third row is enough for the distribution. Both loops start at 0,
    // so even a one-pixel image is counted once.
    for (int y = 0; y < height; y += 3) {
        const uint16_t* row = source + (int64_t)y * width * 3;
        for (int x = 0; x < width; x += 3) {
            const uint16_t* s = row + (int64_t)x * 3;
            // Weights that sum above 1 (or below 0) would index outside the bins.
            const int64_t bin = (wr * s[0] + wg * s[1] + wb * s[2]) >> 16;
            ++counter[std::clamp<int64_t>(bin, 0, kCurveBins - 1)];
        }
    }
    // Running counts over counters 10 .. 16374, read at about 0.2, 0.4, 0.6 and 0.8 of the range.
    int64_t running = 0;
    int64_t at[4] = {};
    for (int k = 10; k <= 16374; ++k) {
        running += counter[k];
        if (k == 3276)
            at[0] = running;
        else if (k == 6553)
            at[1] = running;
        else if (k == 9830)
            at[2] = running;
        else if (k == 13107)
            at[3] = running;
    }
    // The total leaves out the bins at both ends, so large areas of pure black or white do not
    // pull the curve.
    const int64_t total = running;

    // Must be read before the curve is stored, because the curve overwrites row 0, where the
    // strength sits.
    const float s = params->p[0][0];
    float y[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    // Nothing counted between the ends: no distribution to move towards.
    if (total > 0) {
        const float c1 = (float)at[0] / (float)total;
        const float c2 = (float)at[1] / (float)total;
        const float c3 = (float)at[2] / (float)total;
        const float c4 = (float)at[3] / (float)total;
        // The outer points move at half the rate of the inner ones. In a dark picture with c1 =
        // 0.6 and c2 = 0.9, strength 1 gives y[1] = 0.2 + 0.4 * 0.35 = 0.34 and y[2] = 0.4 + 0.5 *
        // 0.7 = 0.75.
        y[1] = 0.2f - (0.2f - c1) * 0.35f * s;
        y[2] = 0.4f - (0.4f - c2) * 0.7f * s;
        y[3] = 0.6f - (0.6f - c3) * 0.7f * s;
        y[4] = 0.8f - (0.8f - c4) * 0.35f * s;
    }
    MP_SetCompositeCurve(params, 0, kLuminanceCurveX, y);
    params->p[1][0] = std::trunc(params->p[1][0]);
    MP_RunCompositeCurve(MP_calcPixelGradationLagrange, width, height, source, destination, params);
    return MP_SUCCESS;
}

int MP_calcPixelDynamicLuminance(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    bool geometryFailed = false;
    const bool masked = dynamicLuminanceMasked(width, height, params, &geometryFailed);
    if (geometryFailed)
        return MP_OUTOFMEMORY;
    // A size of 0 is requested when nothing is masked, so the check below looks at the plane only
    // in the masked case.
    MP_OperatorPlane work(masked ? MP_ImageBytes(width, height, 6) : 0);
    if (masked && !work)
        return MP_OUTOFMEMORY;
    // Without a mask the effect is built straight in the destination. With one, the source must
    // survive until the final blend, even if it is the same buffer as the destination.
    uint16_t* effect = masked ? work.as<uint16_t>() : destination;

    float y[6];
    MP_DynamicLuminanceCurve(params->p[0][0], params->p[1][0], y);
    auto copy = std::make_unique<MP_Params>(*params);
    setCurveStep(copy.get(), y);
    if (MP_RunCompositeCurve(MP_calcPixelGradationLagrange, width, height, source, effect, copy.get()) !=
            MP_SUCCESS &&
        masked)
        return MP_OUTOFMEMORY;
    stretchInPlace(width, height, effect, params);
    return MP_FinishComposite(width, height, source, effect, destination, params, 2);
}

int MP_calcPixelDoubleDynamicLuminance(int width, int height, unsigned short* source, unsigned short* destination,
                                       int, int, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_OperatorPlane work(MP_ImageBytes(width, height, 6));
    if (!work)
        return MP_OUTOFMEMORY;
    uint16_t* image = work.as<uint16_t>();

    float y[6];
    MP_DynamicLuminanceCurve(params->p[0][0], params->p[1][0], y);
    auto copy = std::make_unique<MP_Params>(*params);
    setCurveStep(copy.get(), y);
    // The work image is blended only when the first step wrote it.
    if (MP_RunCompositeCurve(MP_calcPixelGradationLagrange, width, height, source, image, copy.get()) !=
        MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The curve operator takes a writable block, so the second run starts from a fresh copy
    // instead of relying on what the first run left in it.
    copy = std::make_unique<MP_Params>(*params);
    setCurveStep(copy.get(), y);
    MP_RunCompositeCurve(MP_calcPixelGradationLagrange, width, height, image, image, copy.get());
    stretchInPlace(width, height, image, params);
    return MP_FinishComposite(width, height, source, image, destination, params, 2);
}
