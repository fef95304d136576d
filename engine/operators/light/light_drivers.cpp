/*
 * Hands sixteen light and weather effects to the operator registry, one macro call each. An effect
 * left out of this list is not registered here, so a new one needs its own line.
 */
#include "engine/compute/operator_registry.h"
#include "engine/operators/light/light_operators.h"
#include "engine/operators/light/sky_operators.h"

void MP_RegisterLightDrivers()
{
    MP_REGISTER_DRIVER(Kirlian);
    MP_REGISTER_DRIVER(SoftKirlian);
    MP_REGISTER_DRIVER(FluidKirlian);
    MP_REGISTER_DRIVER(Fire);
    MP_REGISTER_DRIVER(Smoke);
    MP_REGISTER_DRIVER(Flash);
    MP_REGISTER_DRIVER(Stars);
    MP_REGISTER_DRIVER(Moon);
    MP_REGISTER_DRIVER(LensFlare);
    MP_REGISTER_DRIVER(LensGlow);
    MP_REGISTER_DRIVER(Rain);
    MP_REGISTER_DRIVER(Snow);
    MP_REGISTER_DRIVER(Regenbogen);
    MP_REGISTER_DRIVER(PolarLight);
    MP_REGISTER_DRIVER(Reflection);
    MP_REGISTER_DRIVER(TiltFog);
}
