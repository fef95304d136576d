#include "engine/compute/operator_registry.h"
#include "engine/operators/sharpen/basic_tools.h"

void MP_RegisterSharpenDrivers()
{
    MP_REGISTER_DRIVER(BasicTools);
}
