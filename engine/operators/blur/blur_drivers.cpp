// Registers the drivers of this family that are built.

#include "engine/compute/operator_registry.h"
#include "engine/operators/blur/analog_grain.h"
#include "engine/operators/blur/balance_chroma.h"
#include "engine/operators/blur/bokeh.h"
#include "engine/operators/blur/box_blur_smoothing.h"
#include "engine/operators/blur/chromatic_aberration.h"
#include "engine/operators/blur/chromatic_zoom.h"
#include "engine/operators/blur/color_clouds.h"
#include "engine/operators/blur/color_contrast.h"
#include "engine/operators/blur/color_space_conversion.h"
#include "engine/operators/blur/colour_looks.h"
#include "engine/operators/blur/directional_blur.h"
#include "engine/operators/blur/film_grain.h"
#include "engine/operators/blur/focus.h"
#include "engine/operators/blur/fractal_grain.h"
#include "engine/operators/blur/gauss_aura.h"
#include "engine/operators/blur/hue_operators.h"
#include "engine/operators/blur/image_smooth.h"
#include "engine/operators/blur/local_contour.h"
#include "engine/operators/blur/local_contrast.h"
#include "engine/operators/blur/mask_local_contrast.h"
#include "engine/operators/blur/radial_blur.h"
#include "engine/operators/blur/tilt_operators.h"
#include "engine/operators/blur/veiling_glare.h"
#include "engine/operators/blur/vignette.h"

// Hands the drivers of this family to the operator registry in one unconditional run of macro
// calls. It takes no input and returns nothing, so a caller gets no status back from it, and
// including an operator's header registers nothing by itself: a new driver also needs its own line
// here.
void MP_RegisterBlurDrivers()
{
    MP_REGISTER_DRIVER(ColorSpaceConversion);
    MP_REGISTER_DRIVER(LocalContrast);
    MP_REGISTER_DRIVER(AddGrain);
    MP_REGISTER_DRIVER(MaskLocalContrast);
    MP_REGISTER_DRIVER(FractalGrain);
    MP_REGISTER_DRIVER(FractalHSVGrain);
    MP_REGISTER_DRIVER(FractalHSLGrain);
    MP_REGISTER_DRIVER(AnalogGrain);
    MP_REGISTER_DRIVER(AnalogHSVGrain);
    MP_REGISTER_DRIVER(AnalogHSLGrain);
    MP_REGISTER_DRIVER(GaussSmooth);
    MP_REGISTER_DRIVER(GaussSaturationSmooth);
    MP_REGISTER_DRIVER(ReduceVignette);
    MP_REGISTER_DRIVER(GaussAura);
    MP_REGISTER_DRIVER(ImageSmooth);
    MP_REGISTER_DRIVER(ChannelSmooth);
    MP_REGISTER_DRIVER(ChromaticAberration);
    MP_REGISTER_DRIVER(VeilingGlare);
    MP_REGISTER_DRIVER(ColorClouds);
    MP_REGISTER_DRIVER(LocalContour);
    MP_REGISTER_DRIVER(ColorContrast);
    MP_REGISTER_DRIVER(BalanceChroma);
    MP_REGISTER_DRIVER(HueShift);
    MP_REGISTER_DRIVER(HueExpose);
    MP_REGISTER_DRIVER(ChromaticZoom);
    MP_REGISTER_DRIVER(Vignette);
    MP_REGISTER_DRIVER(CenterLight);
    MP_REGISTER_DRIVER(Focus);
    MP_REGISTER_DRIVER(percentbwpoint);
    MP_REGISTER_DRIVER(Whitebalance);
    MP_REGISTER_DRIVER(BleachBypass);
    MP_REGISTER_DRIVER(SinCity);
    MP_REGISTER_DRIVER(InvSinCity);
    MP_REGISTER_DRIVER(DirBlur);
    MP_REGISTER_DRIVER(HorBlur);
    MP_REGISTER_DRIVER(VerBlur);
    MP_REGISTER_DRIVER(DirSharpen);
    MP_REGISTER_DRIVER(RadialBlur);
    MP_REGISTER_DRIVER(TiltShift);
    MP_REGISTER_DRIVER(TiltColor);
    MP_REGISTER_DRIVER(TiltGamma);
    // MP_calcPixelBokehBlur calls runBokeh with light false. Its shape comes from texture slots 68
    // to 99: a p[0][0] of 0.5 gives 15.55, cut to 15, hence slot 83. It takes the masked gather
    // whatever the mask settings, which rounds the window side down to an even number.
    MP_REGISTER_DRIVER(BokehBlur);
    // MP_calcPixelBokehLight shares runBokeh with BokehBlur but passes light true, with shapes in
    // slots 660 to 677: 0.5 gives 8.55, hence slot 668. Both operators refill MP_SharedFloatTable1
    // on each run, and this one tables 2 and 3 as well, so runs of the two must not overlap.
    MP_REGISTER_DRIVER(BokehLight);
}
