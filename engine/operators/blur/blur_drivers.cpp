// Registers the drivers of this family that are built.

#include "engine/compute/operator_registry.h"
#include "engine/operators/blur/color_space_conversion.h"

void MP_RegisterBlurDrivers()
{
    MP_REGISTER_DRIVER(ColorSpaceConversion);
}
