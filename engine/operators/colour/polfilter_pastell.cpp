/*
 * Builds two looks by chaining operators on a work image, so the source stays intact for the final
 * blend. The polarising filter reads the source in its first step and then works in place; the
 * pastel look runs its own pixel transform first and a soft contrast after it. Before each inner
 * operator the rows of a private block copy are rewritten, since the same row means something
 * different to each of them. Blending and geometry are switched off for those steps and applied
 * once at the end from the caller's block.
 */
#include "engine/operators/colour/polfilter_pastell.h"

#include "engine/operators/blur/local_contrast.h"
#include "engine/operators/colour/bw_point.h"
#include "engine/operators/colour/composite_steps.h"
#include "engine/operators/colour/light_shadow.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/gradation/gradation_curves.h"
#include "engine/operators/gradation/soft_contrast.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/statistics/luminance_stats.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const float kPastellCurveX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
// Zero at both ends and full at 0.4 and 0.6; both contrast steps of the polarising filter receive
// it.
const float kMidtoneY[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};

}  // namespace

void MP_PastelPixel(float a, const float in[3], float out[3])
{
    const float r = in[0], g = in[1], b = in[2];
    const float V = std::max(r, std::max(g, b));
    // A grey pixel has no spread, and the small floor keeps the hue formula from dividing by zero.
    // Its hue then comes out as 0, in the red sector.
    float d = V - std::min(r, std::min(g, b));
    if (d <= 0.0f)
        d = 0.001f;
    float H = 0.0f, S = 0.0f;
    if (V != 0.0f) {
        S = d / V;
        if (V == r)
            H = 60.0f * ((g - b) / d);
        else if (V == g)
            H = 60.0f * ((b - r) / d + 2.0f);
        else
            H = 60.0f * ((r - g) / d + 4.0f);
        // Happens when red is largest and blue exceeds green: 1, 0, 0.5 gives -30, which becomes
        // 330.
        if (H < 0.0f)
            H += 360.0f;
    }
    const float V2 = std::clamp(powf(V, 1.0f - 0.9f * a), 0.0f, 1.0f);
    const float m = 0.95f * a;
    const float S2 = std::clamp(0.25f * S * m + (1.0f - m) * S, 0.001f, 1.0f);
    // A tiny negative hue plus 360 can round to exactly 360. Without the wrap that would be sector
    // 6, which the switch does not handle.
    const float h = (H >= 360.0f ? H - 360.0f : H) / 60.0f;
    const int n = (int)std::floor(h);
    const float f = h - (float)n;
    const float p = V2 * (1.0f - S2);
    const float q = V2 * (1.0f - f * S2);
    const float t = V2 * (1.0f - (1.0f - f) * S2);
    switch (n) {
    case 0: out[0] = V2; out[1] = t; out[2] = p; break;
    case 1: out[0] = q; out[1] = V2; out[2] = p; break;
    case 2: out[0] = p; out[1] = V2; out[2] = t; break;
    case 3: out[0] = p; out[1] = q; out[2] = V2; break;
    case 4: out[0] = t; out[1] = p; out[2] = V2; break;
    case 5: out[0] = V2; out[1] = p; out[2] = q; break;
    default: out[0] = r; out[1] = g; out[2] = b; break;
    }
}

void MP_PastelWorker(TaskFuncParams task)
{
    const MP_OperatorJob& job = MP_JobOf<MP_OperatorJob>(task);
    const int64_t begin = (int64_t)task.rowBegin * job.width * 3;
    const int64_t end = (int64_t)task.rowEnd * job.width * 3;
    for (int64_t i = begin; i < end; i += 3) {
        const float in[3] = {MP_ChannelToFloat(job.source[i]), MP_ChannelToFloat(job.source[i + 1]),
                             MP_ChannelToFloat(job.source[i + 2])};
        float out[3];
        MP_PastelPixel(job.factor, in, out);
        // Value and saturation were clamped, so the results lie in 0..1 and the cast cannot wrap
        // around; fractions are cut off.
        for (int c = 0; c < 3; ++c)
            job.destination[i + c] = (uint16_t)(int)(out[c] * 65535.0f);
    }
}

