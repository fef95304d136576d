/*
 * Chains existing operator drivers into one look. For each step a writer fills a private parameter
 * block from a snapshot of the caller's values, and the operator then turns the working image into
 * its next state; the final blend mixes the result with the source. The operator records and curve
 * helpers serve the step tables, the functions after them run the chain. Within a step the order
 * is fixed: kernel table, step values, region row, operator. The progress globals and the hook are
 * shared by all runs, while the steps never write to the caller's block.
 */
#include "engine/operators/styles/style_chain.h"

#include "engine/compute/kernel_shape.h"
#include "engine/operators/blur/colour_looks.h"
#include "engine/operators/blur/film_grain.h"
#include "engine/operators/blur/focus.h"
#include "engine/operators/blur/fractal_grain.h"
#include "engine/operators/blur/image_smooth.h"
#include "engine/operators/blur/local_contrast.h"
#include "engine/operators/blur/vignette.h"
#include "engine/operators/colour/colour_intensity.h"
#include "engine/operators/colour/colour_mix.h"
#include "engine/operators/colour/colour_palette.h"
#include "engine/operators/colour/colour_temperature.h"
#include "engine/operators/colour/composite_steps.h"
#include "engine/operators/colour/edge_enhance.h"
#include "engine/operators/colour/greyscale_filter.h"
#include "engine/operators/colour/light_shadow.h"
#include "engine/operators/colour/luminance_curves.h"
#include "engine/operators/colour/tint_red_eyes.h"
#include "engine/operators/colour/tonal_colour.h"
#include "engine/operators/colour/weighed_bw_point.h"
#include "engine/operators/denoise/average_denoise.h"
#include "engine/operators/denoise/image_bloom.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/gradation/gradation_curves.h"
#include "engine/operators/gradation/soft_contour.h"
#include "engine/operators/sharpen/basic_tools.h"
#include "engine/operators/sharpen/luminance_stretch_sharpen.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"

#include <cstring>
#include <memory>

namespace mp_style {

// The region row is derived as the row after the blend row, so Sepia with blend row 2 gets region
// row 3. The stringised function name is what the hook receives.
#define MP_STYLE_STEP_OPERATOR(Op, blendRow) \
    const MP_StyleStepOperator k##Op = {"MP_calcPixel" #Op, &MP_calcPixel##Op, blendRow, blendRow + 1}

// Each number is the operator's own blend row, which comes after the rows holding its values:
// GradationLagrange has its curve in row 0 and so blends by row 1.
MP_STYLE_STEP_OPERATOR(GradationLagrange, 1);
MP_STYLE_STEP_OPERATOR(WeighedBW, 1);
MP_STYLE_STEP_OPERATOR(ColorMix, 2);
MP_STYLE_STEP_OPERATOR(DynamicLuminance, 2);
MP_STYLE_STEP_OPERATOR(ColorIntensity, 2);
MP_STYLE_STEP_OPERATOR(ColorTint, 2);
MP_STYLE_STEP_OPERATOR(Sepia, 2);
MP_STYLE_STEP_OPERATOR(Sharpen, 2);
MP_STYLE_STEP_OPERATOR(DeNoiseAverage, 2);
MP_STYLE_STEP_OPERATOR(LocalContrast, 3);
MP_STYLE_STEP_OPERATOR(AddGrain, 3);
MP_STYLE_STEP_OPERATOR(Focus, 3);
MP_STYLE_STEP_OPERATOR(ImageSmooth, 3);
MP_STYLE_STEP_OPERATOR(BleachBypass, 3);
MP_STYLE_STEP_OPERATOR(SoftRGBContrast, 3);
MP_STYLE_STEP_OPERATOR(GammaColor, 3);
MP_STYLE_STEP_OPERATOR(ColorGradation, 3);
MP_STYLE_STEP_OPERATOR(ColorFilter, 3);
MP_STYLE_STEP_OPERATOR(LightShadow, 4);
MP_STYLE_STEP_OPERATOR(Enhance, 4);
MP_STYLE_STEP_OPERATOR(BasicTools, 4);
MP_STYLE_STEP_OPERATOR(CenterLight, 4);
MP_STYLE_STEP_OPERATOR(ImageBloom, 4);
MP_STYLE_STEP_OPERATOR(ChromaticMove, 5);
MP_STYLE_STEP_OPERATOR(SoftBorderlight, 7);
MP_STYLE_STEP_OPERATOR(FractalGrain, 4);
MP_STYLE_STEP_OPERATOR(ColorPalette, 8);
MP_STYLE_STEP_OPERATOR(ColorTemperature, 2);

#undef MP_STYLE_STEP_OPERATOR

void curve(MP_Params* p, int row, float y0, float y1, float y2, float y3, float y4, float y5)
{
    static const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    const float y[6] = {y0, y1, y2, y3, y4, y5};
    MP_SetCompositeCurve(p, row, x, y);
}

void midtoneBell(MP_Params* p, int row)
{
    // Zero at both ends and full at 0.4 and 0.6, so an effect weighted by it fades out towards
    // either end of the range.
    curve(p, row, 0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f);
}

void flatCurve(MP_Params* p, int row)
{
    MP_SetCompositeFlatCurve(p, row);
}

}  // namespace mp_style

