/*
 * Hands the gradation, relief-lighting and window drivers to the operator registry through a
 * single function, one macro line per driver. No image is touched here.
 */
#include "engine/compute/operator_registry.h"
#include "engine/operators/gradation/gradation_curves.h"
#include "engine/operators/gradation/relief_lighting.h"
#include "engine/operators/gradation/soft_contour.h"
#include "engine/operators/gradation/soft_contrast.h"
#include "engine/operators/gradation/window_operators.h"

// The macro takes the bare operator name, without the MP_calcPixel prefix that the declarations in
// gradation_curves.h carry; a driver left out of this list is not registered by this function.
void MP_RegisterGradationDrivers()
{
    MP_REGISTER_DRIVER(GradationLagrange);
    MP_REGISTER_DRIVER(LogGradationLagrange);
    MP_REGISTER_DRIVER(AdjustLuminance);
    MP_REGISTER_DRIVER(ColorGradation);
    MP_REGISTER_DRIVER(LogColorGradation);
    MP_REGISTER_DRIVER(SoftContrast);
    MP_REGISTER_DRIVER(SoftDetail);
    // Relief lighting and the window operators.
    MP_REGISTER_DRIVER(LightTuner);
    MP_REGISTER_DRIVER(SoftRelief);
    MP_REGISTER_DRIVER(AddReflector);
    MP_REGISTER_DRIVER(Erode);
    MP_REGISTER_DRIVER(Dilate);
    MP_REGISTER_DRIVER(Doppler);
    MP_REGISTER_DRIVER(RemoveArtifacts);
    MP_REGISTER_DRIVER(DitherFS);
    MP_REGISTER_DRIVER(LuminanceContrast);
    MP_REGISTER_DRIVER(SoftAstroDetail);
    MP_REGISTER_DRIVER(SoftContour);
    MP_REGISTER_DRIVER(SoftRGBContrast);
    MP_REGISTER_DRIVER(SoftBorderlight);
}
