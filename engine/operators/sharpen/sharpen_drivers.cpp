/*
 * Registers the drivers of the sharpening family with the operator registry, in one function that
 * the program calls to make them known.
 */
#include "engine/compute/operator_registry.h"
#include "engine/operators/sharpen/basic_tools.h"
#include "engine/operators/sharpen/hd_sharpen.h"
#include "engine/operators/sharpen/lum_sharpen.h"
#include "engine/operators/sharpen/highlight_operators.h"
#include "engine/operators/sharpen/gradient_sharpen.h"
#include "engine/operators/sharpen/gradient_local_contrast.h"
#include "engine/operators/sharpen/luminance_stretch_sharpen.h"

// The macro receives bare names, so each must match its driver exactly. The overdrive pass is
// absent because it is no catalogue effect.
void MP_RegisterSharpenDrivers()
{
    MP_REGISTER_DRIVER(BasicTools);
    MP_REGISTER_DRIVER(HDSharpen);
    MP_REGISTER_DRIVER(HDLumSharpen);
    MP_REGISTER_DRIVER(UHDLumSharpen);
    MP_REGISTER_DRIVER(U2HDLumSharpen);
    MP_REGISTER_DRIVER(MaskHDLumSharpen);
    MP_REGISTER_DRIVER(HighlightRecover);
    MP_REGISTER_DRIVER(HighlightProtect);
    MP_REGISTER_DRIVER(GradientSharpen);
    MP_REGISTER_DRIVER(GradientHDSharpen);
    MP_REGISTER_DRIVER(GradientSoften);
    MP_REGISTER_DRIVER(Sharpen);
    MP_REGISTER_DRIVER(SubSharpen);
}