namespace {

MP_StyleStepHook g_styleStepHook = nullptr;

MP_StyleValues styleChainValues(const MP_Params& params)
{
    MP_StyleValues values;
    for (int r = 0; r < 6; ++r)
        for (int e = 0; e < 5; ++e)
            values.s[r][e] = params.p[r][e];
    return values;
}

}  // namespace

void MP_SetStyleStepHook(MP_StyleStepHook hook)
{
    g_styleStepHook = hook;
}

int MP_RunStyleStep(const MP_StyleStepOperator& op, int width, int height, unsigned short* source,
                    unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                    MP_Params* copy)
{
    // The hook runs after all rows are written, so it sees exactly the block the operator is about
    // to get.
    if (g_styleStepHook)
        g_styleStepHook(op.name, copy);
    return op.driver(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, copy);
}

void MP_StyleKernelTable(MP_Params* copy, int r)
{
    // p0 and the table must describe the same radius. For r = 50, p0 becomes 0.1; with a preview
    // factor of 0.5 and a unit multiplier of 1 the table is built for radius 25. The cast drops
    // any fraction.
    copy->p[0][0] = (float)r / 500.0f;
    const int radius = (int)(copy->previewscalingfactor * (float)r * copy->unit_kernel_multiplier);
    MP_CalcKernelShapeTable(radius, copy);
}

int MP_RunStyleChain(const MP_StyleChain& chain, int width, int height, unsigned short* source,
                     unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                     MP_Params* params)
{
    // An empty image counts as success and leaves progress and destination alone.
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_StyleValues values = styleChainValues(*params);
    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    MP_OperatorPlane work(bytes);
    if (!work)
        return MP_OUTOFMEMORY;
    uint16_t* image = work.as<uint16_t>();
    MP_CopyFrame(source, image, bytes);

    // Made once for the whole chain, not per step: a row written by one step is still there for
    // the next unless that step overwrites it, so a writer has to set every row its operator
    // depends on.
    auto copy = std::make_unique<MP_Params>(*params);
    // The share is fixed before the loop: a chain of five steps advances by a fifth of the scale
    // each time, while a quarterScale chain advances by a quarter whatever its count.
    if (chain.quarterScale)
        g_fProgressScale *= 0.25f;
    else
        g_fProgressScale /= (float)chain.count;

    for (int i = 0; i < chain.count; ++i) {
        const MP_StyleStep& step = chain.steps[i];
        // Comes before the writer, which may therefore replace p0 and still keep the table built
        // here.
        if (step.tableRadius > 0)
            MP_StyleKernelTable(copy.get(), step.tableRadius);
        step.write(copy.get(), values);
        // Done after the writer, so whatever it left in the region row is overwritten. The kept
        // region comes from the caller's block, which no step has altered.
        if (chain.stepsKeepRegion)
            std::memcpy(copy->p[step.op->regionRow], params->p[chain.regionRow], sizeof(copy->p[0]));
        else
            MP_ClearCompositeRow(copy.get(), step.op->regionRow);
        // Step 1 reads the source; the working image already holds it, so a
        // failed first step leaves the source there.
        MP_RunStyleStep(*step.op, width, height, i == 0 ? source : image, image, sourceBytesPerPixel,
                        destinationBytesPerPixel, copy.get());
        g_fProgressOffset += g_fProgressScale;
    }

    // Takes the caller's block instead of the working copy, whose blend and region rows now hold
    // the values of the steps.
    return MP_RunFinalBlend(width, height, source, image, destination, params, chain.regionRow);
}
