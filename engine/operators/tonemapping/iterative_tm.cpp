/*
 * Builds a tone-mapped picture by repeating a chain of smaller operators N times on a 16-bit
 * working image, with most amounts divided by N so that the effect grows gradually. Each
 * repetition starts from a fresh copy of the caller's parameter block, runs an optional base pass,
 * the corrections switched on in the settings, and a closing contrast or brilliance pass.
 * Afterwards the caller's row 5 curve pulls the result back towards the source, and the layer
 * blend or a plain copy delivers it. Passes share three scratch planes and the global progress,
 * and their output reaches the destination only at that last step.
 */
#include "engine/operators/tonemapping/iterative_tm.h"

#include "engine/compute/kernel_shape.h"
#include "engine/filters/masked_worker.h"
#include "engine/operators/blur/gauss_aura.h"
#include "engine/operators/blur/local_contrast.h"
#include "engine/operators/colour/balance_shadow_light.h"
#include "engine/operators/colour/colour_intensity.h"
#include "engine/operators/colour/light_shadow.h"
#include "engine/operators/frame/effect_tables.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/gradation/gradation_curves.h"
#include "engine/operators/gradation/soft_contrast.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/operators/tonemapping/retinex.h"
#include "engine/operators/tonemapping/tone_mapping.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// The inherited destination changes its meaning: it is the work image during the curve pass and
// the real destination during the final blend, when work supplies the layer.
struct IterJob : MP_OperatorJob {
    const uint16_t* work = nullptr;
    int weight[3] = {0, 0, 0};
};

// Pulls the work image (destination) back towards the source by the curve
// over the source's luminance, in 14-bit fixed point.
void maskCurveWorker(TaskFuncParams task)
{
    const IterJob& job = MP_JobOf<IterJob>(task);
    for (int64_t i = (int64_t)task.rowBegin * job.width; i < (int64_t)task.rowEnd * job.width; ++i) {
        const uint16_t* s = job.source + i * 3;
        uint16_t* w = job.destination + i * 3;
        const int index = ((s[0] * job.weight[0] + s[1] * job.weight[1] + s[2] * job.weight[2]) >> 14) & 0xFFFF;
        // A curve value of 1 gives 16384 and keeps the work pixel, 0 restores the source. With
        // 0.25, t is 4096, so work 40000 over source 20000 becomes 10000 + 15000 = 25000.
        const int t = (int)(MP_SharedFloatTable2[index] * 16384.0f);
        for (int c = 0; c < 3; ++c)
            w[c] = (uint16_t)std::clamp((t * w[c] + (16384 - t) * s[c]) >> 14, 0, 65535);
    }
}

// The layer blend of the work image over the source into the destination.
void finalBlendWorker(TaskFuncParams task)
{
    const IterJob& job = MP_JobOf<IterJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        // The callback ignores the colour it is offered and takes the layer from the work image; x
        // counts from the start of the row, hence the added row offset.
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row * 3, 3, job.destination + row * 3, 3,
                     [&](int x, float3) { return MP_PixelToFloat(job.work + (row + x) * 3); });
    }
}

void clearRow(MP_Params* p, int row)
{
    std::memset(p->p[row], 0, sizeof(p->p[row]));
}

// Opacity is in percent, so the default applies a pass in full.
void setLayer(MP_Params* p, int row, float opacity = 100.0f)
{
    clearRow(p, row);
    p->p[row][0] = 0.0f;
    p->p[row][1] = opacity;
}

// Stores x and y alternately, which puts the six heights in the odd elements 1 to 11.
void setCurve(MP_Params* p, int row, const float (&y)[6])
{
    clearRow(p, row);
    for (int k = 0; k < 6; ++k) {
        p->p[row][2 * k] = 0.2f * (float)k;
        p->p[row][2 * k + 1] = y[k];
    }
}

// Clearing first matters because passes use the same row differently: row 2 holds a curve for the
// soft detail pass but a single value for the light and shadow pass.
void setValue(MP_Params* p, int row, float value)
{
    clearRow(p, row);
    p->p[row][0] = value;
}

struct Settings {
    int N;
    float R, e;
    float softDetail, localContrast, vibrance, gradation, lightA, lightB, lightC, black, white, aura;
};

Settings readSettings()
{
    Settings s{};
    // The arguments are matched by position and nearly all are floats, so two swapped ones would
    // still compile.
    MP_UI_GetTMIterParams(&s.N, &s.R, &s.e, &s.softDetail, &s.localContrast, &s.vibrance, &s.gradation, &s.lightA,
                          &s.lightB, &s.lightC, &s.black, &s.white, &s.aura);
    // N is a divisor throughout, so at least one repetition is forced.
    s.N = std::max(1, s.N);
    return s;
}

