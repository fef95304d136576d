#include "engine/compute/operator_registry.h"
#include "engine/operators/denoise/banding_denoise.h"
#include "engine/operators/denoise/colour_denoise.h"
#include "engine/operators/denoise/flatten_denoise.h"

void MP_RegisterKernelWindowDrivers()
{
    MP_REGISTER_DRIVER(DeNoiseBanding);
    MP_REGISTER_DRIVER(DeNoiseColor);
    MP_REGISTER_DRIVER(DeNoiseFlatten);
}
