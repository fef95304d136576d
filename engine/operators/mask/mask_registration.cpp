/*
 * Enters the mask drivers, from the shape masks to the luminance masks, into the operator table
 * through one function, so that they can be found there.
 */
#include "engine/compute/operator_registry.h"
#include "engine/operators/mask/mask_operators.h"

// The mask family's drivers in the operator table.
void MP_RegisterMaskDrivers()
{
    // Each argument is a driver's name without its MP_calcPixel prefix; a driver added to
    // mask_operators.h needs its own line here.
    MP_REGISTER_DRIVER(MaskRemove);
    MP_REGISTER_DRIVER(MaskDetail);
    MP_REGISTER_DRIVER(MaskNonDetail);
    MP_REGISTER_DRIVER(MaskLuminance);
    MP_REGISTER_DRIVER(MaskSaturation);
    MP_REGISTER_DRIVER(MaskColor);
    MP_REGISTER_DRIVER(MaskHighlights);
    MP_REGISTER_DRIVER(MaskMidtones);
    MP_REGISTER_DRIVER(MaskShadows);
    MP_REGISTER_DRIVER(MaskChannelR);
    MP_REGISTER_DRIVER(MaskChannelG);
    MP_REGISTER_DRIVER(MaskChannelB);
    MP_REGISTER_DRIVER(MaskMinMax);
    MP_REGISTER_DRIVER(MaskGradation);
    MP_REGISTER_DRIVER(MaskGradient);
    MP_REGISTER_DRIVER(MaskVignette);
    MP_REGISTER_DRIVER(MaskSkin);
    MP_REGISTER_DRIVER(MaskProtectSkin);
    MP_REGISTER_DRIVER(MaskSky);
    MP_REGISTER_DRIVER(MaskGrass);
    MP_REGISTER_DRIVER(MaskArtifacts);
}
