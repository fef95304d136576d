/*
 * Enters the variance, min-max and iterative denoise drivers in the operator registry when its one
 * function is called.
 */
#include "engine/compute/operator_registry.h"
#include "engine/operators/denoise/iterative_denoise.h"
#include "engine/operators/denoise/minmax_denoise.h"
#include "engine/operators/denoise/variance_denoise.h"

void MP_RegisterEdgeKeepingDeNoiseDrivers()
{
    MP_REGISTER_DRIVER(DeNoiseVariance);
    MP_REGISTER_DRIVER(DeNoiseMinMax);
    MP_REGISTER_DRIVER(DeNoiseIterative);
}