int MP_calcPixelPolfilter(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float c = params->p[0][0];
    const float h1 = params->p[1][0];
    const float h2 = params->p[2][0];
    if (!MP_SettingsFinite({c, h1, h2}))
        return MP_KeepInput(width, height, source, destination);
    MP_OperatorPlane work(MP_ImageBytes(width, height, 6));
    if (!work)
        return MP_OUTOFMEMORY;
    uint16_t* image = work.as<uint16_t>();
    auto copy = std::make_unique<MP_Params>(*params);
    MP_CompositeProgress progress;

    copy->p[0][0] = 1.0f;
    // Contrast 0..1 maps to 0.25..1, so this step keeps a minimum amount even at 0.
    copy->p[1][0] = 0.75f * c + 0.25f;
    MP_SetCompositeCurve(copy.get(), 2, kPastellCurveX, kMidtoneY);
    MP_SetCompositeNoBlend(copy.get(), 3);
    MP_ClearCompositeRow(copy.get(), 4);
    // The work image is blended only when this first step wrote it.
    if (MP_calcPixelLocalContrast(width, height, source, image, 6, 6, copy.get()) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    copy->p[0][0] = 1.0f;
    copy->p[1][0] = 0.5f - 0.15f * c;
    MP_SetCompositeCurve(copy.get(), 2, kPastellCurveX, kMidtoneY);
    MP_SetCompositeNoBlend(copy.get(), 3);
    MP_ClearCompositeRow(copy.get(), 4);
    MP_calcPixelSoftContrast(width, height, image, image, 6, 6, copy.get());

    copy->p[0][0] = 1.0f;
    copy->p[1][0] = 0.0f;
    copy->p[2][0] = h1;
    copy->p[3][0] = 0.5f;
    // This operator has one more setting row than the steps before it, so its blend and geometry
    // rows move down to 4 and 5.
    MP_SetCompositeNoBlend(copy.get(), 4);
    MP_ClearCompositeRow(copy.get(), 5);
    MP_calcPixelLightShadow(width, height, image, image, 6, 6, copy.get());

    copy->p[0][0] = h2;
    copy->p[1][0] = 0.5f;
    MP_SetCompositeNoBlend(copy.get(), 2);
    MP_ClearCompositeRow(copy.get(), 3);
    MP_calcPixelColorLightShadow(width, height, image, image, 6, 6, copy.get());

    // At h1 = 1 the factor is 0.6 and the inner points become 0.12, 0.24, 0.36 and 0.48. The last
    // point stays at 1, so white is not darkened.
    const float g = 1.0f - 0.4f * h1;
    const float y[6] = {0.0f, 0.2f * g, 0.4f * g, 0.6f * g, 0.8f * g, 1.0f};
    MP_SetCompositeCurve(copy.get(), 0, kPastellCurveX, y);
    MP_SetCompositeNoBlend(copy.get(), 1);
    MP_ClearCompositeRow(copy.get(), 2);
    MP_RunCompositeCurve(MP_calcPixelGradationLagrange, width, height, image, image, copy.get());

    MP_SetCompositeNoBlend(copy.get(), 0);
    MP_ClearCompositeRow(copy.get(), 1);
    // Measured only now because the steps above change the luminance range, and the stretch needs
    // the range of the image it is about to receive. The limits go into the copy, not into the
    // caller's block.
    MP_MT_GetMinMaxLuminance((float)width, (float)height, image, &copy->lummin, &copy->lummax);
    MP_calcPixelautomaticbwpoint(width, height, image, image, 6, 6, copy.get());
    // The inner operators may have moved the progress span; the blend reports none.
    progress.narrow(0.0f, 1.0f);
    return MP_FinishComposite(width, height, source, image, destination, params, 3);
}

int MP_calcPixelPastell(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    const MP_CompositeProgress progress;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float a = params->p[0][0];
    const float k = params->p[1][0];
    const float s = params->p[2][0];
    if (!MP_SettingsFinite({a, k, s}))
        return MP_KeepInput(width, height, source, destination);
    MP_OperatorPlane work(MP_ImageBytes(width, height, 6));
    if (!work) {
        progress.report(1.0f);
        return MP_OUTOFMEMORY;
    }
    uint16_t* image = work.as<uint16_t>();
    auto copy = std::make_unique<MP_Params>(*params);

    MP_OperatorJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = image;
    job.factor = a;
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunMainPass(MP_PastelWorker, &job, copy.get(), height, MP_MainPassWaves(height, (float)(threads * 64)),
                   MP_OperatorBands(), MP_PROGRESS_NEVER);
    progress.report(0.4f);

    // The square gives finer control at low settings: 0, 0.5 and 1 become 0.05, 0.2875 and 1.
    copy->p[0][0] = s * s * 0.95f + 0.05f;
    // The pastel amount scales the whole offset, so at a = 0 the value is 0.5 whatever k is. At a
    // = 1 it falls from 0.475 for k = 0 to 0.125 for k = 1.
    copy->p[1][0] = 0.5f - (1.4f * k + 0.1f) * (0.25f * a);
    MP_SetCompositeFlatCurve(copy.get(), 2);
    MP_SetCompositeNoBlend(copy.get(), 3);
    MP_ClearCompositeRow(copy.get(), 4);
    MP_calcPixelSoftContrast(width, height, image, image, 6, 6, copy.get());
    // Restores the full progress span after the inner operator, so that the 0.9 that follows
    // refers to the whole run.
    progress.narrow(0.0f, 1.0f);
    progress.report(0.9f);

    // The result is held back so that completion is reported whether or not the blend succeeded.
    const int result = MP_FinishComposite(width, height, source, image, destination, params, 3);
    progress.report(1.0f);
    return result;
}
