#include "engine/compute/operator_registry.h"
#include "engine/operators/colour/colour_intensity.h"
#include "engine/operators/colour/exposure_operators.h"

void MP_RegisterColourDrivers()
{
    MP_REGISTER_DRIVER(ColorIntensity);
    MP_REGISTER_DRIVER(ColorVibrance);
    MP_REGISTER_DRIVER(SmartColorVibrance);
    MP_REGISTER_DRIVER(ReExposePicture);
    MP_REGISTER_DRIVER(SyntheticExposePicture);
    MP_REGISTER_DRIVER(ExposureValue);
}
