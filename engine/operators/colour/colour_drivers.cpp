/*
 * Enters the colour operators in the operator registry, one line for each name. The function takes
 * no arguments, returns nothing and touches no picture, so it only makes the operators known and
 * leaves settings, buffers and tables to their drivers.
 */
#include "engine/compute/operator_registry.h"
#include "engine/operators/colour/balance_shadow_light.h"
#include "engine/operators/colour/bw_point.h"
#include "engine/operators/colour/colour_harmonic.h"
#include "engine/operators/colour/colour_intensity.h"
#include "engine/operators/colour/colour_mix.h"
#include "engine/operators/colour/colour_palette.h"
#include "engine/operators/colour/colour_temperature.h"
#include "engine/operators/colour/edge_enhance.h"
#include "engine/operators/colour/exposure_operators.h"
#include "engine/operators/colour/flatten_luminance.h"
#include "engine/operators/colour/greyscale_filter.h"
#include "engine/operators/colour/hsl_operators.h"
#include "engine/operators/colour/light_shadow.h"
#include "engine/operators/colour/local_whitebalance.h"
#include "engine/operators/colour/luminance_curves.h"
#include "engine/operators/colour/polfilter_pastell.h"
#include "engine/operators/colour/raw_geometry.h"
#include "engine/operators/colour/raw_pre_pass.h"
#include "engine/operators/colour/reduce_fog.h"
#include "engine/operators/colour/rgb_transform.h"
#include "engine/operators/colour/tint_red_eyes.h"
#include "engine/operators/colour/tonal_colour.h"
#include "engine/operators/colour/tone_curve_looks.h"
#include "engine/operators/colour/weighed_bw_point.h"

// The list runs straight through without conditions: neither a setting nor a processor feature
// decides what is registered. The choice between vector and scalar code is made later, inside the
// workers.
void MP_RegisterColourDrivers()
{
    // The names are bare identifiers, not strings, so spelling and case count. This one and the
    // next two lead to one templated driver in colour_intensity.cpp, and a change there reaches
    // all three.
    MP_REGISTER_DRIVER(ColorIntensity);
    MP_REGISTER_DRIVER(ColorVibrance);
    MP_REGISTER_DRIVER(SmartColorVibrance);
    MP_REGISTER_DRIVER(ReExposePicture);
    MP_REGISTER_DRIVER(SyntheticExposePicture);
    MP_REGISTER_DRIVER(ExposureValue);
    // The first three names of this group are written in lower case, unlike their neighbours; keep
    // them so when editing the list.
    MP_REGISTER_DRIVER(bwpoint);
    MP_REGISTER_DRIVER(manualbwpoint);
    MP_REGISTER_DRIVER(automaticbwpoint);
    MP_REGISTER_DRIVER(ManualRGBpoint);
    MP_REGISTER_DRIVER(WeighedRGB);
    MP_REGISTER_DRIVER(WeighedBW);
    MP_REGISTER_DRIVER(HalfWeighedBW);
    MP_REGISTER_DRIVER(LightShadow);
    MP_REGISTER_DRIVER(ColorLightShadow);
    MP_REGISTER_DRIVER(BalanceShadowLight);
    MP_REGISTER_DRIVER(BalanceRGBShadowLight);
    MP_REGISTER_DRIVER(Greyscale);
    MP_REGISTER_DRIVER(ColorFilter);
    MP_REGISTER_DRIVER(ColorMix);
    MP_REGISTER_DRIVER(OriginalBlend);
    MP_REGISTER_DRIVER(ColorTemperature);
    MP_REGISTER_DRIVER(RGBTransform);
    MP_REGISTER_DRIVER(AutoRGBTransform);
    MP_REGISTER_DRIVER(ColorTint);
    MP_REGISTER_DRIVER(RedEyes);
    MP_REGISTER_DRIVER(HSL);
    MP_REGISTER_DRIVER(AdjustHSL);
    MP_REGISTER_DRIVER(Negative);
    MP_REGISTER_DRIVER(Sepia);
    MP_REGISTER_DRIVER(GammaColor);
    MP_REGISTER_DRIVER(ColorBalance);
    MP_REGISTER_DRIVER(SigmoidColor);
    MP_REGISTER_DRIVER(ColorPalette);
    MP_REGISTER_DRIVER(ColorSpectrum);
    MP_REGISTER_DRIVER(ColorExchange);
    MP_REGISTER_DRIVER(HistogramEqualize);
    MP_REGISTER_DRIVER(DynamicLuminance);
    MP_REGISTER_DRIVER(DoubleDynamicLuminance);
    MP_REGISTER_DRIVER(ReduceFog);
    MP_REGISTER_DRIVER(FlattenLuminance);
    MP_REGISTER_DRIVER(Polfilter);
    MP_REGISTER_DRIVER(Pastell);
    MP_REGISTER_DRIVER(BWcorrection);
    MP_REGISTER_DRIVER(ToneCalibrate);
    MP_REGISTER_DRIVER(Enhance);
    MP_REGISTER_DRIVER(ColorEnhance);
    MP_REGISTER_DRIVER(ArtworkEnhance);
    MP_REGISTER_DRIVER(LocalWhitebalance);
    MP_REGISTER_DRIVER(RAWGeometry);
    MP_REGISTER_DRIVER(CombinedPrePass);
    // The harmonic driver looks up its texture slot each time it runs, so no texture has to be
    // loaded when this line executes.
    MP_REGISTER_DRIVER(ColorHarmonic);
}