// The caller's progress share, restored on every way out.
struct ProgressShare {
    float offset = g_fProgressOffset;
    float scale = g_fProgressScale;
    ~ProgressShare()
    {
        g_fProgressOffset = offset;
        g_fProgressScale = scale;
    }
};

}  // namespace

// passKind 0 to 2 selects the base pass and any other value skips it. With both brilliance and
// contrast at zero the closing pass is skipped too; with both set, the closing pass follows
// contrast.
int MP_calcPixelTMiterCore(int width, int height, unsigned short* source, unsigned short* destination, int,
                           int destinationBytesPerPixel, MP_Params* params, int brilliance, int contrast,
                           int passKind)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Stops non-finite settings before they reach the powers and table radii computed below.
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0]}))
        return MP_KeepInput(width, height, source, destination);
    // Maps a strength of 0 to 0.01 and 1 to 1, so the lowest setting still has a slight effect.
    const float P = 0.99f * params->p[1][0] + 0.01f;
    const Settings set = readSettings();
    const int N = set.N;
    const uint64_t n = (uint64_t)width * height;
    (void)destinationBytesPerPixel;
    // Six bytes per pixel hold three 16-bit channels, two hold one. The planes are allocated once
    // and lent to the passes as scratch; only workPlane carries the picture from pass to pass.
    MP_OperatorPlane buffer1(n * 6), plane(n * 2), buffer2(n * 6), workPlane(n * 6);
    if (!buffer1 || !plane || !buffer2 || !workPlane)
        return MP_OUTOFMEMORY;
    uint16_t* b1 = buffer1.as<uint16_t>();
    uint16_t* b2 = buffer2.as<uint16_t>();
    uint16_t* pl = plane.as<uint16_t>();
    uint16_t* work = workPlane.as<uint16_t>();

    // The 2 covers the advances every repetition makes unconditionally, after the base pass slot
    // and at its end. With N = 4 and only vibrance and a positive aura active, steps is 4 and each
    // advance is a sixteenth of the caller's share.
    int steps = 2;
    steps += set.gradation != 0.0f;
    steps += set.lightA != 0.0f || set.lightB != 0.0f || set.lightC != 0.0f;
    steps += set.aura != 0.0f;
    steps += set.vibrance != 0.0f;
    steps += set.black != 0.0f || set.white != 0.0f;
    steps += set.softDetail >= 0.001f;
    steps += set.localContrast >= 0.001f;
    // Has to be constructed before the scale is changed, since it captures the globals at that
    // moment.
    ProgressShare caller;
    g_fProgressScale = caller.scale / (float)(N * steps);
    auto advance = [] { g_fProgressOffset += g_fProgressScale; };
    // Relates strengths to four repetitions: C is 1 at N = 4 and 2 at N = 8, which halves the
    // amounts divided by it.
    const float C = (float)N * 0.25f;
    const bool hasBasePass = passKind >= 0 && passKind <= 2;
    // Without a base pass the repetitions start from the source.
    if (!hasBasePass)
        MP_CopyFrame(source, work, n * 6);

    auto copy = std::make_unique<MP_Params>();
    static const float kBump[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
    for (int i = 0; i < N; ++i) {
        MP_Params* q = copy.get();
        *q = *params;
        // Grows to the full R in the last repetition. With N = 4 and e = 2 the factors are 1/16,
        // 1/4, 9/16 and 1.
        const float radius = set.R * std::pow((float)(i + 1) / (float)N, set.e);
        int failed = MP_SUCCESS;
        // A failing pass would leave the work image half made: stop and keep the destination.
        auto check = [&](int result) {
            if (result != MP_SUCCESS)
                failed = result;
            return failed == MP_SUCCESS;
        };
        if (hasBasePass) {
            // With N = 8 the flat curve sits at 0.2, or 0.125 for brilliance; at N = 1 the
            // quotient of 1.6 is capped at 1.
            const float D = std::min(1.0f, (brilliance ? 0.25f : 0.4f) / C);
            // Rows 5 to 7 of the copy are replaced so that the caller's own curve, blend and
            // region are not applied in every repetition; they take effect once, after the loop.
            // The lower rows still hold the caller's values here.
            setCurve(q, 5, {D, D, D, D, D, D});
            setLayer(q, 6);
            clearRow(q, 7);
            // When a base pass exists, work has no content before the first repetition, so that
            // one must read the source; later ones run in place.
            uint16_t* in = i == 0 ? source : work;
            int r;
            if (passKind == 0)
                r = MP_calcPixelTMlocalCore(width, height, in, work, 6, 6, q, pl, b2);
            else if (passKind == 1)
                r = MP_calcPixelLumRetinexIter(width, height, in, work, 6, 6, q, b1, b2);
            else
                r = MP_calcPixelRetinexIter(width, height, in, work, 6, 6, q, b1);
            // Whatever code a pass returned, the caller gets MP_OUTOFMEMORY, and the progress
            // share is restored on leaving.
            if (!check(r))
                return MP_OUTOFMEMORY;
        }
        advance();
        if (set.softDetail >= 0.001f) {
            setValue(q, 0, radius);
            // A zero amount maps to 0.5. With P = 1, N = 4 and softDetail = 1 the value is 0.25 x
            // 0.5 + 0.5 = 0.625.
            setValue(q, 1, std::min(1.0f, std::sqrt(P) / (float)N) * set.softDetail * 0.5f + 0.5f);
            setCurve(q, 2, kBump);
            setLayer(q, 3);
            clearRow(q, 4);
            if (!check(MP_calcPixelSoftDetailIter(width, height, work, work, 6, 6, q, pl, b2, b1)))
                return MP_OUTOFMEMORY;
            advance();
        }
        if (set.localContrast >= 0.001f) {
            // Rises from 0.05 to 0.3 over the repetitions for a positive e; the max avoids 0 / 0
            // when N is 1. With N = 5, i = 2 and e = 1 it is 0.175.
            setValue(q, 0, std::pow((float)i / (float)std::max(1, N - 1), set.e) * 0.25f + 0.05f);
            // Must follow the write of p0, from which the radius is derived, and precede the pass:
            // 0.175 gives radius 87 when both factors are 1.
            MP_CalcKernelShapeTable((int)(q->p[0][0] * 500.0f * q->previewscalingfactor * q->unit_kernel_multiplier),
                                    q);
            setCurve(q, 2, kBump);
            setValue(q, 1, set.localContrast * 0.75f / (float)N + 0.25f);
            setLayer(q, 3);
            clearRow(q, 4);
            if (!check(MP_calcPixelLocalContrastIter(width, height, work, work, 6, 6, q, pl, b2, b1)))
                return MP_OUTOFMEMORY;
            advance();
        }
        if (set.vibrance != 0.0f) {
            // Uses the N-th root because repeated gains multiply: vibrance 0.21 with N = 2 needs a
            // gain of 1.1 per repetition, stored as 0.55. Vibrance must not be below -1, where a
            // fractional power is undefined.
            setValue(q, 0, (std::pow(set.vibrance + 1.0f, 1.0f / (float)N) - 1.0f) * 0.5f + 0.5f);
            setCurve(q, 1, {1, 1, 1, 1, 1, 1});
            setLayer(q, 2);
            clearRow(q, 3);
            if (!check(MP_calcPixelSmartColorVibrance(width, height, work, work, 6, 6, q)))
                return MP_OUTOFMEMORY;
            advance();
        }
        if (set.gradation != 0.0f) {
            // The curve's ends stay at 0 and 1 while K bends the middle. At x = 0.4, K = -0.5
            // gives 0.28 and K = 0.5 gives 0.505; the two signs have separate factors, so they do
            // not mirror each other.
            const float K = set.gradation / (float)N;
            if (K < 0.0f)
                setCurve(q, 0, {0.0f, 0.2f + 0.15f * K, 0.4f + 0.24f * K, 0.6f + 0.26f * K, 0.8f + 0.19f * K, 1.0f});
            else
                setCurve(q, 0, {0.0f, 0.2f + 0.16f * K, 0.4f + 0.21f * K, 0.6f + 0.19f * K, 0.8f + 0.14f * K, 1.0f});
            setLayer(q, 1);
            clearRow(q, 2);
            if (!check(MP_calcPixelGradationLagrange(width, height, work, work, 6, 6, q)))
                return MP_OUTOFMEMORY;
            advance();
        }
        if (set.lightA != 0.0f || set.lightB != 0.0f || set.lightC != 0.0f) {
            const float a = set.lightA, b = set.lightB, c = set.lightC;
            setValue(q, 0, 1.0f);
            setValue(q, 1, 0.0f);
            // lightA enters rows 2 and 3 with opposite signs and drives them apart: 0.4 alone with
            // N = 2 gives 0.6 here and 0.4 in row 3. The clamp keeps both within 0 to 1.
            setValue(q, 2, std::clamp((c * 0.5f + a * 0.5f) / (float)N, -0.5f, 0.5f) + 0.5f);
            setValue(q, 3, std::clamp((b * 0.5f - a * 0.5f) / (float)N, -0.5f, 0.5f) + 0.5f);
            setLayer(q, 4);
            clearRow(q, 5);
            if (!check(MP_calcPixelLightShadowIter(width, height, work, work, 6, 6, q, pl, b2)))
                return MP_OUTOFMEMORY;
            advance();
        }
        if (set.black != 0.0f || set.white != 0.0f) {
            // Clamping comes first because a negative base has no fractional power. The exponent
            // lifts small shares: 0.25 becomes about 0.40.
            setValue(q, 0, std::pow(std::clamp(set.black / (float)N, 0.0f, 1.0f), 0.66f));
            setValue(q, 1, std::pow(std::clamp(set.white / (float)N, 0.0f, 1.0f), 0.66f));
            // The larger amount sets the opacity and is not divided by N: 0.25 gives 50 percent in
            // every repetition.
            setLayer(q, 2, std::sqrt(std::max(set.black, set.white)) * 100.0f);
            clearRow(q, 3);
            if (!check(MP_calcPixelBalanceShadowLight(width, height, work, work, 6, 6, q)))
                return MP_OUTOFMEMORY;
            advance();
        }
        if (set.aura > 0.0f) {
            const float s = set.aura;
            // Since i stops at N - 1, the upper end is not quite reached: with N = 4 the last
            // value is 0.2125, or 0.175 for contrast.
            setValue(q, 0, ((float)i / (float)N) * (contrast ? 0.1f : 0.15f) + 0.1f);
            setValue(q, 1, s / (float)N);
            setValue(q, 2, s * (contrast ? 0.1f : 0.2f) / (float)N);
            setLayer(q, 3);
            clearRow(q, 4);
            if (!check(MP_calcPixelGaussAuraIter(2, width, height, work, work, 6, 6, q, b2, b1)))
                return MP_OUTOFMEMORY;
            advance();
        }
        if (contrast || brilliance) {
            setValue(q, 0, radius);
            if (contrast) {
                // Contrast goes above 0.5 and brilliance below it. With P = 1 and N = 4 they get
                // 1.0 and 0.4; doubling N moves each halfway back to 0.5.
                setValue(q, 1, std::min(0.5f, P * 0.5f / C) + 0.5f);
                // Falls from full weight at 0 to none at 1, unlike the bump of the brilliance
                // branch, which spares both ends.
                setCurve(q, 2, {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f});
            } else {
                setValue(q, 1, 0.5f - std::min(0.5f, P * 0.1f / C));
                setCurve(q, 2, kBump);
            }
            setLayer(q, 3);
            clearRow(q, 4);
            const int r = contrast ? MP_calcPixelSoftDetailIter(width, height, work, work, 6, 6, q, pl, b2, b1)
                                   : MP_calcPixelSoftContrastIter(width, height, work, work, 6, 6, q, pl, b2, b1);
            if (!check(r))
                return MP_OUTOFMEMORY;
        }
        advance();
    }
    // A cancelled run returns success without writing the destination, as the work image may be
    // incomplete.
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;

    IterJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = work;
    const float* y = params->p[5];
    // Curve heights all near 1 would keep the work image as it is, so the pass is skipped.
    if (!(y[1] > 0.999f && y[3] > 0.999f && y[5] > 0.999f && y[7] > 0.999f && y[9] > 0.999f && y[11] > 0.999f)) {
        // Has to finish before the worker starts, which looks up the curve in a table shared
        // across the engine.
        MP_RunTablePass(MP_MT_CalcCurveLUTRow5, &job, params, MP_TablePassBands());
        // Scaling by 16383 keeps weights that sum to 1 below 16384, so white indexes at most 65531
        // and stays inside 16 bits.
        job.weight[0] = (int)(params->lumr * 16383.0f);
        job.weight[1] = (int)(params->lumg * 16383.0f);
        job.weight[2] = (int)(params->lumb * 16383.0f);
        MP_RunRounds(maskCurveWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
    }
    // Waits until the passes are done because they prepare geometry state of their own; row 6 is
    // the caller's blend row.
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;
    // From here on the destination is written; without a mask the work image already is the result
    // and a copy is enough.
    if (job.masked) {
        job.work = work;
        job.destination = destination;
        MP_RunRounds(finalBlendWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
    } else {
        MP_CopyScratchToDestination(work, destination, n * 6);
    }
    return MP_SUCCESS;
}

// Uses the local base pass and closes each repetition with soft detail.
int MP_calcPixelTMitercontrast(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    return MP_calcPixelTMiterCore(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                                  params, 0, 1, 0);
}

// Shares the base pass with the contrast variant, but with a lower curve, and closes with soft
// contrast.
int MP_calcPixelTMiterbrillance(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    return MP_calcPixelTMiterCore(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                                  params, 1, 0, 0);
}
