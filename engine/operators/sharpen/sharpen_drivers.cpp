#include "engine/compute/operator_registry.h"
#include "engine/operators/sharpen/basic_tools.h"
#include "engine/operators/sharpen/hd_sharpen.h"
#include "engine/operators/sharpen/luminance_stretch_sharpen.h"

void MP_RegisterSharpenDrivers()
{
    MP_REGISTER_DRIVER(BasicTools);
    MP_REGISTER_DRIVER(HDSharpen);
    MP_REGISTER_DRIVER(Sharpen);
    MP_REGISTER_DRIVER(SubSharpen);
}
