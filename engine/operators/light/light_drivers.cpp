#include "engine/compute/operator_registry.h"
#include "engine/operators/light/light_operators.h"

void MP_RegisterLightDrivers()
{
    MP_REGISTER_DRIVER(Kirlian);
    MP_REGISTER_DRIVER(SoftKirlian);
    MP_REGISTER_DRIVER(FluidKirlian);
    MP_REGISTER_DRIVER(Fire);
    MP_REGISTER_DRIVER(Smoke);
}
