/*
 * Chains three existing operators on a work image, steering them through a private copy of the
 * parameters, and only then brings the result into the destination. The first step reads the
 * source, the later ones change the work image in place, so their order matters. The caller's own
 * blend and geometry rows are used once, by the final call, which gets the original parameters.
 */
#include "engine/operators/colour/reduce_fog.h"

#include "engine/compute/kernel_shape.h"
#include "engine/operators/blur/local_contrast.h"
#include "engine/operators/colour/composite_steps.h"
#include "engine/operators/colour/light_shadow.h"
#include "engine/operators/colour/weighed_bw_point.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <cmath>
#include <memory>

int MP_calcPixelReduceFog(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float s = params->p[0][0];
    if (!MP_SettingsFinite({s}))
        return MP_KeepInput(width, height, source, destination);
    MP_OperatorPlane work(MP_ImageBytes(width, height, 6));
    if (!work)
        return MP_OUTOFMEMORY;
    uint16_t* image = work.as<uint16_t>();
    // One copy, changed step by step: a later step keeps what an earlier one set.
    auto copy = std::make_unique<MP_Params>(*params);
    const MP_CompositeProgress progress;

    progress.narrow(0.0f, 1.0f / 3.0f);
    copy->p[0][0] = 0.25f * s;
    copy->p[1][0] = 0.0f;
    // The opacity is in percent: s = 0.25 gives 50, s = 1 gives 100.
    copy->p[1][1] = std::sqrt(s) * 100.0f;
    MP_ClearCompositeRow(copy.get(), 2);
    // The work image is blended only when the stretch wrote it.
    if (MP_calcPixelWeighedBW(width, height, source, image, 6, 6, copy.get()) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    progress.narrow(1.0f / 3.0f, 1.0f / 3.0f);
    copy->p[0][0] = 1.0f;
    copy->p[1][0] = 0.0f;
    // At s = 0 this is 0.5, which stands for the exponent 1, so the step changes nothing.
    copy->p[2][0] = 0.5f - 0.5f * s;
    copy->p[3][0] = 0.5f;
    MP_SetCompositeNoBlend(copy.get(), 4);
    MP_ClearCompositeRow(copy.get(), 5);
    MP_calcPixelLightShadow(width, height, image, image, 6, 6, copy.get());

    progress.narrow(2.0f / 3.0f, 1.0f / 3.0f);
    // At s = 0 the amount below would still be 0.25; skipping the step is what leaves the picture
    // without a boost at zero strength.
    if (s >= 0.001f) {
        static const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
        // The curve is symmetrical, 0 at both ends and highest, 0.8, at 0.4 and 0.6.
        static const float y[6] = {0.0f, 0.5f, 0.8f, 0.8f, 0.5f, 0.0f};
        copy->p[0][0] = 0.5f;
        MP_CalcKernelShapeTable((int)(copy->previewscalingfactor * 250.0f * copy->unit_kernel_multiplier),
                                copy.get());
        copy->p[1][0] = 0.5f * s + 0.25f;
        MP_SetCompositeCurve(copy.get(), 2, x, y);
        MP_SetCompositeNoBlend(copy.get(), 3);
        MP_ClearCompositeRow(copy.get(), 4);
        MP_calcPixelLocalContrast(width, height, image, image, 6, 6, copy.get());
    }

    progress.narrow(1.0f, 0.0f);
    return MP_FinishComposite(width, height, source, image, destination, params, 1);
}
