/*
 * Enters a group of denoise drivers in the operator registry, one macro line per driver, when its
 * function is called.
 */
#include "engine/compute/operator_registry.h"
#include "engine/operators/denoise/lum_denoise.h"
#include "engine/operators/denoise/lum_mask_denoise.h"
#include "engine/operators/denoise/patch_denoise.h"
#include "engine/operators/denoise/average_denoise.h"
#include "engine/operators/denoise/sub_average_denoise.h"
#include "engine/operators/denoise/median_denoise.h"
#include "engine/operators/denoise/gapfill_denoise.h"

// Each name is a bare macro argument, so a new driver needs its header included above as well as a
// line here.
void MP_RegisterDeNoiseDrivers()
{
    MP_REGISTER_DRIVER(DeNoiseHD);
    MP_REGISTER_DRIVER(DeNoiseUHD);
    MP_REGISTER_DRIVER(DeNoiseU2HD);
    MP_REGISTER_DRIVER(DeNoiseLumHD);
    MP_REGISTER_DRIVER(DeNoiseLumUHD);
    MP_REGISTER_DRIVER(DeNoiseLumU2HD);
    MP_REGISTER_DRIVER(DeNoiseLumIterHD);
    MP_REGISTER_DRIVER(MaskDeNoiseLumHD);
    MP_REGISTER_DRIVER(MaskDeNoiseArtifactsLumHD);
    MP_REGISTER_DRIVER(DeNoiseAverage);
    MP_REGISTER_DRIVER(SubDeNoiseAverage);
    MP_REGISTER_DRIVER(DeNoiseMedian);
    MP_REGISTER_DRIVER(DeNoiseGapfill);
}
