#include "engine/compute/operator_registry.h"
#include "engine/operators/denoise/patch_denoise.h"
#include "engine/operators/denoise/min_max_denoise.h"

void MP_RegisterDeNoiseDrivers()
{
    MP_REGISTER_DRIVER(DeNoiseHD);
    MP_REGISTER_DRIVER(DeNoiseUHD);
    MP_REGISTER_DRIVER(DeNoiseU2HD);
    MP_REGISTER_DRIVER(DeNoiseMinMax);
}
