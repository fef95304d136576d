/*
 * Registers eight drivers with the operator registry, one macro line per name, when
 * MP_RegisterKernelWindowDrivers is called; a further driver of this group needs its own line here
 * and its declaration included above.
 */
#include "engine/compute/operator_registry.h"
#include "engine/operators/denoise/banding_denoise.h"
#include "engine/operators/denoise/colour_denoise.h"
#include "engine/operators/denoise/flatten_denoise.h"
#include "engine/operators/denoise/colour_smooth.h"
#include "engine/operators/denoise/detail_recover.h"
#include "engine/operators/denoise/image_bloom.h"
#include "engine/operators/denoise/neon_light.h"

void MP_RegisterKernelWindowDrivers()
{
    MP_REGISTER_DRIVER(DeNoiseBanding);
    MP_REGISTER_DRIVER(DeNoiseColor);
    MP_REGISTER_DRIVER(DeNoiseFlatten);
    MP_REGISTER_DRIVER(DeNoiseRecover);
    MP_REGISTER_DRIVER(ColorSmooth);
    MP_REGISTER_DRIVER(SkySmooth);
    MP_REGISTER_DRIVER(ImageBloom);
    MP_REGISTER_DRIVER(NeonLight);
}
